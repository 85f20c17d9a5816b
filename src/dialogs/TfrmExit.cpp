/*
 * Builds the exit question on SmallDialog: a message label, a separator, and a centred row holding
 * a light-red yes button and a sky-blue no button. Texts come from the dictionary on every show.
 * Yes ends the dialog with the confirm result and no with cancel; Enter and Escape do the same
 * through SmallDialog.
 */
#include "dialogs/TfrmExit.h"

#include "app/Modal.h"
#include "controls/ButtonLooks.h"
#include "controls/ftSpeedBtn.h"
#include "i18n/Terms.h"

#include <QBoxLayout>
#include <QLabel>

TfrmExit::TfrmExit(QWidget* parent)
    : SmallDialog(parent, {}),
      Label1(makeMessageLabel()),
      FtSpeedButton1(new TFtSpeedButton(this)),
      FtSpeedButton2(new TFtSpeedButton(this))
{
    setObjectName(QStringLiteral("frmExit"));
    FtSpeedButton1->setObjectName(QStringLiteral("FtSpeedButton1"));
    FtSpeedButton2->setObjectName(QStringLiteral("FtSpeedButton2"));
    controls::applyLightRedLook(*FtSpeedButton1);
    controls::applySkyBlueLook(*FtSpeedButton2);

    column()->addWidget(Label1, 0, Qt::AlignHCenter);
    column()->addWidget(makeSeparator());
    column()->addLayout(makeButtonRow({FtSpeedButton1, FtSpeedButton2}));

    connect(FtSpeedButton1, &TFtSpeedButton::clicked, this, &TfrmExit::FtSpeedButton1Click);
    connect(FtSpeedButton2, &TFtSpeedButton::clicked, this, &TfrmExit::FtSpeedButton2Click);
}

void TfrmExit::applyTexts()
{
    setWindowTitle(i18n::term(106));
    FtSpeedButton1->setCaption(i18n::term(55));
    FtSpeedButton2->setCaption(i18n::term(56));
    Label1->setText(i18n::term(59));
}

void TfrmExit::FtSpeedButton1Click() { done(modal::kConfirm); }

void TfrmExit::FtSpeedButton2Click() { done(modal::kCancel); }

#include "moc_TfrmExit.cpp"
