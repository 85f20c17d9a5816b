/*
 * Edits a lock (category 12): a name, four counterparts each picked from the piece-component list,
 * prices, currency and compatibility id. The constructor lays out the fields and pickers in form
 * order. The insert places the counterparts by position, and the update writes them by column in
 * the same order.
 */
#include "editors/TfrmEditZamok.h"

#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "frames/TFrameZamok.h"

namespace {

// Counterparts are piece components (or the category-0 entries).
constexpr int kPieceComponents = 10;
// All four pickers share this category and term, so every counterpart comes from the same list.
constexpr int kPieceTerm = 13;

} // namespace

TfrmEditZamok::TfrmEditZamok(QWidget* parent)
    : EditorForm(QStringLiteral("frmEditZamok"), QStringLiteral("Label2"), parent)
{
    eNAME = addField(Label1, {"eNAME", "Label1", 58, Kind::Name, "NAME_MAT", Unit::None, 70});
    // Each counterpart has its own term for its label and check: 65 to 68 in left, right,
    // mullion-left, mullion-right order.
    eOTV_L = addReference(Label3, FtSpeedButton3, {"eOTV_L", "Label3", 65, Kind::Reference, "ID_OTVET_LEVO"},
                          {"FtSpeedButton3", kPieceComponents, kPieceTerm, "NAME_OTVET_LEVO"});
    eOTV_P = addReference(Label4, FtSpeedButton1, {"eOTV_P", "Label4", 66, Kind::Reference, "ID_OTVET_PRAVO"},
                          {"FtSpeedButton1", kPieceComponents, kPieceTerm, "NAME_OTVET_PRAVO"});
    eOTV_L_ST = addReference(Label5, FtSpeedButton2, {"eOTV_L_ST", "Label5", 67, Kind::Reference, "ID_OTVET_SHT_LEVO"},
                             {"FtSpeedButton2", kPieceComponents, kPieceTerm, "NAME_OTVET_SHT_LEVO"});
    eOTV_P_ST = addReference(Label6, FtSpeedButton4, {"eOTV_P_ST", "Label6", 68, Kind::Reference, "ID_OTVET_SHT_PRAVO"},
                             {"FtSpeedButton4", kPieceComponents, kPieceTerm, "NAME_OTVET_SHT_PRAVO"});
    eSEBEST = addField(Label7, {"eSEBEST", "Label7", 33, Kind::Decimal, "SEBEST"});
    eSTOIM = addField(Label8, {"eSTOIM", "Label8", 34, Kind::Decimal, "STOIM"});
    addCurrency();
    eID_SOVMEST = addField(lbID_SOVMEST, {"eID_SOVMEST", "lbID_SOVMEST", 264, Kind::Whole, "ID_SOVMEST"});
    Label2 = promptLabel();
    // The name check uses the caption term 9.
    setChecks({{eID_SOVMEST, 264}, {eSEBEST, 33}, {eSTOIM, 34}, {eOTV_P_ST, 68}, {eOTV_L_ST, 67},
               {eOTV_P, 66}, {eOTV_L, 65}, {eNAME, 9}});
    setCaptionTerm(9);
}

EditorForm::ListTarget TfrmEditZamok::listTarget() const
{
    TfrmMain* main = app::windows().frmMain;
    return frameTarget(app::windows().DataMod->MaterialZamok, main ? main->FrameZamok1 : nullptr);
}

QString TfrmEditZamok::insertStatement() const
{
    // The counterparts follow category 12 and one zero, in left, right, mullion-left,
    // mullion-right order, then three zeros and the name.
    return QStringLiteral("insert into MATERIAL values (") + sqlNewKey() + QStringLiteral(",12,0,") + sqlValue(eOTV_L)
        + QStringLiteral(",") + sqlValue(eOTV_P) + QStringLiteral(",") + sqlValue(eOTV_L_ST) + QStringLiteral(",")
        + sqlValue(eOTV_P_ST) + QStringLiteral(",0,0,0,") + sqlValue(eNAME) + QStringLiteral(",0,0,0,0,0,0,0,0,0")
        + insertTail();
}

QString TfrmEditZamok::updateStatement(qint64 key) const
{
    // The name comes first, then the four counterparts by column, closed by the shared tail.
    return QStringLiteral("update MATERIAL set NAME_MAT =") + sqlValue(eNAME) + QStringLiteral(",")
        + assign("ID_USILITEL", sqlValue(eOTV_L)) + assign("ID_UP_PR", sqlValue(eOTV_P))
        + assign("ID_UP_ST", sqlValue(eOTV_L_ST)) + assign("ID_SHURUP", sqlValue(eOTV_P_ST)) + updateTail(key);
}
