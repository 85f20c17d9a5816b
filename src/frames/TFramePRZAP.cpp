/*
 * Glass fill list frame whose enterCode is the class's own kCode. This keeps the code it enters
 * with and the code commandsAllowed checks at the same value.
 */
#include "frames/TFramePRZAP.h"

#include "app/ProgramState.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "editors/TfrmEditPRZAP.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FramePRZAP");
    d.list = &TDataMod::MaterialPRZAP;
    d.columns = {QStringLiteral("name_mat"), QStringLiteral("name_shtapik"), QStringLiteral("sebest"),
                 QStringLiteral("stoim"), QStringLiteral("name_valuta"), QStringLiteral("ID_SOVMEST")};
    d.enterCode = TFramePRZAP::kCode;
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditPRZAP); };
    return d;
}

} // namespace

TFramePRZAP::TFramePRZAP(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent) {}

bool TFramePRZAP::commandsAllowed() const
{
    // Any current code other than 18 makes this false, whichever view changed it.
    return prog::state().currentCode == kCode;
}
