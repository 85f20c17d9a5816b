/*
 * Builds the rows that the frame, mullion and sash editors share, plus the SQL pieces their
 * statements share. A member calls the four add methods in form order and places its own fields
 * between those calls. It then calls setProfileChecks with its own boxes. The fields the add calls
 * create are the ones the check list and the value and assignment pieces read, so those pieces are
 * only usable after every add call has run.
 */
#include "editors/ProfileEditor.h"

ProfileEditor::ProfileEditor(const QString& objectName, QWidget* parent)
    : EditorForm(objectName, QStringLiteral("Label14"), parent)
{
    // EditorForm builds the prompt label from the name passed to it above; storing it here lets
    // the form reach it as Label14.
    Label14 = promptLabel();
}

void ProfileEditor::addNameAndSizes(int nameTerm)
{
    setCaptionTerm(nameTerm);
    // Each term given here must be the same one that setProfileChecks gives for the same box
    // (nameTerm, 38 and 39), so a change in one place needs the same change in the other.
    eNAME = addField(Label1, {"eNAME", "Label1", nameTerm, Kind::Name, "NAME_MAT", Unit::None, 70});
    eA = addField(Label2, {"eA", "Label2", 38, Kind::Whole, "R3", Unit::Length});
    eB = addField(Label3, {"eB", "Label3", 39, Kind::Whole, "R4", Unit::Length});
}

void ProfileEditor::addPartsAndScrews()
{
    // Each reference is an id box for its column (ID_USILITEL here) together with a speed button.
    // The button's own record ends in the column the chosen name is read from (NAME_USILITEL).
    eUSILITEL = addReference(Label4, FtSpeedButton3, {"eUSILITEL", "Label4", 4, Kind::Reference, "ID_USILITEL"},
                             {"FtSpeedButton3", 4, 4, "NAME_USILITEL"});
    eUP_PR = addReference(Label5, FtSpeedButton4, {"eUP_PR", "Label5", 41, Kind::Reference, "ID_UP_PR"},
                          {"FtSpeedButton4", 5, 5, "NAME_UP_PR"});
    eUP_ST = addReference(Label6, FtSpeedButton5, {"eUP_ST", "Label6", 42, Kind::Reference, "ID_UP_ST"},
                          {"FtSpeedButton5", 5, 5, "NAME_UP_ST"});
    eSHURUP = addReference(Label7, FtSpeedButton6, {"eSHURUP", "Label7", 7, Kind::Reference, "ID_SHURUP"},
                           {"FtSpeedButton6", 17, 7, "NAME_SHURUP"});
    // The distance between screws is a whole number in length units, kept in KOL_SHR_PM.
    eKOL_SHUR = addField(Label8, {"eKOL_SHUR", "Label8", 43, Kind::Whole, "KOL_SHR_PM", Unit::Length});
}

void ProfileEditor::addAllowances()
{
    // The allowances take decimals, while sizes a and b above only take whole numbers.
    ePS = addField(Label10, {"ePS", "Label10", 44, Kind::Decimal, "PS", Unit::Length});
    ePP = addField(Label11, {"ePP", "Label11", 45, Kind::Decimal, "PP", Unit::Length});
    ePPU = addField(Label12, {"ePPU", "Label12", 46, Kind::Decimal, "PPU", Unit::Length});
    eVYVIS = addField(Label13, {"eVYVIS", "Label13", 47, Kind::Decimal, "VYVIS", Unit::Length});
}

void ProfileEditor::addPrices()
{
    // The prices have no unit. The compatibility id is a whole number and shares term 264 with its
    // check.
    eSEBEST = addField(Label17, {"eSEBEST", "Label17", 33, Kind::Decimal, "SEBEST"});
    eSTOIM = addField(Label16, {"eSTOIM", "Label16", 34, Kind::Decimal, "STOIM"});
    eID_SOVMEST = addField(lbID_SOVMEST, {"eID_SOVMEST", "lbID_SOVMEST", 264, Kind::Whole, "ID_SOVMEST"});
    addCurrency();
}

void ProfileEditor::setProfileChecks(int nameTerm, const Extras& extras)
{
    // The list runs from the bottom row of the form up to the name. Each optional box goes in at
    // the point its row holds on the form. For example, a member with only size c gets ...
    // eUSILITEL, size c (40), eB, eA, eNAME.
    QList<Check> checks = {{eID_SOVMEST, 264}, {eSTOIM, 34}, {eSEBEST, 33}};
    if (extras.thresholdAllowance)
        checks.append({extras.thresholdAllowance, 48, Unit::Length});
    checks.append({{eVYVIS, 47, Unit::Length}, {ePPU, 46, Unit::Length}, {ePP, 45, Unit::Length}, {ePS, 44, Unit::Length}});
    if (extras.dripCap)
        checks.append({extras.dripCap, 6});
    checks.append({{eKOL_SHUR, 43, Unit::Length}, {eSHURUP, 7}, {eUP_ST, 42}, {eUP_PR, 41}, {eUSILITEL, 4}});
    // Size c's message carries no unit, though its label does.
    if (extras.sizeC)
        checks.append({extras.sizeC, 40});
    // The name comes last and uses the caller's term, the same one addNameAndSizes received.
    checks.append({{eB, 39, Unit::Length}, {eA, 38, Unit::Length}, {eNAME, nameTerm}});
    setChecks(checks);
}

QString ProfileEditor::referenceValues() const
{
    // Commas go only between the values and there is none at either end, so the member's insert
    // statement supplies the separators on both sides.
    return sqlValue(eUSILITEL) + QLatin1Char(',') + sqlValue(eUP_PR) + QLatin1Char(',') + sqlValue(eUP_ST)
        + QLatin1Char(',') + sqlValue(eSHURUP);
}

QString ProfileEditor::referenceAssignments() const
{
    // Per the header, the result ends in a comma, so the member's update statement goes straight
    // on to its next column.
    return assign("ID_USILITEL", sqlValue(eUSILITEL)) + assign("ID_UP_PR", sqlValue(eUP_PR))
        + assign("ID_UP_ST", sqlValue(eUP_ST)) + assign("ID_SHURUP", sqlValue(eSHURUP));
}

QString ProfileEditor::allowanceValues() const
{
    // eKOL_SHUR comes first even though its row sits with the parts. allowanceAssignments keeps
    // this same order.
    return sqlValue(eKOL_SHUR) + QLatin1Char(',') + sqlValue(ePS) + QLatin1Char(',') + sqlValue(ePP)
        + QLatin1Char(',') + sqlValue(ePPU) + QLatin1Char(',') + sqlValue(eVYVIS);
}

QString ProfileEditor::allowanceAssignments() const
{
    return assign("KOL_SHR_PM", sqlValue(eKOL_SHUR)) + assign("PS", sqlValue(ePS)) + assign("PP", sqlValue(ePP))
        + assign("PPU", sqlValue(ePPU)) + assign("VYVIS", sqlValue(eVYVIS));
}
