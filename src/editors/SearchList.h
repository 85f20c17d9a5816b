#pragma once
// The search box with its caption beside it over a one-column list of
// materials, as the material windows show it. Typing moves the list to the
// first name that begins with the text (case ignored, no row hidden); Return
// in the box goes on to the list, Escape in it cancels the window.

#include <QObject>

#include <functional>

class DataGrid;
class DataSet;
class QBoxLayout;
class QDialog;
class QLabel;
class QLineEdit;
class TFtSpeedButton;

class SearchList : public QObject {
public:
    // Builds Label1, Edit1 and DBGrid1 into the window's column; `list` gives
    // the data set the typing moves (none yet: nothing moves).
    SearchList(QDialog& window, QBoxLayout& column, std::function<DataSet*()> list);

    QLabel* const label; // Label1
    QLineEdit* const box; // Edit1
    DataGrid* const grid; // DBGrid1

    // Moves the list to the first name that begins with the box's text.
    void locate() const;

    // The row under the list: "new" at the left, choose and cancel at the right.
    struct Buttons {
        TFtSpeedButton* add;    // FtSpeedButton3
        TFtSpeedButton* choose; // FtSpeedButton1
        TFtSpeedButton* cancel; // FtSpeedButton2
    };
    static Buttons addButtons(QDialog& window, QBoxLayout& column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog& window_;
    std::function<DataSet*()> list_;
};
