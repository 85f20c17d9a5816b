/*
 * Builds and runs one data-entry dialog for a catalog row. Fields, radio groups and the currency
 * group are described after construction by the add* calls: labels and boxes go into a grid inside
 * a scrolling BoxArea, with a prompt and the save and cancel buttons below. Each non-spontaneous
 * showing reapplies texts, picks new or edit mode from the program state, empties or fills the
 * boxes, records the basis a later conflict check compares with, and fits the window to the
 * screen. Every text change re-runs the checks, which drive the prompt and whether Save is
 * enabled. Saving checks the name, runs one statement, reopens and relocates the list, and closes
 * with a confirm result.
 */
#include "editors/EditorForm.h"
#include "editors/TextHygiene.h"

#include "editors/BoxArea.h"

#include "app/Messages.h"
#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ButtonLooks.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/SqlText.h"
#include "editors/NumberInput.h"
#include "editors/RequestText.h"
#include "editors/TfrmListMat.h"
#include "i18n/Terms.h"

#include <QBoxLayout>
#include <QScreen>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>

#include <cmath>

namespace {

// Margin on all four sides of the window.
constexpr int kMargin = 12;
// Column 1 of the grid keeps at least this width, so the boxes line up whatever the label widths
// are.
constexpr int kBoxWidth = 260;
// Width of a reference's picker button; its height follows the box's size hint.
constexpr int kPickerWidth = 25;

// The save button's looks, those of the frames' add and edit buttons.

TDataMod& dataModule()
{
    // Checked only in debug builds; every lookup and write below goes through this module.
    Q_ASSERT(app::windows().DataMod);
    return *app::windows().DataMod;
}

} // namespace

// Only the fixed frame is built here: a column holding the box area over a row of prompt and
// buttons. The window gets a title and a close box but no other title-bar buttons.
EditorForm::EditorForm(const QString& objectName, const QString& promptName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(objectName);

    auto* column = new QVBoxLayout(this);
    // The window takes exactly its layout's size, so adding, hiding or rewrapping content resizes
    // it; allowResizing relaxes this.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(10);

    m_boxArea = new BoxArea(this);
    m_boxArea->setObjectName(QStringLiteral("boxArea"));
    // In m_grid, column 0 holds labels, column 1 boxes and column 2 picker buttons; groups span
    // all three columns.
    auto* boxes = new QWidget(m_boxArea);
    m_grid = new QGridLayout(boxes);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(6);
    m_grid->setColumnMinimumWidth(1, kBoxWidth);
    m_boxArea->setWidget(boxes);
    // Stretch 1 gives any extra height to the boxes rather than to the button row.
    column->addWidget(m_boxArea, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(promptName);
    m_prompt->setWordWrap(true);
    m_prompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette maroon = m_prompt->palette();
    maroon.setColor(QPalette::WindowText, controls::kMaroon);
    m_prompt->setPalette(maroon);
    // Room for two lines whether or not a prompt shows, so the window never jumps.
    m_prompt->setMinimumHeight(2 * m_prompt->fontMetrics().lineSpacing() + 4);
    // Retaining the size while hidden, together with the minimum height, keeps the button row
    // where it is when the prompt appears or disappears.
    QSizePolicy keepRoom = m_prompt->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    keepRoom.setHorizontalPolicy(QSizePolicy::Expanding);
    m_prompt->setSizePolicy(keepRoom);
    m_prompt->hide();
    bottom->addWidget(m_prompt, 1);

    // The save button's colours are set on each showing, because they differ between new and edit
    // mode.
    ftSave = controls::makeRowButton(*this, "ftSave");
    ftCancel = controls::makeRowButton(*this, "ftCancel");
    controls::applyLightRedLook(*ftCancel);
    for (TFtSpeedButton* button : {ftSave, ftCancel})
        bottom->addWidget(button, 0, Qt::AlignBottom);
    column->addLayout(bottom);

    // Enter pressed in the last box of the chain also ends in ftSaveClick.
    connect(ftSave, &TFtSpeedButton::clicked, this, &EditorForm::ftSaveClick);
    connect(ftCancel, &TFtSpeedButton::clicked, this, &EditorForm::ftCancelClick);
}

// ---- describing the editor ----

EditorForm::Caption EditorForm::termCaption(int term)
{
    // The term number is captured rather than its text, so applyTexts on each showing uses the
    // current language.
    return [term] { return i18n::term(term); };
}

EditorForm::Caption EditorForm::fixedCaption(const QString& text)
{
    return [text] { return text; };
}

QLabel* EditorForm::makeLabel(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The event filter routes Enter, Escape, F2 and double-clicks through eventFilter; every text
// change re-runs validation. Only the first Name-kind box becomes m_nameBox.
QLineEdit* EditorForm::makeBox(const FieldSpec& description)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(description.box));
    // The limit counts characters, not UTF-16 units, and pasted control
    // characters become blanks.
    editors::keepClean(box, description.maxLength);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, &EditorForm::eNAMEPropertiesChange);
    if (description.kind == Kind::Name && !m_nameBox)
        m_nameBox = box;
    return box;
}

// Without a group, or with one that is not among m_groups, the field goes into the main grid.
QLineEdit* EditorForm::addField(QLabel*& label, const FieldSpec& description, QGroupBox* inside)
{
    label = makeLabel(description.label);
    QLineEdit* box = makeBox(description);
    QGridLayout* grid = m_grid;
    if (inside) {
        for (Group& group : m_groups) {
            if (group.box == inside) {
                // A group's field grid is created only with its first field and sits below its
                // radio buttons.
                if (!group.fields) {
                    group.fields = new QGridLayout;
                    group.fields->setHorizontalSpacing(8);
                    group.inner->addLayout(group.fields);
                }
                grid = group.fields;
            }
        }
    }
    // Main-grid rows come from the counter shared with groups, so fields and groups appear in the
    // order they were added. A group grid holds a label and a box per row: after two fields its
    // count is 4, so the next row is 2.
    const int row = grid == m_grid ? m_rows++ : grid->count() / 2;
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    // m_fields keeps the order of adding; the default Enter chain and every lookup by column
    // follow it.
    m_fields.append(Field{box, label, description.term, description.kind, QLatin1String(description.column), description.unit});
    return box;
}

QLineEdit* EditorForm::addReference(QLabel*& label, TFtSpeedButton*& picker, const FieldSpec& description,
                                    const PickerSpec& pickerSpec)
{
    // Always placed in the main grid. The box is read-only, so its text and referenceId change
    // only through pick or fillFromRow.
    QLineEdit* box = addField(label, description);
    box->setReadOnly(true);
    picker = new TFtSpeedButton(this);
    picker->setObjectName(QLatin1String(pickerSpec.button));
    picker->setCaption(QStringLiteral("..."));
    controls::applySkyBlueLook(*picker);
    picker->setFixedSize(kPickerWidth, box->sizeHint().height());
    // m_rows - 1 is the row addField just used, so the picker sits beside its box.
    m_grid->addWidget(picker, m_rows - 1, 2);
    Field& field = m_fields.last();
    field.picker = picker;
    field.pickerSpec = pickerSpec;
    // The box, not the field, is captured; pick finds the field again each time.
    connect(picker, &TFtSpeedButton::clicked, this, [this, box] { pick(box); });
    return box;
}

QGroupBox* EditorForm::addGroup(const char* name, Caption caption, const char* column, Qt::Orientation orientation)
{
    auto* box = new QGroupBox(this);
    box->setObjectName(QLatin1String(name));
    auto* inner = new QVBoxLayout(box);
    inner->setSpacing(6);
    auto* buttons = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    buttons->setSpacing(orientation == Qt::Horizontal ? 24 : 4);
    inner->addLayout(buttons);
    // The stretch is the only item at first; radios are inserted before it, so it stays last and
    // keeps the buttons at the left.
    if (orientation == Qt::Horizontal)
        buttons->addStretch(1);
    m_grid->addWidget(box, m_rows++, 0, 1, 3);
    // The field grid stays null until addField puts a field inside this group.
    Group group{box, std::move(caption), QLatin1String(column), inner, buttons, nullptr, {}, nullptr};
    m_groups.append(group);
    return box;
}

// The first radio of a group is checked at once; a later one given isDefault replaces it as the
// default. The value is what sqlChoice writes and what selectValue matches.
QRadioButton* EditorForm::addRadio(QGroupBox* group, const char* name, Caption caption, int value, bool isDefault)
{
    auto* button = new QRadioButton(group);
    button->setObjectName(QLatin1String(name));
    for (Group& g : m_groups) {
        if (g.box != group)
            continue;
        // Horizontal rows keep a stretch at their end.
        const int at = g.buttons->direction() == QBoxLayout::LeftToRight ? g.buttons->count() - 1 : g.buttons->count();
        g.buttons->insertWidget(at, button);
        g.choices.append(Choice{button, std::move(caption), value});
        if (isDefault || !g.defaultButton) {
            g.defaultButton = button;
            button->setChecked(true);
        }
    }
    return button;
}

// Currency is stored in TYPE_VALUTA as 1 for USD (the default) or 2 for Euro; insertTail and
// currencyTail read gbValuta.
void EditorForm::addCurrency()
{
    gbValuta = addGroup("gbValuta", termCaption(135), "TYPE_VALUTA");
    rbUSD = addRadio(gbValuta, "rbUSD", fixedCaption(QStringLiteral("USD")), 1, true);
    rbEuro = addRadio(gbValuta, "rbEuro", fixedCaption(QStringLiteral("Euro")), 2);
}

// m_chainSet tells an explicitly given chain, even an empty one, from none; with an empty one,
// Enter in any box saves.
void EditorForm::setEnterChain(QList<QLineEdit*> chain)
{
    m_chain = std::move(chain);
    m_chainSet = true;
}

// Visibility and enabled state change together; hidden fields are skipped by validation, filling,
// the conflict basis and the Enter chain.
void EditorForm::setFieldShown(QLineEdit* box, bool shown)
{
    if (Field* field = fieldOf(box)) {
        for (QWidget* widget : {static_cast<QWidget*>(field->box), static_cast<QWidget*>(field->label),
                                static_cast<QWidget*>(field->picker)}) {
            if (widget) {
                widget->setVisible(shown);
                widget->setEnabled(shown);
            }
        }
    }
}

// ---- looking things up ----

EditorForm::Field* EditorForm::fieldOf(const QLineEdit* box)
{
    for (Field& field : m_fields) {
        if (field.box == box)
            return &field;
    }
    return nullptr;
}

const EditorForm::Field* EditorForm::fieldOf(const QLineEdit* box) const
{
    // The const overload reuses the search; the cast only lets it return into a const pointer.
    return const_cast<EditorForm*>(this)->fieldOf(box);
}

const EditorForm::Field* EditorForm::fieldOf(const QString& column) const
{
    for (const Field& field : m_fields) {
        // Columns match without regard to case, and the first matching field wins.
        if (field.column.compare(column, Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

const EditorForm::Group* EditorForm::groupOf(const QGroupBox* box) const
{
    for (const Group& group : m_groups) {
        if (group.box == box)
            return &group;
    }
    return nullptr;
}

qint64 EditorForm::referenceId(const QLineEdit* box) const
{
    const Field* field = fieldOf(box);
    // 0 both for a box that is not a field and for a reference not yet picked.
    return field ? field->referenceId : 0;
}

QString EditorForm::unitSuffix() const
{
    // The suffix follows the program's unit setting at the moment of the call, so captions change
    // with it on the next showing.
    return QStringLiteral(", ") + i18n::term(prog::state().units == prog::kInches ? 245 : 148);
}

QString EditorForm::fieldCaption(int term, Unit unit) const
{
    return i18n::term(term) + (unit == Unit::Length ? unitSuffix() : QString());
}

// ---- showing ----

void EditorForm::showEvent(QShowEvent* event)
{
    // Spontaneous show events, such as restoring a minimized window, leave the boxes alone instead
    // of refilling them and losing what was typed.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

// The order matters: texts before arranging, so sizes use the current language; number columns
// before validation, since judge reads field.number; the basis right after filling, from the same
// list row.
void EditorForm::FormShow()
{
    if (m_nameBox)
        m_nameBox->setFocus();
    applyTexts();
    arrange();
    // Any mode other than "edit" counts as new.
    m_new = prog::state().editorMode != QLatin1String("edit");
    const ListTarget target = listTarget();
    resolveNumberColumns(target.table);
    QString caption;
    if (m_new) {
        controls::applyLook(*ftSave, controls::kSkyBlue, controls::kNavy);
        caption = i18n::term(25) + m_captionSeparator;
        emptyForNew();
        m_key = 0;
    } else {
        controls::applyLook(*ftSave, controls::kMoneyGreen, controls::kGreen);
        caption = i18n::term(26) + m_captionSeparator;
        fillFromRow(target);
        const bool onRow = target.list && target.list->recordCount() > 0;
        // An empty list leaves the key at 0.
        m_key = onRow ? target.list->fieldInteger(target.keyColumn) : 0;
        m_basis = basisOf(target);
    }
    setWindowTitle(caption + captionTail());
    // Runs the checks once, so the prompt and Save match the boxes as just filled or emptied.
    eNAMEPropertiesChange();
    // The texts and the boxes shown for this showing decide the window's fixed
    // size now, not after the first paint: the groups first, then the window.
    for (const Group& group : m_groups) {
        group.inner->activate();
        group.box->updateGeometry();
    }
    fitScreen();
    layout()->activate();
}

// Example: a 1040-pixel available height leaves a room of 992; a window 1100 high makes the area's
// limit its height less 108. Without a screen, the limit stays as it was.
void EditorForm::fitScreen()
{
    // The title bar and the window frame are not part of the dialog's own
    // geometry; this much room is left for them.
    constexpr int kWindowFrame = 48;
    const QScreen* shownOn = screen();
    if (!shownOn)
        return;
    const int room = shownOn->availableGeometry().height() - kWindowFrame;
    // The boxes keep their full height inside the area: scrolled, not squeezed.
    QWidget* boxes = m_boxArea->widget();
    // Cleared first, so the measurement is not held at the previous showing's height.
    boxes->setMinimumHeight(0);
    boxes->layout()->invalidate();
    boxes->layout()->activate();
    // Pinning the boxes at their full height makes a limited area scroll instead of squeezing
    // them.
    boxes->setMinimumHeight(boxes->sizeHint().expandedTo(boxes->minimumSizeHint()).height());
    // Each showing starts without a limit, so a taller screen or fewer boxes get their full height
    // back.
    m_boxArea->setHeightLimit(0);
    m_boxArea->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    // The window's height also depends on how the prompt wraps beside the
    // (then wider) boxes, so the boxes give up what the window is over,
    // measured again until it fits.
    for (int attempt = 0; attempt < 3 && height() > room; ++attempt) {
        m_boxArea->setHeightLimit(m_boxArea->height() - (height() - room));
        layout()->invalidate();
        layout()->activate();
    }
}

// Called on each showing, so a change of language or of units reaches every caption.
void EditorForm::applyTexts()
{
    ftSave->setCaption(i18n::term(54));
    ftCancel->setCaption(i18n::term(52));
    for (const Field& field : m_fields) {
        field.label->setText(fieldCaption(field.term, field.unit));
        if (field.picker)
            field.picker->setHint(i18n::term(69));
    }
    for (const Group& group : m_groups) {
        group.box->setTitle(group.caption());
        for (const Choice& choice : group.choices)
            choice.button->setText(choice.caption());
    }
}

QString EditorForm::captionTail() const
{
    // A negative term means the title has no tail.
    return m_captionTerm < 0 ? QString() : i18n::term(m_captionTerm);
}

// Each group returns to its default choice.
void EditorForm::emptyForNew()
{
    // The reference ids stay: an empty box keeps saving blocked until a material is picked again.
    for (const Field& field : m_fields)
        field.box->clear();
    for (const Group& group : m_groups)
        group.defaultButton->setChecked(true);
}

// Hidden fields keep whatever they held. The name comes from the list's name column, not from the
// field's own column.
void EditorForm::fillFromRow(const ListTarget& target)
{
    const DataSet* list = target.list;
    if (!list)
        return;
    for (Field& field : m_fields) {
        if (field.box->isHidden())
            continue;
        switch (field.kind) {
        case Kind::Name:
            field.box->setText(list->fieldText(target.nameColumn).trimmed());
            break;
        case Kind::Whole:
            field.box->setText(list->fieldText(field.column).trimmed());
            break;
        case Kind::Decimal: {
            const QVariant value = list->fieldValue(field.column);
            // An invalid value, such as a database NULL, leaves the box empty rather than showing
            // 0.
            field.box->setText(value.isValid() ? editors::decimalText(value.toDouble()) : QString());
            break;
        }
        case Kind::Reference:
            // The id comes from the field's column, while the text shown comes from the picker's
            // name column.
            field.referenceId = list->fieldInteger(field.column);
            field.box->setText(list->fieldText(QLatin1String(field.pickerSpec.nameColumn)).trimmed());
            break;
        }
    }
    for (Group& group : m_groups) {
        if (!group.column.isEmpty() && !group.box->isHidden())
            selectValue(group, list->fieldInteger(group.column));
    }
}

// A value matching no choice selects the group's default.
void EditorForm::selectValue(Group& group, qint64 value)
{
    for (const Choice& choice : group.choices) {
        if (choice.value == value) {
            choice.button->setChecked(true);
            return;
        }
    }
    group.defaultButton->setChecked(true);
}

// ---- validation ----

void EditorForm::resolveNumberColumns(const QString& table)
{
    // Per showing: the shared editor's table follows the category it shows.
    for (Field& field : m_fields) {
        // With no column found, judge accepts any value that parses, apart from the INTEGER rule
        // below.
        field.number = catalog::numberColumn(table, field.column);
        // A whole number with no known column still has to fit an INTEGER.
        if (!field.number && field.kind == Kind::Whole)
            field.number = catalog::NumberColumn{catalog::NumberColumn::Type::Integer};
    }
}

// Names and references only need non-blank text; numbers must parse, so empty or unparsable text
// counts as missing, and a parsed value must fit its column's limits.
EditorForm::Verdict EditorForm::judge(const Field& field) const
{
    const QString text = field.box->text();
    std::optional<double> value;
    switch (field.kind) {
    case Kind::Name:
    case Kind::Reference:
        return text.trimmed().isEmpty() ? Verdict::Missing : Verdict::Fits;
    case Kind::Whole:
        if (const std::optional<qint64> whole = editors::parseWhole(text))
            value = double(*whole);
        break;
    case Kind::Decimal:
        value = editors::parseDecimal(text);
        break;
    }
    if (!value)
        return Verdict::Missing;
    return !field.number || field.number->holds(*value) ? Verdict::Fits : Verdict::OutOfRange;
}

// Only called for OutOfRange, so field.number is set. Example with 3 integer digits: 1000 is at
// least 10^3 and gets the digits message; 12.3456 gets the scale message. Text that does not parse
// is treated as 0.
QString EditorForm::limitText(const Field& field) const
{
    const catalog::NumberColumn& column = *field.number;
    if (column.type != catalog::NumberColumn::Type::Numeric)
        return i18n::term(300).arg(column.minimum()).arg(column.maximum());
    const double value = editors::parseDecimal(field.box->text()).value_or(0.0);
    if (std::fabs(value) >= std::pow(10.0, column.integerDigits()))
        return i18n::term(302).arg(column.integerDigits());
    return i18n::term(301).arg(column.scale);
}

void EditorForm::eNAMEPropertiesChange()
{
    QString message;
    // Each failing check overwrites the message, so the last failing check in m_checks order is
    // the one shown.
    for (const Check& check : m_checks) {
        const Field* field = fieldOf(check.box);
        if (!field || field->box->isHidden())
            continue;
        const Verdict verdict = judge(*field);
        if (verdict != Verdict::Fits)
            message = editors::requestText(49, (check.prefixTerm < 0 ? QString() : i18n::term(check.prefixTerm) + QStringLiteral(", "))
                                                   + fieldCaption(check.term, check.unit));
        if (verdict == Verdict::OutOfRange)
            message += QLatin1Char(' ') + limitText(*field);
    }
    const bool valid = message.isEmpty();
    // When valid, the old text stays but is hidden, and the hidden prompt still keeps its room.
    if (!valid)
        m_prompt->setText(message);
    m_prompt->setHidden(valid);
    ftSave->setEnabled(valid);
}

// ---- keys and pickers ----

bool EditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only the editor's own boxes are handled; anything else goes to the default filter.
    auto* box = qobject_cast<QLineEdit*>(watched);
    const Field* field = box ? fieldOf(box) : nullptr;
    if (!field)
        return QDialog::eventFilter(watched, event);
    const bool reference = field->kind == Kind::Reference;
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is consumed, so the default button never fires from a box.
            enterPressed(box);
            return true;
        case Qt::Key_Escape:
            reject();
            return true;
        case Qt::Key_F2:
            // F2 opens the picker only where the picker's description allows it.
            if (reference && field->pickerSpec.f2) {
                pick(box);
                return true;
            }
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && reference) {
        pick(box);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Example chain a, b, c: Enter in b focuses c, and Enter in c saves. A box missing from the chain
// gives index -1, so i starts at 0, the loop does not run, and Enter saves.
void EditorForm::enterPressed(QLineEdit* box)
{
    QList<QLineEdit*> chain = m_chain;
    if (!m_chainSet) {
        for (const Field& field : m_fields)
            chain.append(field.box);
    }
    for (qsizetype i = chain.indexOf(box) + 1; i > 0 && i < chain.size(); ++i) {
        if (!chain[i]->isHidden() && chain[i]->isEnabled()) {
            chain[i]->setFocus();
            return;
        }
    }
    ftSaveClick();
}

void EditorForm::pick(QLineEdit* box)
{
    Field* field = fieldOf(box);
    TfrmListMat* picker = app::windows().frmListMat;
    if (!field || field->kind != Kind::Reference || !picker)
        return;
    // False, for instance on cancelling the picker, leaves the box and its id unchanged.
    if (!picker->chooseFromCategory(field->pickerSpec.category, field->pickerSpec.term))
        return;
    field->referenceId = prog::state().pickedMaterial;
    // The name comes from the material list's current row, the one just chosen.
    field->box->setText(dataModule().List_Mat->fieldText(QStringLiteral("NAME_MAT")).trimmed());
}

// ---- saving and closing ----

void EditorForm::ftSaveClick()
{
    // Enter at the end of the chain reaches this even while Save is disabled; a visible prompt
    // means a check failed.
    if (!m_prompt->isHidden())
        return;
    const ListTarget target = listTarget();
    const QString name = m_nameBox->text().trimmed();
    if (!writeChange(target, name)) {
        // Nothing was written, and the user has been told why. The editor
        // stays open with everything typed, so that it can be corrected and
        // saved again; the key of the edited row is still the one it opened with.
        return;
    }
    afterSave(target, name);
}

bool EditorForm::writeChange(const ListTarget& target, const QString& name)
{
    // When editing, the row's own key is passed so that its current name does not count as taken;
    // a new row passes 0.
    switch (dataModule().nameUse(target.table, target.keyColumn, target.nameColumn, name, m_new ? 0 : m_key)) {
    case TDataMod::NameUse::Free:
        break;
    case TDataMod::NameUse::Taken:
        app::showMessage(i18n::term(73));
        if (m_refocusName)
            m_nameBox->setFocus();
        return false;
    case TDataMod::NameUse::Unchecked:
        return false; // the runner showed why the check could not run; that is the reason, not a taken name
    }
    // A statement the database refuses is reported by the runner. A refusal
    // because another workstation got in the way is told here, with what it
    // changed; either way nothing was written and the typing stays.
    const QString statement = (m_new ? insertStatement() : updateStatement(m_key)).trimmed();
    // Only an update carries the basis; a new row has nothing another workstation could have
    // changed.
    const TDataMod::WriteResult result = dataModule().runChecked({statement}, m_new ? nullptr : &m_basis);
    // refused may show what changed, or turn the editor into a new row when the row is gone.
    if (result.refusal)
        refused(target, result.refusal);
    return result.saved;
}

void EditorForm::afterSave(const ListTarget& target, const QString& name)
{
    // The list is reopened to show the write. A new row's m_key is still 0, so it is found by
    // name, case-insensitively and by prefix.
    if (target.list) {
        target.list->close();
        target.list->open();
        if (!m_new && target.locateEditedByKey)
            target.list->locate(target.keyColumn, m_key);
        else
            target.list->locate(target.nameColumn, name, DataSet::CaseInsensitive | DataSet::PartialKey);
    }
    TfrmMain* main = app::windows().frmMain;
    // The main window refreshes its state for this list's grid and buttons.
    if (main && target.add)
        main->OnEnterDBGrid(target.add, target.edit, target.del, target.list, target.item1, target.item2, target.item3);
    done(modal::kConfirm);
}

void EditorForm::ftCancelClick()
{
    reject();
}

// Escape and the close box come through here, so they also go through done and return focus to the
// grid.
void EditorForm::reject()
{
    done(modal::kCancel);
}

void EditorForm::done(int result)
{
    QDialog::done(result);
    // Focus returns to the list's grid after any way of closing.
    if (QWidget* grid = listTarget().grid)
        grid->setFocus();
}

// ---- values for the statements ----

QString EditorForm::sqlValue(const QLineEdit* box) const
{
    const Field* field = fieldOf(box);
    if (!field)
        return QStringLiteral("0");
    switch (field->kind) {
    case Kind::Name:
        return sql::literal(field->box->text().trimmed());
    case Kind::Whole:
        return sql::number(editors::parseWhole(field->box->text()).value_or(0));
    case Kind::Decimal:
        return sql::decimal(editors::parseDecimal(field->box->text()).value_or(0.0));
    case Kind::Reference:
        return sql::number(field->referenceId);
    }
    return QStringLiteral("0");
}

QString EditorForm::sqlValue(const char* column) const
{
    const Field* field = fieldOf(QLatin1String(column));
    return field ? sqlValue(field->box) : QStringLiteral("0");
}

// With no choice checked, the first choice's value is written; a group with no choices, or a box
// that is not a group, gives 0.
QString EditorForm::sqlChoice(const QGroupBox* box) const
{
    if (const Group* group = groupOf(box)) {
        for (const Choice& choice : group->choices) {
            if (choice.button->isChecked())
                return sql::number(choice.value);
        }
        return sql::number(group->choices.isEmpty() ? 0 : group->choices.first().value);
    }
    return QStringLiteral("0");
}

QString EditorForm::sqlProgram() const
{
    // The program's own identifier stands in when the state holds none.
    const QString id = prog::state().programId.isEmpty() ? QLatin1String(prog::kProgramIdentifier)
                                                         : prog::state().programId;
    return sql::literal(id.trimmed());
}

QString EditorForm::assign(const char* column, const QString& value)
{
    // The trailing comma separates this assignment from the next piece of the statement.
    return QLatin1String(column) + QLatin1Char('=') + value + QLatin1Char(',');
}

QString EditorForm::sqlNewKey() const
{
    // The data module supplies the next key for the list's table and key column.
    return sql::number(TDataMod::GetDataSetID(listTarget().keyColumn, listTarget().table));
}

QString EditorForm::insertTail() const
{
    // Continues a values list begun elsewhere, from its leading comma to the closing ");". The
    // order SEBEST, STOIM, currency, program, ID_SOVMEST must match that statement's columns, and
    // a column with no field writes 0.
    return QStringLiteral(",") + sqlValue("SEBEST") + QStringLiteral(",") + sqlValue("STOIM") + QStringLiteral(",")
        + sqlChoice(gbValuta) + QStringLiteral(",") + sqlProgram() + QStringLiteral(",") + sqlValue("ID_SOVMEST")
        + QStringLiteral(");");
}

QString EditorForm::currencyTail(qint64 key) const
{
    // Ends the SET list with currency, program and ID_SOVMEST, then restricts the update to the
    // row whose ID_MATERIAL is the given key.
    return QStringLiteral("TYPE_VALUTA=") + sqlChoice(gbValuta) + QStringLiteral(",") + QStringLiteral("ID_PROG=")
        + sqlProgram() + QStringLiteral(",") + QStringLiteral("ID_SOVMEST=") + sqlValue("ID_SOVMEST")
        + QStringLiteral(" ") + QStringLiteral(" where ID_MATERIAL=") + sql::number(key) + QStringLiteral(";");
}

QString EditorForm::updateTail(qint64 key) const
{
    // Adds SEBEST and STOIM ahead of currencyTail's assignments and its WHERE clause.
    return QStringLiteral("SEBEST=") + sqlValue("SEBEST") + QStringLiteral(",") + QStringLiteral("STOIM=")
        + sqlValue("STOIM") + QStringLiteral(",") + currencyTail(key);
}

void EditorForm::allowResizing()
{
    // The window may then grow beyond its hint instead of keeping exactly the layout's size.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
}
