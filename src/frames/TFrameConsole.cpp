/*
 * Builds a grid of three rows, each with a caption, a read-only material box and its button, and a
 * tolerance box and its button. The boxes are filled from the data module's three position lists.
 * Buttons, and Enter or a double click on a box, lead to chooseMaterial or changeTolerance with a
 * position from 1 to 3; the event filter finds that position through m_materials and m_tolerances.
 * attach must come first, since showPositions and both commands return early while m_data is null.
 * After either command the position's boxes show the saved name or what the catalog now holds.
 */
#include "frames/TFrameConsole.h"

#include "app/CategoryViews.h"
#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/Windows.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "data/SqlText.h"
#include "editors/OpenedRow.h"
#include "editors/TfrmEditDOPUSK.h"
#include "editors/TfrmListMat.h"
#include "i18n/Terms.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Creates a T owned by parent and gives it the object name; the Qt parent owns it from then on, so
// no caller deletes it.
template <typename T>
T* named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// All six choose and change buttons share this caption and a fixed 23 by 21 size, so the two
// button columns line up.
TFtSpeedButton* dotsButton(QWidget* parent, const char* name)
{
    auto* button = named<TFtSpeedButton>(parent, name);
    button->setCaption(QStringLiteral("..."));
    button->setFixedSize(23, 21);
    return button;
}

// The position's list of the data module (1 to 3).
DataSet* positionList(TDataMod& data, int position)
{
    // Index position-1 maps position 1 to Console1 and 3 to Console3; callers pass only 1 to 3.
    DataSet* lists[] = {data.Console1, data.Console2, data.Console3};
    return lists[position - 1];
}

} // namespace

TFrameConsole::TFrameConsole(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameConsole"));
    Label1 = named<QLabel>(this, "Label1");
    Label2 = named<QLabel>(this, "Label2");
    Label3 = named<QLabel>(this, "Label3");
    Label4 = named<QLabel>(this, "Label4");
    // Indexes 0 to 2 are the material boxes and 3 to 5 the tolerance boxes; the layout loop below
    // relies on that split through boxes[row + 3].
    QLineEdit* boxes[6];
    const char* boxNames[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
    for (int i = 0; i < 6; ++i) {
        boxes[i] = named<QLineEdit>(this, boxNames[i]);
        boxes[i]->setReadOnly(true);
        // The frame watches each box so eventFilter can turn Enter and double clicks into the
        // box's command.
        boxes[i]->installEventFilter(this);
    }
    Edit1 = boxes[0];
    Edit2 = boxes[1];
    Edit3 = boxes[2];
    Edit4 = boxes[3];
    Edit5 = boxes[4];
    Edit6 = boxes[5];
    m_materials[0] = Edit1;
    m_materials[1] = Edit2;
    m_materials[2] = Edit3;
    m_tolerances[0] = Edit4;
    m_tolerances[1] = Edit5;
    m_tolerances[2] = Edit6;
    ftPODOK = dotsButton(this, "ftPODOK");
    ftADAPTER = dotsButton(this, "ftADAPTER");
    ftPILNIK = dotsButton(this, "ftPILNIK");
    FtSpeedButton1 = dotsButton(this, "FtSpeedButton1");
    FtSpeedButton2 = dotsButton(this, "FtSpeedButton2");
    FtSpeedButton3 = dotsButton(this, "FtSpeedButton3");

    // Row 0 holds only Label4, spanning columns 3 and 4 above the tolerances. Rows 1 to 3 hold one
    // position each: caption, material box, its button, tolerance box, its button.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    grid->addWidget(Label4, 0, 3, 1, 2);
    QLabel* labels[] = {Label1, Label2, Label3};
    TFtSpeedButton* materialButtons[] = {ftPODOK, ftADAPTER, ftPILNIK};
    TFtSpeedButton* toleranceButtons[] = {FtSpeedButton1, FtSpeedButton2, FtSpeedButton3};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(labels[row], row + 1, 0);
        grid->addWidget(boxes[row], row + 1, 1);
        grid->addWidget(materialButtons[row], row + 1, 2);
        grid->addWidget(boxes[row + 3], row + 1, 3);
        grid->addWidget(toleranceButtons[row], row + 1, 4);
        // The caption's mnemonic moves the focus to the position's material box.
        labels[row]->setBuddy(boxes[row]);
    }
    // The material column takes three times as much spare width as the tolerance column; the empty
    // stretching row 4 keeps the three rows at the top.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);
    // Tab visits each row's material and then its tolerance before the next row: Edit1, Edit4,
    // Edit2, Edit5, Edit3, Edit6.
    setTabOrder(Edit1, Edit4);
    setTabOrder(Edit4, Edit2);
    setTabOrder(Edit2, Edit5);
    setTabOrder(Edit5, Edit3);
    setTabOrder(Edit3, Edit6);

    connect(ftPODOK, &TFtSpeedButton::clicked, this, &TFrameConsole::ftPODOKClick);
    connect(ftADAPTER, &TFtSpeedButton::clicked, this, &TFrameConsole::ftADAPTERClick);
    connect(ftPILNIK, &TFtSpeedButton::clicked, this, &TFrameConsole::ftPILNIKClick);
    connect(FtSpeedButton1, &TFtSpeedButton::clicked, this, &TFrameConsole::FtSpeedButton1Click);
    connect(FtSpeedButton2, &TFtSpeedButton::clicked, this, &TFrameConsole::FtSpeedButton2Click);
    connect(FtSpeedButton3, &TFtSpeedButton::clicked, this, &TFrameConsole::FtSpeedButton3Click);
}

void TFrameConsole::applyTexts()
{
    Label1->setText(i18n::term(121));
    Label2->setText(i18n::term(122));
    Label3->setText(i18n::term(123));
    // A null caption leaves Label4's earlier text in place instead of blanking it.
    const QString tolerance = app::lengthCaption(97);
    if (!tolerance.isNull())
        Label4->setText(tolerance);
    // "Select" and "Change" ("Выбрать" and "Изменить" in Russian).
    for (TFtSpeedButton* button : {ftPODOK, ftADAPTER, ftPILNIK})
        button->setHint(i18n::term(57));
    for (TFtSpeedButton* button : {FtSpeedButton1, FtSpeedButton2, FtSpeedButton3})
        button->setHint(i18n::term(286));
}

void TFrameConsole::showPositions()
{
    if (!m_data)
        return;
    // Each list is reopened before it is shown, so the boxes reflect the catalog as it stands now.
    for (int position = 1; position <= 3; ++position) {
        positionList(*m_data, position)->reopen();
        showPosition(position);
    }
}

void TFrameConsole::showPosition(int position)
{
    const DataSet* list = positionList(*m_data, position);
    // Reads the list's current row: NAME_MAT trimmed for the material box, DOPUSK as an integer
    // for the tolerance box.
    m_materials[position - 1]->setText(list->fieldText(QStringLiteral("NAME_MAT")).trimmed());
    m_tolerances[position - 1]->setText(QString::number(list->fieldInteger(QStringLiteral("DOPUSK"))));
}

bool TFrameConsole::eventFilter(QObject* watched, QEvent* event)
{
    // Both Return and keypad Enter count as Enter.
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    const bool enter = event->type() == QEvent::KeyPress
        && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return
            || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if (doubleClick || enter) {
        // Finds the position the watched box belongs to and consumes the event. Other events, and
        // boxes not found, go on to QFrame.
        for (int i = 0; i < 3; ++i) {
            if (watched == m_materials[i]) {
                chooseMaterial(i + 1);
                return true;
            }
            if (watched == m_tolerances[i]) {
                changeTolerance(i + 1);
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TFrameConsole::chooseMaterial(int position)
{
    // Without the picker window or a data module the command does nothing.
    TfrmListMat* picker = app::windows().frmListMat;
    if (!m_data || !picker)
        return;
    // What the position held as shown: a choice does not replace a material another
    // workstation chose meanwhile.
    DataSet* positionRow = positionList(*m_data, position);
    // The opened row is a CONSOLE row keyed by ID_CONSOLE; its one entry names ID_MATERIAL, the
    // position's caption, and how a row shows its value (trimmed NAME_MAT).
    conflicts::OpenedRow opened(QStringLiteral("CONSOLE"), QStringLiteral("ID_CONSOLE"),
                                conflicts::OpenedRow::Entries::None);
    const QLabel* captions[] = {Label1, Label2, Label3};
    opened.open(*positionRow, {{QStringLiteral("ID_MATERIAL"), captions[position - 1]->text(), [](const DataSet& list) {
                                      return list.fieldText(QStringLiteral("NAME_MAT")).trimmed();
                                  }}});
    // The console offers no "new": the positions take existing metre components.
    picker->FtSpeedButton3->hide();
    // The picker's button is shown again whatever it returns; on a choice, the lines below read
    // the chosen material from List_Mat's current row.
    const bool chosen = picker->chooseFromCategory(7, 10);
    picker->FtSpeedButton3->show();
    if (!chosen)
        return;

    const DataSet* list = m_data->List_Mat;
    const QString name = list->fieldText(QStringLiteral("NAME_MAT")).trimmed();
    const QString material = sql::number(list->fieldInteger(QStringLiteral("ID_MATERIAL")));
    // The key is the position itself: position 2 gives ID_CONSOLE=2.
    const QString key = sql::number(position);
    // A catalog that lost a position's row gets it back with its key; an
    // update would find no row and the choice would be lost.
    const bool rowExists =
        m_data->singleValue(QStringLiteral("select count(*) from CONSOLE where ID_CONSOLE=") + key).toInt() > 0;
    // A count above 0 chooses an update of ID_MATERIAL. A count of 0 chooses an insert with KOLVO
    // 1 and DOPUSK 0.
    const QString statement = rowExists
        ? (QStringLiteral("update CONSOLE set  ID_MATERIAL=") + material + QStringLiteral(" ")
           + QStringLiteral("where ID_CONSOLE=") + key)
              .trimmed()
        : QStringLiteral("insert into CONSOLE (ID_CONSOLE, ID_MATERIAL, KOLVO, DOPUSK) values (") + key
            + QStringLiteral(", ") + material + QStringLiteral(", 1, 0)");
    // The conflict-checked save runs only for an update of the row that was opened, where
    // opened.key() equals the position. An insert, or an opened row with another key, runs the
    // statement directly. Example: with no row 3, position 3 is inserted through ZAPROS_SQL.
    const bool saved = rowExists && opened.key() == position
        ? opened.save(*m_data, statement) == conflicts::OpenedRow::Outcome::Saved
        : m_data->ZAPROS_SQL(statement);
    // On success only the material box changes; the tolerance box keeps its text.
    if (saved) {
        m_materials[position - 1]->setText(name);
    } else {
        // The box keeps showing what the catalog holds.
        positionRow->reopen();
        showPosition(position);
    }
}

void TFrameConsole::changeTolerance(int position)
{
    TfrmEditDOPUSK* editor = app::windows().frmEditDOPUSK;
    if (!m_data || !editor)
        return;
    // The position is handed over in program state before the modal editor opens.
    prog::state().consolePosition = std::uint8_t(position);
    DataSet* list = positionList(*m_data, position);
    // Reopened before the editor, so the position's row is current when it shows.
    list->reopen();
    modal::showModal(*editor);
    // Saved or not, refused or cancelled: the box shows what the catalog now holds.
    list->reopen();
    showPosition(position);
}
