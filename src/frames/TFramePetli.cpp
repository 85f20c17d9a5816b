/*
 * Hinge view: a SubListFrame with a single screws sub-list, its group docked at the right of the
 * hinge list through dockGroupRight(265).
 */
#include "frames/TFramePetli.h"

#include "app/Windows.h"
#include "data/DataMod.h"
#include "editors/TfrmEditOneGrid.h"
#include "frames/DataGrid.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FramePetli");
    d.list = &TDataMod::MaterialPetli;
    d.columns = {QStringLiteral("NAME_MAT"), QStringLiteral("SEBEST"), QStringLiteral("STOIM"), QStringLiteral("name_valuta"),
                 QStringLiteral("ID_SOVMEST")};
    d.enterCode = 11;
    // Hinges use the shared one-grid editor, not an editor of their own.
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditOneGrid); };
    return d;
}

} // namespace

TFramePetli::TFramePetli(TfrmMain& main, QWidget* parent)
    : SubListFrame(main, description(), 15, "GroupBox23", {{"DBGrid2", &TDataMod::Material_Dop1, 31, 17, 7}}, parent)
{
    DBGrid2 = subLists()[0].grid;
    dockGroupRight(265);
}

void TFramePetli::arrangeSubLists(const QSize& area)
{
    // No heights are passed here. The three-list threshold view passes two, so the count is one
    // fewer than the sub-lists.
    stackSubLists({}, area);
}
