/*
 * Builds the Options window: a unit group with two radio buttons, a welcome group with one check
 * box, a separator and one light-red button, in a fixed-size column. Each non-spontaneous show
 * resets the controls from prog::state() and centres the window. done() writes the controls back
 * to prog::state() whatever the result, so every way of closing applies the choices. A language
 * switch while the window is visible refills the texts.
 */
#include "dialogs/TfrmOptions.h"

#include "app/Modal.h"
#include "app/ProgramState.h"
#include "controls/ButtonLooks.h"
#include "controls/Placement.h"
#include "i18n/Localization.h"
#include "i18n/Terms.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QShowEvent>

TfrmOptions::TfrmOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmOptions"));

    gbED_IZM = new QGroupBox(this);
    gbED_IZM->setObjectName(QStringLiteral("gbED_IZM"));
    rbMM = new QRadioButton(gbED_IZM);
    rbMM->setObjectName(QStringLiteral("rbMM"));
    rbinches = new QRadioButton(gbED_IZM);
    rbinches->setObjectName(QStringLiteral("rbinches"));
    rbinches->setEnabled(false); // offered, not yet available
    auto* units = new QVBoxLayout(gbED_IZM);
    units->addWidget(rbMM);
    units->addWidget(rbinches);

    gbWelcomeScreen = new QGroupBox(this);
    gbWelcomeScreen->setObjectName(QStringLiteral("gbWelcomeScreen"));
    cbAlwaysDialog = new QCheckBox(gbWelcomeScreen);
    cbAlwaysDialog->setObjectName(QStringLiteral("cbAlwaysDialog"));
    auto* welcome = new QVBoxLayout(gbWelcomeScreen);
    welcome->addWidget(cbAlwaysDialog);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);

    ftCancel = new TFtSpeedButton(this);
    ftCancel->setObjectName(QStringLiteral("ftCancel"));
    controls::applyLightRedLook(*ftCancel);
    ftCancel->setMinimumWidth(90);
    ftCancel->setFixedHeight(25);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    column->addWidget(gbED_IZM);
    column->addWidget(gbWelcomeScreen);
    column->addWidget(bevel);
    column->addWidget(ftCancel, 0, Qt::AlignRight);
    setMinimumWidth(280);

    connect(ftCancel, &TFtSpeedButton::clicked, this, &TfrmOptions::ftCancelClick);
    connect(&i18n::languageSwitch(), &i18n::LanguageSwitch::languageChanged, this, [this] {
        if (isVisible())
            applyTexts();
    });
}

void TfrmOptions::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmOptions::FormShow()
{
    // Millimetres is ticked first, so a stored unit that matches neither constant still leaves one
    // choice selected. Ticking rbinches afterwards unticks it, because the two buttons share a
    // group.
    rbMM->setChecked(true);
    applyTexts();
    const prog::State& state = prog::state();
    if (state.units == prog::kMillimetres)
        rbMM->setChecked(true);
    else if (state.units == prog::kInches)
        rbinches->setChecked(true);
    // Only a welcome value of exactly 1 ticks the box; 0 or any other value leaves it clear.
    cbAlwaysDialog->setChecked(state.welcome == 1);
    rbMM->setFocus();
    centreOnScreen(*this);
}

void TfrmOptions::applyTexts()
{
    setWindowTitle(i18n::term(114));
    gbED_IZM->setTitle(i18n::term(242));
    rbMM->setText(i18n::term(243));
    rbinches->setText(i18n::term(244));
    gbWelcomeScreen->setTitle(i18n::term(281));
    cbAlwaysDialog->setText(i18n::term(282));
    ftCancel->setCaption(i18n::term(53));
}

void TfrmOptions::ftCancelClick() { done(modal::kCancel); }

// Every close ends here. The button arrives through ftCancelClick, and Escape and the close box
// arrive through QDialog's reject, which calls this override. The disabled inches button can be
// found checked only when the stored state already said inches.
void TfrmOptions::done(int result)
{
    prog::State& state = prog::state();
    if (rbMM->isChecked())
        state.units = prog::kMillimetres;
    else if (rbinches->isChecked())
        state.units = prog::kInches;
    // The flag is stored only as 1 or 0; the welcome window reads the same field with the same
    // meaning.
    state.welcome = cbAlwaysDialog->isChecked() ? 1 : 0;
    QDialog::done(result);
}

void TfrmOptions::keyPressEvent(QKeyEvent* event)
{
    // Enter closes like Escape; Space still ticks the focused box.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ftCancelClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
