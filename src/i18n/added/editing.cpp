// Added terms of this area; see i18n/AddedTerms.h for the numbering.

#include "i18n/AddedTerms.h"

#include <array>

namespace i18n::data {
namespace {

// The area's terms in number order: {term, en, ru, bg, tr, de, uk, sv, nl, fr}.
// 300-302 follow a request for a number that its column cannot hold.
constexpr std::array<AddedTerm, 3> kRows{{
    {300, "(from %1 to %2)", "(от %1 до %2)", "(от %1 до %2)", "(%1 ile %2 arası)", "(von %1 bis %2)",
     "(від %1 до %2)", "(från %1 till %2)", "(van %1 tot %2)", "(de %1 à %2)"},
    {301, "(decimal places: at most %1)", "(знаков после запятой: не более %1)",
     "(знаци след десетичния знак: най-много %1)", "(ondalık basamak: en fazla %1)",
     "(Nachkommastellen: höchstens %1)", "(знаків після коми: не більше %1)", "(decimaler: högst %1)",
     "(decimalen: hoogstens %1)", "(décimales : au plus %1)"},
    {302, "(digits before the decimal point: at most %1)", "(цифр до запятой: не более %1)",
     "(цифри преди десетичния знак: най-много %1)", "(ondalık ayırıcıdan önceki basamak: en fazla %1)",
     "(Stellen vor dem Komma: höchstens %1)", "(цифр до коми: не більше %1)",
     "(siffror före decimaltecknet: högst %1)", "(cijfers vóór het decimaalteken: hoogstens %1)",
     "(chiffres avant la virgule : au plus %1)"},
}};

} // namespace

const std::span<const AddedTerm> kAddedEditing{kRows};

} // namespace i18n::data
