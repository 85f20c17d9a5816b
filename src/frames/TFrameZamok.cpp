/*
 * Builds a list frame over TDataMod::MaterialZamok with nine named columns and an editor dialog,
 * plus two sub-list grids over Material_Dop1 and Material_Dop2 in a group box docked on the right.
 * The constructor keeps pointers to both sub-list grids, and arrangeSubLists splits the available
 * height between them.
 */
#include "frames/TFrameZamok.h"

#include "app/Windows.h"
#include "data/DataMod.h"
#include "editors/TfrmEditZamok.h"
#include "frames/DataGrid.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FrameZamok");
    d.list = &TDataMod::MaterialZamok;
    d.columns = {QStringLiteral("NAME_MAT"), QStringLiteral("SEBEST"), QStringLiteral("STOIM"), QStringLiteral("name_valuta"),
                 QStringLiteral("NAME_OTVET_LEVO"), QStringLiteral("NAME_OTVET_PRAVO"), QStringLiteral("NAME_OTVET_SHT_LEVO"), QStringLiteral("NAME_OTVET_SHT_PRAVO"),
                 QStringLiteral("ID_SOVMEST")};
    d.enterCode = 12;
    // The editor window is fetched from app::windows() each time the lambda runs, so the
    // description holds no window pointer of its own.
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditZamok); };
    return d;
}

} // namespace

TFrameZamok::TFrameZamok(TfrmMain& main, QWidget* parent)
    : SubListFrame(main, description(), 9, "GroupBox2",
                   {{"DBGrid10", &TDataMod::Material_Dop1, 27, 10, 13}, {"DBGrid20", &TDataMod::Material_Dop2, 28, 17, 7}},
                   parent)
{
    // The fields are filled from subLists() by position, in the order of the list given to the
    // base constructor.
    DBGrid10 = subLists()[0].grid;
    DBGrid20 = subLists()[1].grid;
    dockGroupRight(318);
}

void TFrameZamok::arrangeSubLists(const QSize& area)
{
    // A single split value of half the area height: for an area 600 pixels high, 300 is passed.
    stackSubLists({area.height() / 2}, area);
}
