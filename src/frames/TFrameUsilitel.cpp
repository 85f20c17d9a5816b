/*
 * Reinforcement list frame built wholly from its description, with enterCode 4 and its own editor.
 * The constructor passes that description to ListFrame and adds nothing.
 */
#include "frames/TFrameUsilitel.h"

#include "app/Windows.h"
#include "data/DataMod.h"
#include "editors/TfrmEditUsilitel.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FrameUsilitel");
    d.list = &TDataMod::MaterialUsilitel;
    d.columns = {QStringLiteral("NAME_MAT"), QStringLiteral("SEBEST"), QStringLiteral("STOIM"), QStringLiteral("name_valuta"), QStringLiteral("PPU"), QStringLiteral("ID_SOVMEST")};
    d.enterCode = 4;
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditUsilitel); };
    return d;
}

} // namespace

TFrameUsilitel::TFrameUsilitel(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent) {}
