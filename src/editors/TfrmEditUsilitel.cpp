/*
 * Edits a reinforcement: a name, a length value stored in PPU, prices, currency and compatibility
 * id. The insert writes the current code as the category and places the length by position. The
 * update names NAME_MAT and PPU and leaves the rest to updateTail.
 */
#include "editors/TfrmEditUsilitel.h"

#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "data/SqlText.h"
#include "frames/TFrameUsilitel.h"

TfrmEditUsilitel::TfrmEditUsilitel(QWidget* parent)
    : EditorForm(QStringLiteral("frmEditUsilitel"), QStringLiteral("Label2"), parent)
{
    eNAME = addField(Label1, {"eNAME", "Label1", 58, Kind::Name, "NAME_MAT", Unit::None, 70});
    ePP = addField(Label3, {"ePP", "Label3", 45, Kind::Decimal, "PPU", Unit::Length});
    eSEBEST = addField(Label4, {"eSEBEST", "Label4", 33, Kind::Decimal, "SEBEST"});
    eSTOIM = addField(Label5, {"eSTOIM", "Label5", 34, Kind::Decimal, "STOIM"});
    addCurrency();
    eID_SOVMEST = addField(lbID_SOVMEST, {"eID_SOVMEST", "lbID_SOVMEST", 264, Kind::Whole, "ID_SOVMEST"});
    Label2 = promptLabel();
    setCaptionTerm(4);
    // The name check uses term 4, the caption term, not the general name term 58.
    setChecks({{eID_SOVMEST, 264}, {eSEBEST, 33}, {eSTOIM, 34}, {ePP, 45, Unit::Length}, {eNAME, 4}});
}

EditorForm::ListTarget TfrmEditUsilitel::listTarget() const
{
    TfrmMain* main = app::windows().frmMain;
    return frameTarget(app::windows().DataMod->MaterialUsilitel, main ? main->FrameUsilitel1 : nullptr);
}

QString TfrmEditUsilitel::insertStatement() const
{
    return QStringLiteral("insert into MATERIAL values (") + sqlNewKey() + QStringLiteral(",")
        + sql::number(prog::state().currentCode) + QStringLiteral(",0,0,0,0,0,0,0,0,") + sqlValue(eNAME)
        + QStringLiteral(",") + QStringLiteral("0,0,0,0,0,0,") + sqlValue(ePP) + QStringLiteral(",0,0") + insertTail();
}

QString TfrmEditUsilitel::updateStatement(qint64 key) const
{
    return QStringLiteral("update MATERIAL set NAME_MAT =") + sqlValue(eNAME) + QStringLiteral(",")
        + QStringLiteral("PPU=") + sqlValue(ePP) + QStringLiteral(",") + updateTail(key);
}
