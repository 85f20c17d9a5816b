/*
 * Builds the frame-profile form on ProfileEditor, adding a drip-cap picker and a threshold
 * allowance to the shared profile rows; the order of the add calls fixes the layout. Both
 * statements splice in the shared reference and allowance parts, with the sizes eA and eB stored
 * as R3 and R4.
 */
#include "editors/TfrmEditRama.h"

#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "frames/TFrameRama.h"

namespace {
constexpr int kFrameTerm = 1;
} // namespace

TfrmEditRama::TfrmEditRama(QWidget* parent) : ProfileEditor(QStringLiteral("frmEditRama"), parent)
{
    addNameAndSizes(kFrameTerm);
    addPartsAndScrews();
    // Drip caps are chosen from the category-16 list, labelled with term 6.
    eKAPEL = addReference(Label9, FtSpeedButton7, {"eKAPEL", "Label9", 6, Kind::Reference, "ID_KAPELNIC"},
                          {"FtSpeedButton7", 16, 6, "NAME_KAPELNIC"});
    addAllowances();
    eVYVIS_POROG = addField(Label15, {"eVYVIS_POROG", "Label15", 48, Kind::Decimal, "VYVIS_POROG", Unit::Length});
    addPrices();
    // Besides the common profile checks, the drip cap and the threshold allowance are checked too.
    setProfileChecks(kFrameTerm, {.dripCap = eKAPEL, .thresholdAllowance = eVYVIS_POROG});
}

EditorForm::ListTarget TfrmEditRama::listTarget() const
{
    TfrmMain* main = app::windows().frmMain;
    return frameTarget(app::windows().DataMod->MaterialRama, main ? main->FrameRama1 : nullptr, true);
}

QString TfrmEditRama::insertStatement() const
{
    return QStringLiteral("insert into MATERIAL values (") + sqlNewKey() + QStringLiteral(",1,0,") + referenceValues()
        + QStringLiteral(",") + sqlValue(eKAPEL) + QStringLiteral(",0,0,") + sqlValue(eNAME) + QStringLiteral(",")
        + sqlValue(eA) + QStringLiteral(",") + sqlValue(eB) + QStringLiteral(",0,") + allowanceValues()
        + QStringLiteral(",") + sqlValue(eVYVIS_POROG) + insertTail();
}

QString TfrmEditRama::updateStatement(qint64 key) const
{
    return QStringLiteral("update MATERIAL set ") + referenceAssignments() + assign("ID_KAPELNIC", sqlValue(eKAPEL))
        + assign("NAME_MAT", sqlValue(eNAME)) + assign("R3", sqlValue(eA)) + assign("R4", sqlValue(eB))
        + allowanceAssignments() + assign("VYVIS_POROG", sqlValue(eVYVIS_POROG)) + updateTail(key);
}
