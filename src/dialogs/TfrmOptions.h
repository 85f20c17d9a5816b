#pragma once
// The Options window: the unit system (millimetres; inches is shown but
// cannot be chosen) and whether the welcome window comes up at start. There
// is no cancel: however the window closes (its button, Escape, Enter, the
// close box), the choices become the program's unit system and welcome
// flags; the settings file receives them when the program ends.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TFtSpeedButton;

class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOptions(QWidget* parent = nullptr);

    QGroupBox* gbED_IZM;
    QRadioButton* rbMM;
    QRadioButton* rbinches;
    QGroupBox* gbWelcomeScreen;
    QCheckBox* cbAlwaysDialog;
    TFtSpeedButton* ftCancel;

    void ftCancelClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void applyTexts();
};
