// Added terms of this area; see i18n/AddedTerms.h for the numbering.

#include "i18n/AddedTerms.h"

#include <array>

namespace i18n::data {
namespace {

// The area's terms in number order: {term, en, ru, bg, tr, de, uk, sv, nl, fr}.
constexpr std::array<AddedTerm, 0> kRows{};

} // namespace

const std::span<const AddedTerm> kAddedWindows{kRows};

} // namespace i18n::data
