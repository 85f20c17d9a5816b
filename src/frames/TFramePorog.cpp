/*
 * Threshold view: a SubListFrame with piece component, screw and metre component lists stacked in
 * a group docked at the right of the threshold list. The constructor only keeps pointers to the
 * three grids the base created, in the order they are declared.
 */
#include "frames/TFramePorog.h"

#include "app/Windows.h"
#include "data/DataMod.h"
#include "editors/TfrmEditPorog.h"
#include "frames/DataGrid.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FramePorog");
    d.list = &TDataMod::MaterialPorog;
    d.columns = {QStringLiteral("name_mat"), QStringLiteral("sebest"), QStringLiteral("stoim"), QStringLiteral("name_valuta"),
                 QStringLiteral("name_uplotnenie"), QStringLiteral("PP"), QStringLiteral("ID_SOVMEST")};
    d.enterCode = 22;
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditPorog); };
    return d;
}

} // namespace

TFramePorog::TFramePorog(TfrmMain& main, QWidget* parent)
    : SubListFrame(main, description(), 22, "GroupBox2",
                   {{"DBGrid10", &TDataMod::Material_Dop1, 40, 10, 13}, {"DBGrid20", &TDataMod::Material_Dop2, 41, 17, 7},
                    {"DBGrid30", &TDataMod::Material_Dop3, 42, 7, 10}},
                   parent)
{
    DBGrid10 = subLists()[0].grid;
    DBGrid20 = subLists()[1].grid;
    DBGrid30 = subLists()[2].grid;
    dockGroupRight(318);
}

void TFramePorog::arrangeSubLists(const QSize& area)
{
    // Example: an area 300 high gives third = 100. The first two lists get 100 each, and
    // stackSubLists places the last with no height given.
    const int third = area.height() / 3;
    stackSubLists({third, third}, area);
}
