#pragma once
// The additional-material window and the two operations that use it: attach
// a material of one kind, with a quantity, to a mullion, lock, hinge, insect
// mesh or threshold (Insert_dopol_mat), or change such an attachment
// (Edit_dopol_mat). Typing into the search box moves the list to the first
// name that begins with the text; "new" opens the editor of the kind so a
// missing material can be made on the spot. Result 1: chosen; 2: cancelled.
//
// The operations write DOP_MAT themselves. When the database refuses the
// statement, the window comes back with the user's typing as it was, so a
// value can be corrected instead of typed again.

#include "editors/OpenedRow.h"

#include <QDialog>

#include <functional>

class DataGrid;
class DataSet;
class QAction;
class QLabel;
class QLineEdit;
class SearchList;
class TDataMod;
class TFtSpeedButton;

class TfrmDopMat : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDopMat(QWidget* parent = nullptr);

    // The sub-list an operation reopens and the commands whose states follow it.
    struct Target {
        DataSet* list = nullptr;  // reopened and positioned afterwards
        TFtSpeedButton* add = nullptr;
        TFtSpeedButton* edit = nullptr;
        TFtSpeedButton* del = nullptr;
        DataSet* rows = nullptr;  // decides the command states
        QAction* item1 = nullptr;
        QAction* item2 = nullptr;
        QAction* item3 = nullptr;
    };

    // Attaches a material listed by the statement to the material with the key.
    void Insert_dopol_mat(const QString& title, const QString& statement, qint64 material, const Target& target);
    // Changes the attached material and quantity of the DOP_MAT row with the key.
    void Edit_dopol_mat(const QString& title, int category, qint64 dopMat, double quantity, const Target& target);

    QLabel* Label1;   // caption of the search box
    QLineEdit* Edit1; // search box
    DataGrid* DBGrid1;
    QLabel* Label2;   // caption of the quantity box
    QLineEdit* Edit2; // quantity box
    QLabel* Label3;   // prompt: the quantity is not a number
    TFtSpeedButton* FtSpeedButton3; // new
    TFtSpeedButton* FtSpeedButton1; // select
    TFtSpeedButton* FtSpeedButton2; // cancel

    void Edit2PropertiesChange();
    void FtSpeedButton1Click();
    void FtSpeedButton2Click();
    void FtSpeedButton3Click();

    // Escape and the close box cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    SearchList* search_ = nullptr;
    TDataMod& data() const;
    // Puts the candidates of the statement into the list and the window's texts for the title.
    void prepare(const QString& title, const QString& statement);
    // Shows the window until the statement it builds succeeds; false when cancelled or
    // when the row it changes was deleted meanwhile. With an opened row, the statement
    // writes only while the row still holds what the user started from.
    bool showUntilWritten(const std::function<QString()>& statement, conflicts::OpenedRow* opened = nullptr);
    void finish(const Target& target, qint64 dopMat);

    conflicts::OpenedRow m_opened{QStringLiteral("DOP_MAT"), QStringLiteral("ID_DOP_MAT")};
};
