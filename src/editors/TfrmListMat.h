#pragma once
// The material picker: the list of one category's materials (with the
// category-0 entries) from which editors choose a reference. Typing into the
// search box moves the list to the first name that begins with the text (no
// row is hidden); "new" opens the editor of the listed category so a missing
// material can be made on the spot. Result 1: chosen (the picked material id
// holds it and List_Mat stands on it); 2: cancelled.

#include <QDialog>

class DataGrid;
class QLabel;
class QLineEdit;
class TDataMod;
class TFtSpeedButton;

class TfrmListMat : public QDialog {
    Q_OBJECT
public:
    explicit TfrmListMat(QWidget* parent = nullptr);

    // How an editor chooses a material of a category: lists the category (and
    // category 0) in List_Mat, titles the window "Please, choose <kind>" and
    // shows it. True when a material was chosen.
    bool chooseFromCategory(int category, int kindTerm);

    QLabel* Label1;
    QLineEdit* Edit1;   // search box
    DataGrid* DBGrid1;
    TFtSpeedButton* FtSpeedButton1; // select
    TFtSpeedButton* FtSpeedButton2; // cancel
    TFtSpeedButton* FtSpeedButton3; // new

    void FtSpeedButton1Click();
    void FtSpeedButton2Click();
    void FtSpeedButton3Click();

    // Escape and the close box cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    TDataMod* data() const;
};
