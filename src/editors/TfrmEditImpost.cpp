/*
 * Defines the mullion editor on ProfileEditor. The constructor adds the shared profile fields plus
 * a third size C stored in R5. The insert and update statements place the name, the sizes A, B and
 * C and the allowances into MATERIAL, and the insert writes 2 where the fittings editor writes its
 * category 13.
 */
#include "editors/TfrmEditImpost.h"

#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "frames/TFrameImpost.h"

namespace {
constexpr int kMullionTerm = 2;
} // namespace

TfrmEditImpost::TfrmEditImpost(QWidget* parent) : ProfileEditor(QStringLiteral("frmEditImpost"), parent)
{
    addNameAndSizes(kMullionTerm);
    eC = addField(Label9, {"eC", "Label9", 40, Kind::Whole, "R5", Unit::Length});
    addPartsAndScrews();
    addAllowances();
    addPrices();
    // Only sizeC is filled in the check options; their other members keep their defaults.
    setProfileChecks(kMullionTerm, {.sizeC = eC});
}

EditorForm::ListTarget TfrmEditImpost::listTarget() const
{
    TfrmMain* main = app::windows().frmMain;
    return frameTarget(app::windows().DataMod->MaterialImpost, main ? main->FrameImpost1 : nullptr, true);
}

QString TfrmEditImpost::insertStatement() const
{
    return QStringLiteral("insert into MATERIAL values (") + sqlNewKey() + QStringLiteral(",2,0,") + referenceValues()
        + QStringLiteral(",0,") + QStringLiteral("0,0,") + sqlValue(eNAME) + QStringLiteral(",") + sqlValue(eA)
        + QStringLiteral(",") + sqlValue(eB) + QStringLiteral(",") + sqlValue(eC) + QStringLiteral(",")
        + allowanceValues() + QStringLiteral(",0") + insertTail();
}

QString TfrmEditImpost::updateStatement(qint64 key) const
{
    // A goes to R3, B to R4 and C to R5, matching the order of the values in the insert.
    return QStringLiteral("update MATERIAL set ") + referenceAssignments() + assign("NAME_MAT", sqlValue(eNAME))
        + assign("R3", sqlValue(eA)) + assign("R4", sqlValue(eB)) + assign("R5", sqlValue(eC))
        + allowanceAssignments() + updateTail(key);
}
