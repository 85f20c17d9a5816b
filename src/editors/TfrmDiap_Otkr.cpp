/*
 * A dialog for one opening range of the current fitting: height from and to, width from and to, an
 * opening type made from five direction checkboxes, and a quantity. On each show the program
 * starts, FormShow chooses add or edit and fills the form. In edit mode it also records the opened
 * row in m_opened for a conflict-checked save. Every change runs Edit1Change, which rebuilds the
 * error message and enables saving only when there is none. Saving writes DIAPAZON_OTKR, reopens
 * the ranges on the saved row and closes with the confirm code.
 */
#include "editors/TfrmDiap_Otkr.h"

#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ButtonLooks.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/SqlText.h"
#include "editors/NumberInput.h"
#include "editors/OpeningPicture.h"
#include "editors/RequestText.h"
#include "frames/DataGrid.h"
#include "frames/TFrameFurnitura.h"
#include "i18n/Terms.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// These are terms. A box is named by its dimension term, a blank and its edge term; Edit4, for
// example, is width's term followed by "to".
constexpr int kHeight = 92;
constexpr int kWidth = 93;
constexpr int kFrom = 94;
constexpr int kTo = 95;
constexpr int kSizeBoxWidth = 70;

QString programLiteral()
{
    // When the state holds no program id, the built-in identifier is used instead; either one is
    // trimmed before quoting.
    const QString id = prog::state().programId.isEmpty() ? QLatin1String(prog::kProgramIdentifier)
                                                         : prog::state().programId;
    return sql::literal(id.trimmed());
}

std::optional<int> parseSize(const QString& text)
{
    // Only whole numbers from 0 to kLargestSize are accepted. Negative, too large or non-whole
    // text gives nothing, which Edit1Change reports.
    const std::optional<int> value = editors::parseWhole(text);
    if (value && *value >= 0 && *value <= TfrmDiap_Otkr::kLargestSize)
        return value;
    return std::nullopt;
}

} // namespace

TfrmDiap_Otkr::TfrmDiap_Otkr(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDiap_Otkr"));

    auto makeLabel = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        return label;
    };
    auto makeSize = [this](const char* name) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setFixedWidth(kSizeBoxWidth);
        box->setMaxLength(6);
        // The filter sends Return and Escape in the box to eventFilter, and each edit runs the
        // validation again.
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &TfrmDiap_Otkr::Edit1Change);
        return box;
    };
    Label2 = makeLabel("Label2");
    Edit1 = makeSize("Edit1");
    Label3 = makeLabel("Label3");
    Edit2 = makeSize("Edit2");
    Label4 = makeLabel("Label4");
    Edit3 = makeSize("Edit3");
    Label5 = makeLabel("Label5");
    Edit4 = makeSize("Edit4");
    // In the order the checks run; the last failing one is named.
    m_sizes = {{Edit4, kWidth, kTo, "SHIRINA_DO"},
               {Edit3, kWidth, kFrom, "SHIRINA_OT"},
               {Edit2, kHeight, kTo, "VISOTA_DO"},
               {Edit1, kHeight, kFrom, "VISOTA_OT"}};

    Image1 = new OpeningPicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));

    GroupBox3 = new QGroupBox(this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    // A click passes its Box to directionClicked, which builds the whole new set with
    // opening::afterClick instead of relying on the checkbox's own toggle alone.
    auto makeCheck = [this](const char* name, opening::Box box) {
        auto* check = new QCheckBox(GroupBox3);
        check->setObjectName(QLatin1String(name));
        check->installEventFilter(this);
        connect(check, &QCheckBox::clicked, this, [this, box] { directionClicked(box); });
        return check;
    };
    CheckVv = makeCheck("CheckVv", opening::Box::Up);
    CheckVn = makeCheck("CheckVn", opening::Box::Down);
    CheckVl = makeCheck("CheckVl", opening::Box::Left);
    CheckVp = makeCheck("CheckVp", opening::Box::Right);
    // The checkboxes sit like a compass: up on top, left and right in the middle row, down below.
    auto* compass = new QGridLayout(GroupBox3);
    compass->addWidget(CheckVv, 0, 1, Qt::AlignHCenter);
    compass->addWidget(CheckVl, 1, 0, Qt::AlignLeft);
    compass->addWidget(CheckVp, 1, 2, Qt::AlignRight);
    compass->addWidget(CheckVn, 2, 1, Qt::AlignHCenter);
    CheckUni = new QCheckBox(this);
    CheckUni->setObjectName(QStringLiteral("CheckUni"));
    CheckUni->installEventFilter(this);
    connect(CheckUni, &QCheckBox::clicked, this, [this] { directionClicked(opening::Box::Universal); });

    Label1 = makeLabel("Label1");
    Edit5 = new QSpinBox(this);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit5->setRange(1, 1000);
    // The quantity moves with the arrows only.
    Edit5->findChild<QLineEdit*>()->setReadOnly(true);
    Edit5->installEventFilter(this);
    connect(Edit5, &QSpinBox::valueChanged, this, &TfrmDiap_Otkr::Edit1Change);

    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setFrameShape(QFrame::NoFrame);
    Memo2->setFocusPolicy(Qt::NoFocus);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height leaves room for three lines: the caption from term 96 and a type name that may
    // wrap to a second line.
    Memo2->setFixedHeight(3 * Memo2->fontMetrics().lineSpacing() + 8);
    QPalette face = Memo2->palette();
    // Painting the base in the window colour makes the read-only memo look like plain text.
    face.setColor(QPalette::Base, face.color(QPalette::Window));
    Memo2->setPalette(face);

    lbERROR = makeLabel("lbERROR");
    lbERROR->setWordWrap(true);
    QPalette maroon = lbERROR->palette();
    maroon.setColor(QPalette::WindowText, controls::kMaroon);
    lbERROR->setPalette(maroon);
    lbERROR->setMinimumHeight(2 * lbERROR->fontMetrics().lineSpacing() + 4);
    QSizePolicy keepRoom = lbERROR->sizePolicy();
    // Keeping its size while hidden stops the buttons from shifting as the message comes and goes.
    keepRoom.setRetainSizeWhenHidden(true);
    keepRoom.setHorizontalPolicy(QSizePolicy::Expanding);
    lbERROR->setSizePolicy(keepRoom);
    lbERROR->hide();

    FtSpeedButton1 = new TFtSpeedButton(this);
    FtSpeedButton1->setObjectName(QStringLiteral("FtSpeedButton1"));
    FtSpeedButton2 = new TFtSpeedButton(this);
    FtSpeedButton2->setObjectName(QStringLiteral("FtSpeedButton2"));
    controls::applyLightRedLook(*FtSpeedButton2);
    connect(FtSpeedButton1, &TFtSpeedButton::clicked, this, &TfrmDiap_Otkr::FtSpeedButton1Click);
    connect(FtSpeedButton2, &TFtSpeedButton::clicked, this, &TfrmDiap_Otkr::FtSpeedButton2Click);

    // The widths above the schematic, the heights at its left, the choices at its right.
    auto* widths = new QHBoxLayout;
    widths->setSpacing(6);
    widths->addWidget(Label4);
    widths->addWidget(Edit3);
    widths->addStretch(1);
    widths->addSpacing(12);
    widths->addWidget(Label5);
    widths->addWidget(Edit4);
    auto* heights = new QVBoxLayout;
    heights->addWidget(Label2, 0, Qt::AlignRight);
    heights->addWidget(Edit1, 0, Qt::AlignRight);
    heights->addStretch(1);
    heights->addWidget(Label3, 0, Qt::AlignRight);
    heights->addWidget(Edit2, 0, Qt::AlignRight);
    auto* quantity = new QHBoxLayout;
    quantity->setSpacing(6);
    quantity->addWidget(Label1);
    quantity->addWidget(Edit5, 1);
    auto* choices = new QVBoxLayout;
    choices->addWidget(GroupBox3);
    choices->addWidget(CheckUni);
    choices->addLayout(quantity);
    choices->addWidget(Memo2);
    choices->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->addLayout(widths, 0, 1);
    grid->addLayout(heights, 1, 0);
    grid->addWidget(Image1, 1, 1);
    grid->addLayout(choices, 0, 2, 2, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lbERROR, 1);
    for (TFtSpeedButton* button : {FtSpeedButton1, FtSpeedButton2}) {
        button->setMinimumWidth(96);
        button->setFixedHeight(25);
        bottom->addWidget(button, 0, Qt::AlignBottom);
    }
    auto* column = new QVBoxLayout(this);
    // The dialog's size follows the layout's size hint and cannot be resized by the user.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    column->addLayout(grid);
    column->addLayout(bottom);

    // The same list sets the tab order and the Return order. Return on Edit5, the last one, saves.
    m_chain = {Edit1, Edit2, Edit3, Edit4, CheckVv, CheckVn, CheckVl, CheckVp, CheckUni, Edit5};
    for (int i = 1; i < m_chain.size(); ++i)
        setTabOrder(m_chain[i - 1], m_chain[i]);
}

// ---- showing ----

void TfrmDiap_Otkr::showEvent(QShowEvent* event)
{
    // Only shows the program starts refill the form, so restoring a minimized window keeps what
    // was typed.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmDiap_Otkr::applyTexts()
{
    // The labels only say from and to. Which dimension each box holds is given in the tooltips set
    // at the end of this method.
    Label2->setText(i18n::term(kFrom));
    Label3->setText(i18n::term(kTo));
    Label4->setText(i18n::term(kFrom));
    Label5->setText(i18n::term(kTo));
    GroupBox3->setTitle(i18n::term(91));
    CheckVv->setText(i18n::term(86));
    CheckVn->setText(i18n::term(87));
    CheckVl->setText(i18n::term(89));
    CheckVp->setText(i18n::term(88));
    CheckUni->setText(i18n::term(90));
    Label1->setText(i18n::term(63));
    FtSpeedButton1->setCaption(i18n::term(54));
    FtSpeedButton2->setCaption(i18n::term(52));
    // The boxes say which size they hold, for a reader of the screen and a pointing user alike.
    for (const SizeBox& size : m_sizes)
        size.box->setToolTip(i18n::term(size.dimensionTerm) + QLatin1Char(' ') + i18n::term(size.edgeTerm));
}

void TfrmDiap_Otkr::FormShow()
{
    Edit1->setFocus();
    applyTexts();
    // When there is no data module, the form falls back to adding a range.
    DataSet* ranges = app::windows().DataMod ? app::windows().DataMod->Diap_otkriv : nullptr;
    // Edit mode needs both the "edit" mode and at least one range row. An empty list turns editing
    // into adding.
    setNew(prog::state().editorMode != QLatin1String("edit") || !ranges || ranges->recordCount() == 0);
    if (m_new) {
        for (const SizeBox& size : m_sizes)
            size.box->clear();
        Edit5->setValue(1);
        setDirections({});
    } else {
        for (const SizeBox& size : m_sizes)
            size.box->setText(QString::number(ranges->fieldInteger(QLatin1String(size.column))));
        Edit5->setValue(int(ranges->fieldInteger(QStringLiteral("KOLVO"))));
        setDirections(opening::directionsOf(int(ranges->fieldInteger(QStringLiteral("TIP_OTKR")))));
        m_key = ranges->fieldInteger(QStringLiteral("ID_DIAPAZON_OTKR"));
        QList<conflicts::OpenedRow::Column> columns;
        for (auto size = m_sizes.crbegin(); size != m_sizes.crend(); ++size) // in form order
            columns.append({QLatin1String(size->column), size->box->toolTip()});
        // The type column is shown by its name instead of its number.
        columns.append({QStringLiteral("TIP_OTKR"), GroupBox3->title(), [](const DataSet& list) {
                            return opening::typeName(int(list.fieldInteger(QStringLiteral("TIP_OTKR"))));
                        }});
        columns.append({QStringLiteral("KOLVO"), Label1->text()});
        // m_opened keeps the row as it was read, which save() later compares against.
        m_opened.open(*ranges, columns);
    }
    // Validating after filling brings the error label and the save button in line with what was
    // loaded.
    Edit1Change();
    // Activating the layout recomputes the fixed size for the new texts.
    layout()->activate();
}

void TfrmDiap_Otkr::setNew(bool isNew)
{
    m_new = isNew;
    if (m_new) {
        controls::applyLook(*FtSpeedButton1, controls::kSkyBlue, controls::kNavy);
        // A new range has no key until the save reloads the list.
        m_key = 0;
    } else {
        controls::applyLook(*FtSpeedButton1, controls::kMoneyGreen, controls::kGreen);
    }
    // The title is term 25 (add) or 26 (edit), then ": ", then the opening-range term 91.
    setWindowTitle(i18n::term(m_new ? 25 : 26) + QStringLiteral(": ") + i18n::term(91));
}

// ---- the directions ----

opening::Directions TfrmDiap_Otkr::directions() const
{
    return {CheckVv->isChecked(), CheckVn->isChecked(), CheckVl->isChecked(), CheckVp->isChecked(),
            CheckUni->isChecked()};
}

int TfrmDiap_Otkr::openingType() const
{
    // 0 means the checks form no type, which Edit1Change reports.
    return opening::typeOf(directions());
}

void TfrmDiap_Otkr::setDirections(const opening::Directions& d)
{
    CheckVv->setChecked(d.up);
    CheckVn->setChecked(d.down);
    CheckVl->setChecked(d.left);
    CheckVp->setChecked(d.right);
    CheckUni->setChecked(d.universal);
    // setChecked does not emit clicked, so this cannot loop back into directionClicked.
    showType();
}

void TfrmDiap_Otkr::directionClicked(opening::Box box)
{
    // clicked arrives after Qt has toggled the box, so afterClick receives the state that already
    // includes the click.
    setDirections(opening::afterClick(directions(), box));
    Edit1Change();
}

void TfrmDiap_Otkr::showType()
{
    const int type = openingType();
    Image1->setType(type);
    const QString name = opening::typeName(type);
    // Term 96 goes on the first line, and the type name on a line of its own when there is one.
    Memo2->setPlainText(name.isEmpty() ? i18n::term(96) : i18n::term(96) + QLatin1Char('\n') + name);
}

// ---- validation ----

void TfrmDiap_Otkr::Edit1Change()
{
    QString message;
    // Later failures overwrite the message, so the last one wins. m_sizes ends with Edit1, so with
    // no type and Edit1 empty, the message asks for the height from.
    if (openingType() == 0)
        message = editors::requestText(49, i18n::term(91));
    for (const SizeBox& size : m_sizes) {
        const QString text = size.box->text();
        const QString named = i18n::term(size.dimensionTerm) + QLatin1Char(' ') + i18n::term(size.edgeTerm);
        // A blank box only asks for a value. Text that cannot be parsed also gets the range from
        // term 470, filled with 0 and kLargestSize.
        if (text.trimmed().isEmpty())
            message = editors::requestText(49, named);
        else if (!parseSize(text))
            message = editors::requestText(49, named) + QStringLiteral(", ")
                + i18n::term(470).arg(0).arg(kLargestSize);
    }
    const bool valid = message.isEmpty();
    // When the form is valid, the old text stays but is hidden.
    if (!valid)
        lbERROR->setText(message);
    lbERROR->setHidden(valid);
    FtSpeedButton1->setEnabled(valid);
}

// ---- saving ----

QString TfrmDiap_Otkr::sizeValue(const QLineEdit* box) const
{
    // Saving only happens when lbERROR is hidden, so every size parses; the 0 is just a fallback.
    return sql::number(parseSize(box->text()).value_or(0));
}

QString TfrmDiap_Otkr::insertStatement() const
{
    const QString c = QStringLiteral(",");
    // The values follow the table's column order: new key, current fitting, height from and to,
    // width from and to, type, quantity, program id.
    return QStringLiteral("insert into DIAPAZON_OTKR values (")
        + sql::number(TDataMod::GetDataSetID(QStringLiteral("ID_DIAPAZON_OTKR"), QStringLiteral("DIAPAZON_OTKR"))) + c
        + sql::number(prog::state().currentFitting) + c + sizeValue(Edit1) + c + sizeValue(Edit2) + c
        + sizeValue(Edit3) + c + sizeValue(Edit4) + c + sql::number(openingType()) + c + sql::number(Edit5->value())
        + QStringLiteral(",") + programLiteral() + QStringLiteral(");");
}

QString TfrmDiap_Otkr::updateStatement() const
{
    // No fitting column is set, so an edited range stays with the fitting it belongs to.
    return QStringLiteral("update DIAPAZON_OTKR set VISOTA_OT=") + sizeValue(Edit1) + QStringLiteral(",")
        + QStringLiteral("VISOTA_DO=") + sizeValue(Edit2) + QStringLiteral(",") + QStringLiteral("SHIRINA_OT=")
        + sizeValue(Edit3) + QStringLiteral(",") + QStringLiteral("SHIRINA_DO=") + sizeValue(Edit4)
        + QStringLiteral(",") + QStringLiteral("TIP_OTKR=") + sql::number(openingType()) + QStringLiteral(",")
        + QStringLiteral("KOLVO=") + sql::number(Edit5->value()) + QStringLiteral(",") + QStringLiteral("ID_PROG=")
        + programLiteral() + QStringLiteral(" ") + QStringLiteral("where ID_DIAPAZON_OTKR=")
        + sql::number(m_key) + QStringLiteral(";");
}

void TfrmDiap_Otkr::FtSpeedButton1Click()
{
    // This check matters because Return on Edit5 calls here directly, even while the button is
    // disabled.
    if (!lbERROR->isHidden())
        return;
    TDataMod* data = app::windows().DataMod;
    if (!data)
        return;
    // A refused statement has been reported; the typing stays for another try.
    if (m_new) {
        if (!data->ZAPROS_SQL(insertStatement().trimmed()))
            return;
    } else {
        // The update goes through m_opened, which compares the row with what FormShow read.
        switch (m_opened.save(*data, updateStatement().trimmed())) {
        case conflicts::OpenedRow::Outcome::Saved:
            break;
        case conflicts::OpenedRow::Outcome::Gone:
            setNew(true); // the next save adds the range again
            return;
        case conflicts::OpenedRow::Outcome::Changed:
        case conflicts::OpenedRow::Outcome::Failed:
            return;
        }
    }
    DataSet* ranges = data->Diap_otkriv;
    // Reopening the list brings in the row just written.
    ranges->close();
    ranges->open();
    if (m_new) {
        // Keys grow: the newest range of the fitting is the one just added.
        qint64 newest = 0;
        // Every row is scanned for the largest key instead of relying on the row order.
        const int key = ranges->fieldIndex(QStringLiteral("ID_DIAPAZON_OTKR"));
        for (int row = 0; row < ranges->recordCount(); ++row)
            newest = std::max(newest, ranges->integer(row, key));
        ranges->locate(QStringLiteral("ID_DIAPAZON_OTKR"), newest);
    } else {
        ranges->locate(QStringLiteral("ID_DIAPAZON_OTKR"), m_key);
    }
    // Returning the confirm code tells the caller that the list now sits on the saved range.
    done(modal::kConfirm);
}

void TfrmDiap_Otkr::FtSpeedButton2Click()
{
    reject();
    // After closing, focus goes back to the fittings grid of the main window when that window
    // exists.
    if (TfrmMain* main = app::windows().frmMain)
        main->FrameFurnitura1->DBGrid3->setFocus();
}

void TfrmDiap_Otkr::reject()
{
    // Escape, the close button and the cancel button all end with kCancel.
    done(modal::kCancel);
}

// ---- keys ----

void TfrmDiap_Otkr::enterPressed(QWidget* from)
{
    // A widget outside the chain, or the last one in it, saves instead of moving on.
    const qsizetype at = m_chain.indexOf(from);
    if (at >= 0 && at + 1 < m_chain.size())
        m_chain[at + 1]->setFocus();
    else
        FtSpeedButton1Click();
}

bool TfrmDiap_Otkr::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only keys sent to the chained boxes and checkboxes are handled here. Any other key, or any
    // other widget, takes the dialog's normal path.
    if (event->type() == QEvent::KeyPress && widget && m_chain.contains(widget)) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            enterPressed(widget);
            return true;
        case Qt::Key_Escape:
            reject();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
