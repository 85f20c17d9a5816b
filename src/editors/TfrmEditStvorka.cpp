/*
 * Builds the sash form on ProfileEditor, adding an inner/outer choice to the shared profile rows
 * and writing category-3 MATERIAL rows. The choice is stored in ID_SHTAPIK, eA and eB go to R3 and
 * R4, and the slot where a frame keeps its drip cap is written as 0.
 */
#include "editors/TfrmEditStvorka.h"

#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "frames/TFrameStvorka.h"

namespace {
constexpr int kSashTerm = 3;
} // namespace

TfrmEditStvorka::TfrmEditStvorka(QWidget* parent) : ProfileEditor(QStringLiteral("frmEditStvorka"), parent)
{
    addNameAndSizes(kSashTerm);
    addPartsAndScrews();
    addAllowances();
    // Any stored type but 2 is an inner sash.
    gbType = addGroup("gbType", termCaption(266), "ID_SHTAPIK");
    // Inner (1) is checked by default; outer stores 2.
    rbInner = addRadio(gbType, "rbInner", termCaption(267), 1, true);
    rbOuter = addRadio(gbType, "rbOuter", termCaption(268), 2);
    addPrices();
    // Only the common profile checks run, because this editor adds no checked fields.
    setProfileChecks(kSashTerm, {});
}

EditorForm::ListTarget TfrmEditStvorka::listTarget() const
{
    TfrmMain* main = app::windows().frmMain;
    return frameTarget(app::windows().DataMod->MaterialStvorka, main ? main->FrameStvorka1 : nullptr, true);
}

QString TfrmEditStvorka::insertStatement() const
{
    return QStringLiteral("insert into MATERIAL values (") + sqlNewKey() + QStringLiteral(",3,0,") + referenceValues()
        + QStringLiteral(",0,") + sqlChoice(gbType) + QStringLiteral(",0,") + sqlValue(eNAME) + QStringLiteral(",")
        + sqlValue(eA) + QStringLiteral(",") + sqlValue(eB) + QStringLiteral(",0,") + allowanceValues()
        + QStringLiteral(",0") + insertTail();
}

QString TfrmEditStvorka::updateStatement(qint64 key) const
{
    return QStringLiteral("update MATERIAL set ") + referenceAssignments() + assign("ID_SHTAPIK", sqlChoice(gbType))
        + assign("NAME_MAT", sqlValue(eNAME)) + assign("R3", sqlValue(eA)) + assign("R4", sqlValue(eB))
        + allowanceAssignments() + updateTail(key);
}
