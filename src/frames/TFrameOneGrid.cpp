/*
 * A plain list frame for the simple categories, built entirely from its description; the
 * constructor adds nothing to the base.
 */
#include "frames/TFrameOneGrid.h"

#include "app/Windows.h"
#include "data/DataMod.h"
#include "editors/TfrmEditOneGrid.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FrameOneGrid");
    d.list = &TDataMod::MaterialOneGrid;
    d.columns = {QStringLiteral("NAME_MAT"), QStringLiteral("SEBEST"), QStringLiteral("STOIM"), QStringLiteral("name_valuta"), QStringLiteral("ID_SOVMEST")};
    // One editor serves all these categories; it is fetched from the window registry only when the
    // lambda is called.
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditOneGrid); };
    return d;
}

} // namespace

TFrameOneGrid::TFrameOneGrid(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent) {}
