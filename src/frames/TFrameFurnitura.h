#pragma once
// The fittings view: three lists at once. The producer, chosen in a pop-up
// list over the fittings; the producer's fittings; the opening ranges of the
// focused fitting, beside them behind a splitter.
//
// Each list has its own toolbar, and each toolbar acts on its own list only.
// The popup items and their keys (Insert, F2, Delete) act on the list that has
// the focus; the current code names it: 24 producers, 13 fittings, 30 ranges.
// Whatever changed, the view comes back on the same producer, fitting and
// range where they still exist.

#include "frames/ListFrame.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QSplitter;

class TFrameFurnitura : public ListFrame {
    Q_OBJECT
public:
    static constexpr int kCode = 13;
    static constexpr int kProducerCode = 24;
    static constexpr int kRangeCode = 30;

    explicit TFrameFurnitura(TfrmMain& main, QWidget* parent = nullptr);

    QWidget* Panel13; // left: producer, fittings toolbar, fittings
    QWidget* Panel14; // header: the producer
    QLabel* Label9;
    QLineEdit* Edit9;
    TFtSpeedButton* FtSpeedButton1; // opens the producer pop-up
    QWidget* Panel3;                // the fittings toolbar (ADD, EDIT, DEL)
    QSplitter* Splitter1;
    QGroupBox* GroupBox12; // the opening ranges
    QWidget* Panel2;
    TFtSpeedButton* FtSpeedButton2; // add a range
    TFtSpeedButton* FtSpeedButton3; // edit the range
    TFtSpeedButton* FtSpeedButton4; // delete the range
    DataGrid* DBGrid3;
    QFrame* pnl_Furnit; // the producer pop-up
    TFtSpeedButton* ADD_PR_F;
    TFtSpeedButton* EDIT_PR_F;
    TFtSpeedButton* DEL_PR_F;
    DataGrid* DBGrid2;

    // Brings the view up: texts, the three lists from the first producer, the fittings focused.
    void showView();
    void applyTexts() override;

    // Toggles the producer pop-up (the "..." button, a double click on the name, F4).
    void FtSpeedButton1Click();
    void DBGrid2Enter();
    void DBGrid2CellClick(); // choose the producer under the cursor
    void DBGrid2Exit();
    void DBGrid1Enter() override;
    void DBGrid3Enter();

    // The fittings toolbar.
    void ADDClick() override;
    void EDITClick() override;
    void DELClick() override;
    // The producer toolbar.
    void ADD_PR_FClick();
    void EDIT_PR_FClick();
    void DEL_PR_FClick();
    // The ranges toolbar.
    void FtSpeedButton2Click();
    void FtSpeedButton3Click();
    void FtSpeedButton4Click();
    // Reloads producers, fittings and ranges, staying on the same rows.
    void Refresh1Click() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The popup items by the list that has the focus.
    void popupAdd();
    void popupEdit();
    void popupDelete();
    // Every toolbar from the lists' contents; the popup items from the focused list.
    void updateCommandStates();
    // Reopens the producers and puts the three lists back on the rows with these keys.
    void reload(qint64 producer, qint64 fitting, qint64 range);
    void reloadKeepingRows();
    // Shows the delete dialog for the list of the code; true when something was deleted.
    bool confirmDelete(int code);
    void bindLists();
    TDataMod& catalog() const; // the main window's data module

    bool m_bound = false;
};
