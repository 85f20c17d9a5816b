/*
 * Builds the single-message window on SmallDialog: the message label, a separator and one sky-blue
 * OK button in a centred row, with no title-bar buttons. OK gives the confirm result; Enter and
 * Escape are handled by SmallDialog.
 */
#include "dialogs/TfrmMessageOK.h"

#include "app/Modal.h"
#include "controls/ButtonLooks.h"
#include "controls/ftSpeedBtn.h"
#include "i18n/Terms.h"

#include <QBoxLayout>
#include <QLabel>

TfrmMessageOK::TfrmMessageOK(QWidget* parent)
    : SmallDialog(parent, {}), Label1(makeMessageLabel()), FtSpeedButton1(new TFtSpeedButton(this))
{
    setObjectName(QStringLiteral("frmMessageOK"));
    FtSpeedButton1->setObjectName(QStringLiteral("FtSpeedButton1"));
    controls::applySkyBlueLook(*FtSpeedButton1);

    column()->addWidget(Label1, 0, Qt::AlignHCenter);
    column()->addWidget(makeSeparator());
    column()->addLayout(makeButtonRow({FtSpeedButton1}));

    connect(FtSpeedButton1, &TFtSpeedButton::clicked, this, &TfrmMessageOK::FtSpeedButton1Click);
}

// Label1 keeps the caller's text.
void TfrmMessageOK::applyTexts()
{
    // Title term 60 and OK caption term 51 are reapplied on every show through
    // SmallDialog::showEvent.
    setWindowTitle(i18n::term(60));
    FtSpeedButton1->setCaption(i18n::term(51));
}

void TfrmMessageOK::FtSpeedButton1Click() { done(modal::kConfirm); }

#include "moc_TfrmMessageOK.cpp"
