#pragma once
// The tolerance editor of a console position: one box with the position's
// tolerance (a whole number), checked on every change; Save (or Enter in the
// box) writes it, Cancel (or Escape, or the close box) writes nothing. The
// position is the program state's console position, set by the console view
// before it shows the editor. A tolerance another workstation changed since the
// editor opened is not overwritten: the user is told its value and keeps the typing.

#include "editors/OpenedRow.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class TFtSpeedButton;

class TfrmEditDOPUSK : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditDOPUSK(QWidget* parent = nullptr);

    QLabel* Label1;     // caption of the box
    QLineEdit* eDOPUSK; // the tolerance
    QLabel* Label2;     // prompt: shown while the input is not a whole number
    TFtSpeedButton* ftSave;
    TFtSpeedButton* ftCancel;

    void eDOPUSKPropertiesChange();
    void ftSaveClick();
    void ftCancelClick();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();

    conflicts::OpenedRow m_opened{QStringLiteral("CONSOLE"), QStringLiteral("ID_CONSOLE")};
};
