/*
 * Edits thresholds (category 22): a name, a gasket picked from the category-5 list, a length-unit
 * size stored in PP, prices, currency and compatibility id. The insert places the gasket and size
 * by position, while the update names ID_UPLOTNENIE and PP.
 */
#include "editors/TfrmEditPorog.h"

#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "frames/TFramePorog.h"

TfrmEditPorog::TfrmEditPorog(QWidget* parent)
    : EditorForm(QStringLiteral("frmEditPorog"), QStringLiteral("Label2"), parent)
{
    eNAME = addField(Label1, {"eNAME", "Label1", 58, Kind::Name, "NAME_MAT", Unit::None, 70});
    // The picker spec gives the button, the list category and term, and the column holding the
    // chosen name; the category and term are both 5 here.
    eUPLOTN = addReference(Label3, FtSpeedButton3, {"eUPLOTN", "Label3", 5, Kind::Reference, "ID_UPLOTNENIE"},
                           {"FtSpeedButton3", 5, 5, "NAME_UPLOTNENIE"});
    ePPU = addField(Label4, {"ePPU", "Label4", 48, Kind::Decimal, "PP", Unit::Length});
    eSEBEST = addField(Label5, {"eSEBEST", "Label5", 33, Kind::Decimal, "SEBEST"});
    eSTOIM = addField(Label6, {"eSTOIM", "Label6", 34, Kind::Decimal, "STOIM"});
    addCurrency();
    eID_SOVMEST = addField(lbID_SOVMEST, {"eID_SOVMEST", "lbID_SOVMEST", 264, Kind::Whole, "ID_SOVMEST"});
    Label2 = promptLabel();
    setChecks({{eID_SOVMEST, 264}, {eSTOIM, 34}, {eSEBEST, 33}, {ePPU, 48, Unit::Length}, {eUPLOTN, 5}, {eNAME, 22}});
    setCaptionTerm(22);
}

EditorForm::ListTarget TfrmEditPorog::listTarget() const
{
    TfrmMain* main = app::windows().frmMain;
    return frameTarget(app::windows().DataMod->MaterialPorog, main ? main->FramePorog1 : nullptr);
}

QString TfrmEditPorog::insertStatement() const
{
    // The gasket goes in the slot the update calls ID_UPLOTNENIE, just before the name; PP comes
    // five zeros after the name.
    return QStringLiteral("insert into MATERIAL values (") + sqlNewKey() + QStringLiteral(",22,0,0,0,0,0,0,0,")
        + sqlValue(eUPLOTN) + QStringLiteral(",") + sqlValue(eNAME) + QStringLiteral(",0,0,0,0,0,") + sqlValue(ePPU)
        + QStringLiteral(",0,0,0") + insertTail();
}

QString TfrmEditPorog::updateStatement(qint64 key) const
{
    return QStringLiteral("update MATERIAL set NAME_MAT =") + sqlValue(eNAME) + QStringLiteral(",")
        + QStringLiteral("ID_UPLOTNENIE=") + sqlValue(eUPLOTN) + QStringLiteral(", ") + assign("PP", sqlValue(ePPU))
        + updateTail(key);
}
