/*
 * Cost item list frame whose constructor changes how the grid handles double clicks. It drops
 * every cellDoubleClicked connection from DBGrid1 to this frame and listens to viewDoubleClicked
 * instead. That signal goes to a handler that edits or adds.
 */
#include "frames/TFrameZATRATI.h"

#include "app/Windows.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "editors/TfrmEditZATRATI.h"
#include "frames/DataGrid.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FrameZATRATI");
    d.list = &TDataMod::ZATRATI;
    d.columns = {QStringLiteral("NAME_MAT"), QStringLiteral("name_type_zat"), QStringLiteral("name_type_val"),
                 QStringLiteral("STOIM")};
    d.enterCode = 65;
    d.popupName = QStringLiteral("PopupMenuEditRowTYPE");
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditZATRATI); };
    return d;
}

} // namespace

TFrameZATRATI::TFrameZATRATI(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent)
{
    disconnect(DBGrid1, &DataGrid::cellDoubleClicked, this, nullptr);
    connect(DBGrid1, &DataGrid::viewDoubleClicked, this, &TFrameZATRATI::DBGrid1DBTableView1DblClick);
}

void TFrameZATRATI::DBGrid1DBTableView1DblClick()
{
    // A null list, or one with no records, falls through to ADDClick, so a double click on an
    // empty list adds an item.
    if (list() && list()->recordCount() > 0)
        EDITClick();
    else
        ADDClick();
}
