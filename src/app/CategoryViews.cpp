/*
 * Holds the table that ties each current code of the main window to its caption term, its column
 * captions, the frame that shows it and, for shared lists, the statement list and category.
 * categoryViews builds the table once on first use; categoryView searches it by code.
 * applyCaptions writes display labels onto DataSet members of TDataMod through member pointers.
 * Captions flagged with a unit are built by lengthCaption from the unit system in prog::state(),
 * so they change when the unit system changes.
 */
#include "app/CategoryViews.h"

#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "data/DataMod.h"
#include "frames/TFrameImpost.h"
#include "frames/TFrameOneGrid.h"
#include "frames/TFrameOtliv.h"
#include "frames/TFramePLZAP.h"
#include "frames/TFramePRZAP.h"
#include "frames/TFramePetli.h"
#include "frames/TFramePorog.h"
#include "frames/TFrameRama.h"
#include "frames/TFrameSetka.h"
#include "frames/TFrameStvorka.h"
#include "frames/TFrameUsilitel.h"
#include "frames/TFrameZATRATI.h"
#include "frames/TFrameZamok.h"
#include "i18n/Terms.h"

namespace app {

// Passed as the fourth field of a Caption to set `unit`, for example {&D::MaterialRama, "R3", 38,
// U}.
constexpr bool U = true; // the caption takes the unit suffix

namespace {

// Builds the five captions of the shared one-grid list. Only the name column takes the category's
// own term; for example, oneGridCaptions(10) captions NAME_MAT with term 10 and the rest with
// fixed terms.
std::vector<Caption> oneGridCaptions(int nameTerm)
{
    return {{&TDataMod::MaterialOneGrid, "NAME_MAT", nameTerm}, {&TDataMod::MaterialOneGrid, "SEBEST", 33},
            {&TDataMod::MaterialOneGrid, "STOIM", 34}, {&TDataMod::MaterialOneGrid, "name_valuta", 135},
            {&TDataMod::MaterialOneGrid, "ID_SOVMEST", 264}};
}

} // namespace

const std::vector<CategoryView>& categoryViews()
{
    // A function-local static, so the table is built once, on the first call, and every returned
    // reference stays valid for the rest of the program.
    static const std::vector<CategoryView> views = [] {
        using D = TDataMod;
        // Each entry gives the code, the caption term, the captions and a frame getter, plus an
        // optional statement list and category. Entries that omit the last two get null and 0,
        // meaning their frame's list has its own statement. The code and the caption term can
        // differ (code 11 uses term 15). The same field of a shared list, such as Material_Dop1
        // NAME_MAT, gets term 13 under code 2 and term 7 under code 11, so the captions applied
        // last decide what the label says.
        std::vector<CategoryView> v = {
            {1, 1,
             {{&D::MaterialRama, "NAME_MAT", 1}, {&D::MaterialRama, "name_valuta", 135},
              {&D::MaterialRama, "ID_SOVMEST", 264}, {&D::MaterialRama, "R3", 38, U}, {&D::MaterialRama, "R4", 39, U},
              {&D::MaterialRama, "KOL_SHR_PM", 43, U}, {&D::MaterialRama, "PS", 44, U}, {&D::MaterialRama, "PP", 45, U},
              {&D::MaterialRama, "PPU", 46, U}, {&D::MaterialRama, "VYVIS", 47, U},
              {&D::MaterialRama, "VYVIS_POROG", 48, U}, {&D::MaterialRama, "NAME_USILITEL", 4},
              {&D::MaterialRama, "NAME_UP_PR", 41}, {&D::MaterialRama, "NAME_UP_ST", 42},
              {&D::MaterialRama, "NAME_SHURUP", 7}, {&D::MaterialRama, "NAME_KAPELNIC", 6},
              {&D::MaterialRama, "SEBEST", 33}, {&D::MaterialRama, "STOIM", 34}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameRama1; }},
            {2, 2,
             {{&D::Material_Dop1, "NAME_MAT", 13}, {&D::Material_Dop1, "KOLVO", 63},
              {&D::Material_Dop2, "NAME_MAT", 7}, {&D::Material_Dop2, "KOLVO", 63},
              {&D::MaterialImpost, "NAME_MAT", 2}, {&D::MaterialImpost, "name_valuta", 135},
              {&D::MaterialImpost, "ID_SOVMEST", 264}, {&D::MaterialImpost, "R3", 38, U},
              {&D::MaterialImpost, "R4", 39, U}, {&D::MaterialImpost, "R5", 40, U},
              {&D::MaterialImpost, "KOL_SHR_PM", 43, U}, {&D::MaterialImpost, "PS", 44, U},
              {&D::MaterialImpost, "PP", 45, U}, {&D::MaterialImpost, "PPU", 46, U},
              {&D::MaterialImpost, "VYVIS", 47, U}, {&D::MaterialImpost, "NAME_USILITEL", 4},
              {&D::MaterialImpost, "NAME_UP_PR", 41}, {&D::MaterialImpost, "NAME_UP_ST", 42},
              {&D::MaterialImpost, "NAME_SHURUP", 7}, {&D::MaterialImpost, "SEBEST", 33},
              {&D::MaterialImpost, "STOIM", 34}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameImpost1; }},
            {3, 3,
             {{&D::MaterialStvorka, "NAME_MAT", 3}, {&D::MaterialStvorka, "name_valuta", 135},
              {&D::MaterialStvorka, "ID_SOVMEST", 264}, {&D::MaterialStvorka, "name_type_stv", 266},
              {&D::MaterialStvorka, "R3", 38, U}, {&D::MaterialStvorka, "R4", 39, U},
              {&D::MaterialStvorka, "KOL_SHR_PM", 43, U}, {&D::MaterialStvorka, "PS", 44, U},
              {&D::MaterialStvorka, "PP", 45, U}, {&D::MaterialStvorka, "PPU", 46, U},
              {&D::MaterialStvorka, "VYVIS", 47, U}, {&D::MaterialStvorka, "NAME_USILITEL", 4},
              {&D::MaterialStvorka, "NAME_UP_PR", 41}, {&D::MaterialStvorka, "NAME_UP_ST", 42},
              {&D::MaterialStvorka, "NAME_SHURUP", 7}, {&D::MaterialStvorka, "SEBEST", 33},
              {&D::MaterialStvorka, "STOIM", 34}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameStvorka1; }},
            {4, 4,
             {{&D::MaterialUsilitel, "NAME_MAT", 4}, {&D::MaterialUsilitel, "name_valuta", 135},
              {&D::MaterialUsilitel, "ID_SOVMEST", 264}, {&D::MaterialUsilitel, "PPU", 45, U},
              {&D::MaterialUsilitel, "SEBEST", 33}, {&D::MaterialUsilitel, "STOIM", 34}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameUsilitel1; }},
            {11, 15,
             {{&D::Material_Dop1, "NAME_MAT", 7}, {&D::Material_Dop1, "KOLVO", 63},
              {&D::MaterialPetli, "NAME_MAT", 15}, {&D::MaterialPetli, "SEBEST", 33}, {&D::MaterialPetli, "STOIM", 34},
              {&D::MaterialPetli, "name_valuta", 135}, {&D::MaterialPetli, "ID_SOVMEST", 264}},
             [](TfrmMain& m) -> ListFrame* { return m.FramePetli1; }},
            {12, 9,
             {{&D::Material_Dop1, "NAME_MAT", 13}, {&D::Material_Dop1, "KOLVO", 63},
              {&D::Material_Dop2, "NAME_MAT", 7}, {&D::Material_Dop2, "KOLVO", 63},
              {&D::Material_Dop3, "NAME_MAT", 14}, {&D::Material_Dop3, "KOLVO", 63},
              {&D::MaterialZamok, "NAME_MAT", 9}, {&D::MaterialZamok, "NAME_OTVET_LEVO", 65},
              {&D::MaterialZamok, "NAME_OTVET_PRAVO", 66}, {&D::MaterialZamok, "NAME_OTVET_SHT_LEVO", 67},
              {&D::MaterialZamok, "NAME_OTVET_SHT_PRAVO", 68}, {&D::MaterialZamok, "SEBEST", 33},
              {&D::MaterialZamok, "STOIM", 34}, {&D::MaterialZamok, "name_valuta", 135},
              {&D::MaterialZamok, "ID_SOVMEST", 264}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameZamok1; }},
            {15, 16,
             {{&D::Material_Dop1, "NAME_MAT", 13}, {&D::Material_Dop1, "KOLVO", 63},
              {&D::Material_Dop2, "NAME_MAT", 10}, {&D::Material_Dop2, "KOLVO", 63},
              {&D::Material_Dop3, "NAME_MAT", 11}, {&D::Material_Dop3, "KOLVO", 63},
              {&D::Material_Dop4, "NAME_MAT", 7}, {&D::Material_Dop4, "KOLVO", 63},
              {&D::Material_Dop5, "NAME_MAT", 15}, {&D::Material_Dop5, "KOLVO", 63},
              {&D::Material_Dop6, "NAME_MAT", 8}, {&D::Material_Dop6, "KOLVO", 63},
              {&D::MaterialSetka, "NAME_MAT", 16}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameSetka1; }},
            {18, 17,
             {{&D::MaterialPRZAP, "NAME_MAT", 17}, {&D::MaterialPRZAP, "NAME_SHTAPIK", 21},
              {&D::MaterialPRZAP, "SEBEST", 33}, {&D::MaterialPRZAP, "STOIM", 34},
              {&D::MaterialPRZAP, "name_valuta", 135}, {&D::MaterialPRZAP, "ID_SOVMEST", 264}},
             [](TfrmMain& m) -> ListFrame* { return m.FramePRZAP1; }},
            {19, 20,
             {{&D::MaterialPLZAP, "NAME_MAT", 20}, {&D::MaterialPLZAP, "NAME_SHTAPIK", 21},
              {&D::MaterialPLZAP, "SEBEST", 33}, {&D::MaterialPLZAP, "STOIM", 34},
              {&D::MaterialPLZAP, "name_valuta", 135}, {&D::MaterialPLZAP, "ID_SOVMEST", 264}},
             [](TfrmMain& m) -> ListFrame* { return m.FramePLZAP1; }},
            {22, 22,
             {{&D::MaterialPorog, "NAME_MAT", 22}, {&D::MaterialPorog, "SEBEST", 33}, {&D::MaterialPorog, "STOIM", 34},
              {&D::MaterialPorog, "NAME_UPLOTNENIE", 5}, {&D::MaterialPorog, "PP", 48, U},
              {&D::Material_Dop1, "NAME_MAT", 13}, {&D::Material_Dop1, "KOLVO", 63},
              {&D::Material_Dop2, "NAME_MAT", 7}, {&D::Material_Dop2, "KOLVO", 63},
              {&D::Material_Dop3, "NAME_MAT", 10}, {&D::Material_Dop3, "KOLVO", 63},
              {&D::MaterialPorog, "name_valuta", 135}, {&D::MaterialPorog, "ID_SOVMEST", 264}},
             [](TfrmMain& m) -> ListFrame* { return m.FramePorog1; }},
            {65, 253,
             {{&D::ZATRATI, "NAME_MAT", 253}, {&D::ZATRATI, "name_type_zat", 257},
              {&D::ZATRATI, "name_type_val", 256}, {&D::ZATRATI, "STOIM", 254}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameZATRATI1; }},
            {68, 234,
             {{&D::qrOtliv, "NAME_MAT", 234}, {&D::qrOtliv, "SEBEST", 33}, {&D::qrOtliv, "STOIM", 34},
              {&D::qrOtliv, "name_valuta", 135}, {&D::qrOtliv, "ID_SOVMEST", 264}, {&D::qrOtliv, "name_tip", 235}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameOtliv1; }, &D::qrOtliv, 27},
        };
        // The simple categories share one view and one list: code, caption term, category.
        const int simple[][3] = {{5, 5, 5},    {6, 21, 6},   {7, 10, 7},   {8, 11, 8},
                                 {9, 12, 9},   {10, 13, 10}, {14, 8, 14},  {16, 6, 16},
                                 {17, 7, 17},  {20, 19, 20}, {67, 233, 26}};
        // Appends one view per row after the hand-written entries. For example, {6, 21, 6} gives
        // code 6, caption term 21, NAME_MAT term 21, frame FrameOneGrid1, and MaterialOneGrid
        // selecting category 6. Code 67 selects category 26. All of these share FrameOneGrid1, so
        // a search of this vector by frame finds code 5 first.
        for (const auto& s : simple)
            v.push_back({s[0], s[1], oneGridCaptions(s[1]),
                         [](TfrmMain& m) -> ListFrame* { return m.FrameOneGrid1; }, &D::MaterialOneGrid, s[2]});
        return v;
    }();
    return views;
}

// A linear search. Each code appears once in the table, and the returned pointer points into the
// static vector, so it never dangles.
const CategoryView* categoryView(int code)
{
    for (const CategoryView& view : categoryViews()) {
        if (view.code == code)
            return &view;
    }
    return nullptr;
}

const std::vector<Caption>& fittingsCaptions()
{
    using D = TDataMod;
    // Mostly MaterialFurnitura fields, plus the NAME field of Proiz_Otkr. KOL_SHR_PM here is
    // captioned with term 63 and no unit suffix.
    static const std::vector<Caption> captions = {
        {&D::MaterialFurnitura, "NAME_MAT", 14}, {&D::MaterialFurnitura, "NAME_SHURUP", 7},
        {&D::MaterialFurnitura, "KOL_SHR_PM", 63}, {&D::MaterialFurnitura, "SEBEST", 33},
        {&D::MaterialFurnitura, "STOIM", 34}, {&D::MaterialFurnitura, "name_valuta", 135},
        {&D::MaterialFurnitura, "ID_SOVMEST", 264}, {&D::Proiz_Otkr, "NAME", 14}};
    return captions;
}

QString lengthCaption(int term)
{
    // For example, term 38 in millimetres gives term(38) + ", " + term(148). Any other unit value
    // gives a null string, and applyCaptions then leaves the label untouched.
    switch (prog::state().units) {
    case prog::kMillimetres:
        return i18n::term(term) + QStringLiteral(", ") + i18n::term(148);
    case prog::kInches:
        return i18n::term(term) + QStringLiteral(", ") + i18n::term(245);
    default:
        return QString();
    }
}

void applyCaptions(TDataMod& data, const std::vector<Caption>& captions)
{
    for (const Caption& caption : captions) {
        const QString text = caption.unit ? lengthCaption(caption.term) : i18n::term(caption.term);
        // The check is isNull, not isEmpty, so an empty but non-null text still overwrites the
        // label. `data.*(caption.list)` picks the DataSet pointer of this particular data module.
        if (!text.isNull())
            (data.*(caption.list))->setDisplayLabel(QLatin1String(caption.field), text);
    }
}

} // namespace app
