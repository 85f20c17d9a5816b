/*
 * Runs the additional-material picker: a search list over the data module's Dop_Mat set, a
 * quantity box checked on every change, and select, cancel and new buttons. Insert_dopol_mat and
 * Edit_dopol_mat both call prepare, which reloads Dop_Mat with a statement and sets the texts.
 * They then call showUntilWritten, which reshows the dialog until the statement it builds
 * succeeds, and finish, which reopens the target list and refreshes the main window's command
 * states. The Dop_Mat row that is current at confirm is the one written, so the grid's position is
 * state shared with the statement builders.
 */
#include "editors/TfrmDopMat.h"

#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ButtonLooks.h"
#include "data/DataMod.h"
#include "data/SqlText.h"
#include "editors/EditorLookup.h"
#include "editors/QuantityInput.h"
#include "editors/RequestText.h"
#include "editors/SearchList.h"
#include "frames/DataGrid.h"
#include "i18n/Terms.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {

// The categories whose editor the window's "new" command opens.
bool offersNew(int category)
{
    // Any category not listed here leaves the new button doing only the reopen, relocate and
    // revalidate steps in FtSpeedButton3Click.
    switch (category) {
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 13:
    case 14:
    case 17:
        return true;
    default:
        return false;
    }
}

QString programId()
{
    // An empty id in the program state falls back to the built-in identifier; either one is
    // trimmed before it fills the last column of an inserted row.
    const QString id = prog::state().programId;
    return (id.isEmpty() ? QString::fromLatin1(prog::kProgramIdentifier) : id).trimmed();
}

} // namespace

// Lays the window out top to bottom: the search label, box and grid from SearchList, then the
// quantity row, the prompt and the button row.
TfrmDopMat::TfrmDopMat(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDopMat"));
    setFixedSize(440, 470);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    // The set is handed over as a lambda, so data() runs when SearchList calls it, not during
    // construction.
    search_ = new SearchList(*this, *column, [this] { return data().Dop_Mat; });
    Label1 = search_->label;
    Edit1 = search_->box;
    DBGrid1 = search_->grid;

    auto* quantity = new QHBoxLayout;
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(24);
    quantity->addWidget(Label2);
    quantity->addWidget(Edit2, 1);
    column->addLayout(quantity);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QPalette maroon = Label3->palette();
    maroon.setColor(QPalette::WindowText, controls::kMaroon);
    Label3->setPalette(maroon);
    // Keeping the room of the hidden prompt stops the buttons below from moving when it appears or
    // disappears.
    QSizePolicy keepRoom = Label3->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    Label3->setSizePolicy(keepRoom);
    Label3->hide();
    column->addWidget(Label3);

    const SearchList::Buttons buttons = SearchList::addButtons(*this, *column);
    FtSpeedButton3 = buttons.add;
    FtSpeedButton1 = buttons.choose;
    FtSpeedButton2 = buttons.cancel;

    // The search box has its keys from the search list; these two add Escape and Return here.
    for (QWidget* keys : {static_cast<QWidget*>(DBGrid1), static_cast<QWidget*>(Edit2)})
        keys->installEventFilter(this);
    // The quantity is revalidated on every keystroke, so the prompt and the select button always
    // match the current text.
    connect(Edit2, &QLineEdit::textChanged, this, &TfrmDopMat::Edit2PropertiesChange);
    // Return in the grid moves on to the quantity box, and Return there selects through
    // eventFilter.
    connect(DBGrid1, &DataGrid::returnPressed, this, [this] { Edit2->setFocus(); });
    // A double-click goes through the same guard as the select button, so it does nothing while
    // the quantity is invalid.
    connect(DBGrid1, &DataGrid::cellDoubleClicked, this, &TfrmDopMat::FtSpeedButton1Click);
    connect(FtSpeedButton1, &TFtSpeedButton::clicked, this, &TfrmDopMat::FtSpeedButton1Click);
    connect(FtSpeedButton2, &TFtSpeedButton::clicked, this, &TfrmDopMat::FtSpeedButton2Click);
    connect(FtSpeedButton3, &TFtSpeedButton::clicked, this, &TfrmDopMat::FtSpeedButton3Click);
}

TDataMod& TfrmDopMat::data() const
{
    // Every caller relies on the window registry already holding the data module.
    Q_ASSERT(app::windows().DataMod);
    return *app::windows().DataMod;
}

void TfrmDopMat::showEvent(QShowEvent* event)
{
    // Only a show the program asks for reloads the texts; a show the window system sends, such as
    // a restore, keeps the current texts and focus.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmDopMat::FormShow()
{
    // The grid is bound again only when Dop_Mat is a different set object; the header refresh
    // picks up the NAME_MAT label that prepare sets.
    if (DBGrid1->dataSet() != data().Dop_Mat)
        DBGrid1->bind(data().Dop_Mat, {QStringLiteral("NAME_MAT")});
    DBGrid1->refreshHeaders();
    Label2->setText(i18n::term(63));
    FtSpeedButton1->setCaption(i18n::term(57));
    FtSpeedButton2->setCaption(i18n::term(52));
    FtSpeedButton3->setCaption(i18n::term(25));
    // The prompt and the select button follow the texts of this showing.
    Edit2PropertiesChange();
    Edit1->setFocus();
}

void TfrmDopMat::Edit2PropertiesChange()
{
    // quantitySql gives an empty optional for text it can't turn into SQL; a valid quantity still
    // leaves select off while there are no candidates.
    if (editors::quantitySql(Edit2->text())) {
        FtSpeedButton1->setEnabled(data().Dop_Mat->recordCount() > 0);
        Label3->hide();
        return;
    }
    Label3->setText(editors::requestText(49, i18n::term(63)));
    FtSpeedButton1->setEnabled(false);
    Label3->show();
}

bool TfrmDopMat::eventFilter(QObject* watched, QEvent* event)
{
    // Escape from either filtered widget cancels; Return counts only in the quantity box, because
    // the grid handles its own Return through returnPressed.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            FtSpeedButton2Click();
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched == Edit2) {
            FtSpeedButton1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmDopMat::FtSpeedButton1Click()
{
    // The prompt's visibility is the validity flag, so this guard also covers Return and
    // double-click, which reach here without the button.
    if (!Label3->isHidden() || data().Dop_Mat->recordCount() == 0)
        return;
    // kConfirm is the result that lets showUntilWritten go on to build and run the statement.
    done(modal::kConfirm);
}

void TfrmDopMat::FtSpeedButton2Click()
{
    done(modal::kCancel);
}

// The close box and Escape outside the filtered widgets take the same path as the cancel button,
// so the result is kCancel.
void TfrmDopMat::reject()
{
    FtSpeedButton2Click();
}

void TfrmDopMat::FtSpeedButton3Click()
{
    const int category = prog::state().dopMatCategory;
    // For any other category the click still reopens the list, so the new button refreshes the
    // candidates.
    if (offersNew(category))
        editors::makeNew(category);
    // The statement is unchanged; reopening brings in what was just made.
    data().Dop_Mat->reopen();
    // The search text is applied again to the reopened rows.
    search_->locate();
    // The row count may have changed from zero, so the select button's state is worked out again.
    Edit2PropertiesChange();
}

void TfrmDopMat::prepare(const QString& title, const QString& statement)
{
    DataSet* candidates = data().Dop_Mat;
    // The set is closed before its statement changes, and reopened with the trimmed text.
    candidates->close();
    candidates->setStatement(statement.trimmed());
    candidates->open();
    setWindowTitle(editors::requestText(50, title));
    Label1->setText(i18n::term(58));
    // The title becomes the NAME_MAT column label, which the grid shows when FormShow refreshes
    // its headers.
    candidates->setDisplayLabel(QStringLiteral("NAME_MAT"), title);
}

bool TfrmDopMat::showUntilWritten(const std::function<QString()>& statement, conflicts::OpenedRow* opened)
{
    for (;;) {
        if (modal::showModal(*this) != modal::kConfirm)
            return false;
        // The user has been told why a statement was refused; the window
        // comes back with everything as typed.
        const QString text = statement().trimmed();
        // Without an opened row the statement runs directly; a refusal reshows the window with
        // everything as typed.
        if (!opened) {
            if (data().ZAPROS_SQL(text))
                return true;
            continue;
        }
        // Changed and Failed both fall through to another showing, so the user can correct the
        // value or confirm again.
        switch (opened->save(data(), text)) {
        case conflicts::OpenedRow::Outcome::Saved:
            return true;
        case conflicts::OpenedRow::Outcome::Gone:
            return false; // removed at another workstation: nothing is left to change
        case conflicts::OpenedRow::Outcome::Changed:
        case conflicts::OpenedRow::Outcome::Failed:
            break;
        }
    }
}

void TfrmDopMat::finish(const Target& target, qint64 dopMat)
{
    // With no list only the command states are updated; otherwise the list is reopened and moved
    // to the written row.
    if (target.list) {
        target.list->close();
        target.list->open();
        target.list->locate(QStringLiteral("ID_DOP_MAT"), dopMat);
    }
    // The command states are refreshed only when the main window exists and the target names an
    // add button.
    if (TfrmMain* main = app::windows().frmMain; main && target.add)
        main->OnEnterDBGrid(target.add, target.edit, target.del, target.rows, target.item1, target.item2, target.item3);
}

void TfrmDopMat::Insert_dopol_mat(const QString& title, const QString& statement, qint64 material, const Target& target)
{
    prepare(title, statement);
    Edit1->clear();
    Edit2->clear();
    // attached is filled inside the builder, because the chosen row is known only after confirm;
    // it is read again below for the key lookup.
    qint64 attached = 0;
    const bool written = showUntilWritten([&] {
        attached = data().Dop_Mat->fieldInteger(QStringLiteral("ID_MATERIAL"));
        // Values go in column order: new key, owning material, attached material, quantity (0 only
        // if unparsable, which select prevents), then the program id.
        return QStringLiteral("insert into DOP_MAT values(")
            + sql::number(TDataMod::GetDataSetID(QStringLiteral("ID_DOP_MAT"), QStringLiteral("DOP_MAT")))
            + QStringLiteral(",") + sql::number(material) + QStringLiteral(",") + sql::number(attached)
            + QStringLiteral(",") + editors::quantitySql(Edit2->text()).value_or(QStringLiteral("0"))
            + QStringLiteral(",") + sql::literal(programId()) + QStringLiteral(");");
    });
    if (!written)
        return;
    // The database gave the row its key: the newest row of this pair is the one just made.
    const QVariant key = data().singleValue(QStringLiteral("select max(ID_DOP_MAT) from DOP_MAT where ID_MATERIAL=")
                                            + sql::number(material) + QStringLiteral(" and ID_MAT_DOPOL=")
                                            + sql::number(attached));
    // A null result turns into 0 through toLongLong.
    finish(target, key.toLongLong());
}

void TfrmDopMat::Edit_dopol_mat(const QString& title, int category, qint64 dopMat, double quantity, const Target& target)
{
    // The candidates are every material of the category, sorted by name.
    prepare(title, QStringLiteral("select id_material, name_mat from MATERIAL where id_kategor=") + sql::number(category)
                       + QStringLiteral(" order by name_mat;"));
    DataSet* candidates = data().Dop_Mat;
    const QVariant attached = data().singleValue(QStringLiteral("select ID_MAT_DOPOL from DOP_MAT where ID_DOP_MAT=")
                                                 + sql::number(dopMat));
    {
        // The name goes in as the row's own; searching it again could land on a namesake.
        const QSignalBlocker quiet(Edit1);
        // When the row or its material can't be found, the box is cleared and the list stays on
        // the row that opening it left current.
        if (attached.isValid() && candidates->locate(QStringLiteral("ID_MATERIAL"), attached.toLongLong()))
            Edit1->setText(candidates->fieldText(QStringLiteral("NAME_MAT")).trimmed());
        else
            Edit1->clear();
    }
    Edit2->setText(editors::quantityText(quantity));
    // What the row held when the user started, so a change made meanwhile at
    // another workstation is not overwritten unseen.
    if (target.list) {
        // The opened row watches KOLVO, and a conflict is reported under the quantity box's
        // caption.
        m_opened.open(*target.list, {{QStringLiteral("KOLVO"), i18n::term(63)}});
        // The attached material is watched as well when it is known, so a swap made at another
        // workstation is also caught.
        if (attached.isValid())
            m_opened.alsoHolds(QStringLiteral("ID_MAT_DOPOL"), attached.toLongLong());
    }
    const bool written = showUntilWritten([&] {
        // The update takes whichever candidate is current at confirm, so moving the list changes
        // the attached material.
        return QStringLiteral("update DOP_MAT set ID_MAT_DOPOL=")
            + sql::number(candidates->fieldInteger(QStringLiteral("ID_MATERIAL"))) + QStringLiteral(",")
            + QStringLiteral("KOLVO=") + editors::quantitySql(Edit2->text()).value_or(QStringLiteral("0"))
            + QStringLiteral(" where ID_DOP_MAT=") + sql::number(dopMat) + QStringLiteral(";");
    }, target.list ? &m_opened : nullptr);
    if (written)
        finish(target, dopMat);
}
