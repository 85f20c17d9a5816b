/*
 * Edits the tolerance of one console position. FormShow picks Console1, Console2 or Console3 by
 * the program state's position, loads its DOPUSK into the box and records the row as opened.
 * eDOPUSKPropertiesChange shows or hides the prompt and turns saving on or off on every change,
 * and ftSaveClick writes the value through the opened row. The prompt's hidden state doubles as
 * the validity flag that saving checks first.
 */
#include "editors/TfrmEditDOPUSK.h"

#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/Windows.h"
#include "controls/ButtonLooks.h"
#include "controls/Placement.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "data/SqlText.h"
#include "editors/NumberInput.h"
#include "i18n/Terms.h"

#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace {

// The position's list of the data module; null for a position other than 1 to 3.
DataSet* positionList(int position)
{
    // Position 1 gives Console1, 2 gives Console2 and 3 gives Console3; any other position, or a
    // missing data module, gives null, and FormShow then leaves the box and the opened row
    // untouched.
    TDataMod* data = app::windows().DataMod;
    if (!data || position < 1 || position > 3)
        return nullptr;
    DataSet* lists[] = {data->Console1, data->Console2, data->Console3};
    return lists[position - 1];
}

// ", mm" or ", \"" by the unit system; null while the unit system is unknown.
QString unitTail()
{
    // Any other units value gives a null QString, which callers test with isNull so a caption
    // keeps its earlier text instead of getting a bare comma.
    switch (prog::state().units) {
    case prog::kMillimetres:
        return QStringLiteral(", ") + i18n::term(148);
    case prog::kInches:
        return QStringLiteral(", ") + i18n::term(245);
    default:
        return QString();
    }
}

} // namespace

TfrmEditDOPUSK::TfrmEditDOPUSK(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmEditDOPUSK"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    eDOPUSK = new QLineEdit(this);
    eDOPUSK->setObjectName(QStringLiteral("eDOPUSK"));
    eDOPUSK->setMaxLength(10);
    // The filter gives Return and Enter in the box the meaning of Save.
    eDOPUSK->installEventFilter(this);
    Label1->setBuddy(eDOPUSK);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    QPalette maroon = Label2->palette();
    maroon.setColor(QPalette::WindowText, controls::kMaroon);
    Label2->setPalette(maroon);
    QSizePolicy keepRoom = Label2->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    Label2->setSizePolicy(keepRoom);
    // Room for two wrapped lines, kept while the prompt is hidden, so the dialog's size doesn't
    // change when the prompt toggles.
    Label2->setMinimumHeight(2 * Label2->fontMetrics().lineSpacing() + 4);
    Label2->hide();

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);

    ftSave = new TFtSpeedButton(this);
    ftSave->setObjectName(QStringLiteral("ftSave"));
    controls::applySkyBlueLook(*ftSave);
    ftCancel = new TFtSpeedButton(this);
    ftCancel->setObjectName(QStringLiteral("ftCancel"));
    controls::applyLightRedLook(*ftCancel);
    for (TFtSpeedButton* button : {ftSave, ftCancel}) {
        button->setMinimumWidth(90);
        button->setFixedHeight(25);
    }

    auto* column = new QVBoxLayout(this);
    // The dialog sizes itself to the layout's hint and can't be resized by the user.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    auto* boxRow = new QHBoxLayout;
    boxRow->addWidget(Label1);
    boxRow->addWidget(eDOPUSK);
    eDOPUSK->setFixedWidth(100);
    column->addLayout(boxRow);
    column->addWidget(Label2);
    column->addWidget(bevel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ftSave);
    buttons->addWidget(ftCancel);
    column->addLayout(buttons);
    setMinimumWidth(320);

    connect(eDOPUSK, &QLineEdit::textChanged, this, &TfrmEditDOPUSK::eDOPUSKPropertiesChange);
    connect(ftSave, &TFtSpeedButton::clicked, this, &TfrmEditDOPUSK::ftSaveClick);
    connect(ftCancel, &TFtSpeedButton::clicked, this, &TfrmEditDOPUSK::ftCancelClick);
}

void TfrmEditDOPUSK::showEvent(QShowEvent* event)
{
    // Only a show the program asks for reloads the value; a restore from the window system keeps
    // the typing.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmEditDOPUSK::FormShow()
{
    // While the units are unknown, the caption and the title keep whatever they last showed.
    if (const QString unit = unitTail(); !unit.isNull()) {
        Label1->setText(i18n::term(97) + unit);
        setWindowTitle(i18n::term(26) + QLatin1Char(' ') + i18n::term(97) + unit);
    }
    ftSave->setCaption(i18n::term(54));
    ftCancel->setCaption(i18n::term(52));
    if (DataSet* list = positionList(prog::state().consolePosition)) {
        // The box starts from the list's current row, so it shows the DOPUSK of whichever row the
        // console view left current.
        eDOPUSK->setText(QString::number(list->fieldInteger(QStringLiteral("DOPUSK"))));
        // The conflict caption uses unitTail directly, so it has no unit suffix while the units
        // are unknown.
        m_opened.open(*list, {{QStringLiteral("DOPUSK"), i18n::term(97) + unitTail()}});
    }
    // The loaded value is checked at once, so the prompt and the save button match it before any
    // typing.
    eDOPUSKPropertiesChange();
    eDOPUSK->setFocus();
    eDOPUSK->selectAll();
    centreOnScreen(*this);
}

void TfrmEditDOPUSK::eDOPUSKPropertiesChange()
{
    const bool valid = editors::parseWhole(eDOPUSK->text()).has_value();
    if (!valid) {
        // While the units are unknown, the prompt is still shown but keeps its earlier text.
        if (const QString unit = unitTail(); !unit.isNull())
            Label2->setText(i18n::term(49) + QLatin1Char(' ') + i18n::term(97) + unit);
    }
    Label2->setHidden(valid);
    ftSave->setEnabled(valid);
}

void TfrmEditDOPUSK::ftSaveClick()
{
    // Enter reaches here even while the save button is off, so the prompt's state is checked
    // again.
    if (!Label2->isHidden())
        return;
    const std::optional<int> tolerance = editors::parseWhole(eDOPUSK->text());
    TDataMod* data = app::windows().DataMod;
    // Unparsable text or a missing data module writes nothing, and the dialog stays open.
    if (!tolerance || !data)
        return;
    // A value the catalog refuses (beyond a small integer) is reported by the
    // runner; the console view then shows the tolerance the catalog holds.
    const QString statement = QStringLiteral("update CONSOLE set DOPUSK=") + sql::number(*tolerance)
        + QStringLiteral(" ") + QStringLiteral("where ID_CONSOLE=") + sql::number(prog::state().consolePosition)
        + QStringLiteral(";");
    // Changed or deleted meanwhile: the user was told; the typing stays for a deliberate save.
    const auto outcome = m_opened.save(*data, statement);
    // Failed closes with confirm too, since the runner has already reported the error; Changed and
    // Gone keep the dialog open.
    if (outcome == conflicts::OpenedRow::Outcome::Saved || outcome == conflicts::OpenedRow::Outcome::Failed)
        done(modal::kConfirm);
}

void TfrmEditDOPUSK::ftCancelClick() { done(modal::kCancel); }

void TfrmEditDOPUSK::reject() { ftCancelClick(); }

bool TfrmEditDOPUSK::eventFilter(QObject* watched, QEvent* event)
{
    // Only Return and Enter in the box are taken here; Escape goes on to QDialog, which calls
    // reject.
    if (watched == eDOPUSK && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ftSaveClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
