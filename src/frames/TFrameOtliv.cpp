/*
 * Drip sill list frame built wholly from its description. The description names its own popup menu
 * and sets no enterCode, so entering the grid leaves the current code as the menu set it.
 */
#include "frames/TFrameOtliv.h"

#include "app/Windows.h"
#include "data/DataMod.h"
#include "editors/TfrmEditOtliv.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FrameOtliv");
    d.list = &TDataMod::qrOtliv;
    d.columns = {QStringLiteral("NAME_MAT"), QStringLiteral("SEBEST"), QStringLiteral("STOIM"), QStringLiteral("name_valuta"), QStringLiteral("name_tip"), QStringLiteral("ID_SOVMEST")};
    d.popupName = QStringLiteral("PopupMenuEditOneGR");
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditOtliv); };
    return d;
}

} // namespace

TFrameOtliv::TFrameOtliv(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent) {}
