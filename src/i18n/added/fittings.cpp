// Added terms of this area; see i18n/AddedTerms.h for the numbering.

#include "i18n/AddedTerms.h"

#include <array>

namespace i18n::data {
namespace {

// The area's terms in number order: {term, en, ru, bg, tr, de, uk, sv, nl, fr}.
constexpr std::array<AddedTerm, 1> kRows{{
    // Follows a request for a size ("Please, enter  Height from"): the values the size may take.
    {470, "a whole number from %1 to %2", "целое число от %1 до %2", "цяло число от %1 до %2",
     "%1 ile %2 arasında bir tam sayı", "eine ganze Zahl von %1 bis %2", "ціле число від %1 до %2",
     "ett heltal från %1 till %2", "een geheel getal van %1 tot %2", "un nombre entier de %1 à %2"},
}};

} // namespace

const std::span<const AddedTerm> kAddedFittings{kRows};

} // namespace i18n::data
