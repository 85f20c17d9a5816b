/*
 * Builds the form shared by both fill editors, in form order: name, glazing-bead reference,
 * prices, currency group, compatibility id. The constructor then sets the caption term and the
 * order of checks.
 */
#include "editors/FillEditor.h"

namespace {
constexpr int kGlazingBead = 6;
constexpr int kGlazingBeadTerm = 21;
} // namespace

FillEditor::FillEditor(const Names& names, QWidget* parent)
    : EditorForm(QLatin1String(names.objectName), QLatin1String(names.prompt), parent)
{
    eNAME = addField(Label1, {"eNAME", "Label1", names.nameLabelTerm, Kind::Name, "NAME_MAT", Unit::None, 70});
    eSHTAPIK = addReference(beadLabel, beadPicker,
                            {"eSHTAPIK", names.beadLabel, kGlazingBeadTerm, Kind::Reference, "ID_SHTAPIK"},
                            {names.beadPicker, kGlazingBead, kGlazingBeadTerm, "NAME_SHTAPIK", names.f2OpensPicker});
    eSEBEST = addField(Label17, {"eSEBEST", "Label17", 33, Kind::Decimal, "SEBEST"});
    eSTOIM = addField(Label16, {"eSTOIM", "Label16", 34, Kind::Decimal, "STOIM"});
    addCurrency();
    eID_SOVMEST = addField(lbID_SOVMEST, {"eID_SOVMEST", "lbID_SOVMEST", 264, Kind::Whole, "ID_SOVMEST"});
    setCaptionTerm(names.nameMessageTerm);
    // Checks run in this order and the last failing one is shown. So an empty name outranks every
    // other message, and a missing bead outranks the prices and the compatibility id.
    setChecks({{eID_SOVMEST, 264}, {eSTOIM, 34}, {eSEBEST, 33}, {eSHTAPIK, kGlazingBeadTerm},
               {eNAME, names.nameMessageTerm}});
}
