/*
 * Shows a modal picker over the shared List_Mat data set. chooseFromCategory loads one category
 * plus category 0, shows the dialog and reports whether the user confirmed. Confirming stores the
 * current row's id as pickedMaterial, while cancelling leaves it unchanged. The add button opens
 * the editor for the stored category and then reloads the list.
 */
#include "editors/TfrmListMat.h"

#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/SqlText.h"
#include "editors/EditorLookup.h"
#include "editors/RequestText.h"
#include "editors/SearchList.h"
#include "frames/DataGrid.h"
#include "i18n/Terms.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace {

// The categories whose editor the picker's "new" command opens.
bool offersNew(int category)
{
    switch (category) {
    case 4:
    case 5:
    case 6:
    case 10:
    case 16:
    case 17:
    case 20:
        return true;
    default:
        return false;
    }
}

} // namespace

TfrmListMat::TfrmListMat(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmListMat"));
    setFixedSize(420, 480); // a fixed border: the window cannot be resized

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    // The data set is looked up on each call rather than captured, and it is null while there is
    // no data module.
    auto* search = new SearchList(*this, *column, [this]() -> DataSet* {
        TDataMod* dataMod = data();
        return dataMod ? dataMod->List_Mat : nullptr;
    });
    Label1 = search->label;
    Edit1 = search->box;
    DBGrid1 = search->grid;

    const SearchList::Buttons buttons = SearchList::addButtons(*this, *column);
    FtSpeedButton3 = buttons.add;
    FtSpeedButton1 = buttons.choose;
    FtSpeedButton2 = buttons.cancel;

    // Enter, a double click and the choose button all confirm the current row the same way.
    connect(DBGrid1, &DataGrid::returnPressed, this, &TfrmListMat::FtSpeedButton1Click);
    connect(DBGrid1, &DataGrid::cellDoubleClicked, this, &TfrmListMat::FtSpeedButton1Click);
    connect(FtSpeedButton1, &TFtSpeedButton::clicked, this, &TfrmListMat::FtSpeedButton1Click);
    connect(FtSpeedButton2, &TFtSpeedButton::clicked, this, &TfrmListMat::FtSpeedButton2Click);
    connect(FtSpeedButton3, &TFtSpeedButton::clicked, this, &TfrmListMat::FtSpeedButton3Click);
}

TDataMod* TfrmListMat::data() const
{
    return app::windows().DataMod;
}

bool TfrmListMat::chooseFromCategory(int category, int kindTerm)
{
    TDataMod* dataMod = data();
    if (!dataMod)
        return false;
    // Stored before the dialog runs so that FtSpeedButton3Click knows which editor to open.
    prog::state().pickerCategory = category;
    DataSet* list = dataMod->List_Mat;
    // The set is closed before its statement changes, and category-0 rows are listed with every
    // chosen category.
    list->close();
    list->setStatement((QStringLiteral("select id_material, name_mat from MATERIAL where id_kategor=")
                        + sql::number(category) + QStringLiteral(" or id_kategor=0 order by name_mat;"))
                           .trimmed());
    list->open();
    setWindowTitle(editors::requestText(50, i18n::term(kindTerm)));
    Label1->setText(i18n::term(58));
    list->setDisplayLabel(QStringLiteral("NAME_MAT"), i18n::term(kindTerm));
    // True only when the dialog ends with kConfirm, which happens through FtSpeedButton1Click.
    return modal::showModal(*this) == modal::kConfirm;
}

void TfrmListMat::showEvent(QShowEvent* event)
{
    // Only shows made by the program run FormShow, so spontaneous shows from the window system
    // keep the search text.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmListMat::FormShow()
{
    if (TDataMod* dataMod = data(); dataMod && DBGrid1->dataSet() != dataMod->List_Mat)
        DBGrid1->bind(dataMod->List_Mat, {QStringLiteral("NAME_MAT")});
    DBGrid1->refreshHeaders();
    FtSpeedButton1->setCaption(i18n::term(57));
    FtSpeedButton2->setCaption(i18n::term(52));
    FtSpeedButton3->setCaption(i18n::term(25));
    Edit1->setFocus();
    Edit1->clear();
}

void TfrmListMat::FtSpeedButton1Click()
{
    TDataMod* dataMod = data();
    const DataSet* list = dataMod ? dataMod->List_Mat : nullptr;
    // An empty list stores 0, so confirming with no row still succeeds but picks nothing.
    prog::state().pickedMaterial = list && list->recordCount() > 0
        ? int(list->fieldInteger(QStringLiteral("ID_MATERIAL")))
        : 0;
    done(modal::kConfirm);
}

void TfrmListMat::FtSpeedButton2Click()
{
    done(modal::kCancel);
}

// Escape and the close button take the cancel path and end with kCancel.
void TfrmListMat::reject()
{
    FtSpeedButton2Click();
}

void TfrmListMat::FtSpeedButton3Click()
{
    const int category = prog::state().pickerCategory;
    if (offersNew(category))
        editors::makeNew(category);
    // The main window's frame for the current code is redisplayed even when no editor was opened.
    if (TfrmMain* main = app::windows().frmMain)
        main->Otobragenie_Frame(prog::state().currentCode);
    // The statement is unchanged; reopening brings in what was just made.
    if (TDataMod* dataMod = data())
        dataMod->List_Mat->reopen();
}
