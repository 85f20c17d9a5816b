/*
 * PVC fill list frame built wholly from its description, with enterCode 19 and its own editor.
 */
#include "frames/TFramePLZAP.h"

#include "app/Windows.h"
#include "data/DataMod.h"
#include "editors/TfrmEditPLZAP.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FramePLZAP");
    d.list = &TDataMod::MaterialPLZAP;
    // These column names are lower-case, as in the glass fill view, while most other views use
    // upper-case NAME_MAT.
    d.columns = {QStringLiteral("name_mat"), QStringLiteral("name_shtapik"), QStringLiteral("sebest"), QStringLiteral("stoim"), QStringLiteral("name_valuta"), QStringLiteral("ID_SOVMEST")};
    d.enterCode = 19;
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditPLZAP); };
    return d;
}

} // namespace

TFramePLZAP::TFramePLZAP(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent) {}
