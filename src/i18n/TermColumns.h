#pragma once
// The texts compiled into the program, one column per language slot. Only
// the term dictionary reads them; everyone else asks i18n::term().

#include "i18n/Terms.h"

#include <array>
#include <span>

namespace i18n::data {

// All texts of one language, in term order (UTF-8). Each column is built with
// std::to_array, so a column with a missing or extra entry does not compile.
using Column = std::array<const char*, kTermCount>;

extern const Column kEnglish;   // slot 1
extern const Column kRussian;   // slot 2
extern const Column kBulgarian; // slot 3
extern const Column kTurkish;   // slot 4
extern const Column kGerman;    // slot 5
extern const Column kUkrainian; // slot 7
extern const Column kSwedish;   // slot 8
extern const Column kDutch;     // slot 10
extern const Column kFrench;    // slot 11

// The spare slots 6 and 9 are empty but for a few cells.
struct SpareCell {
    int term;
    const char* text;
};
extern const std::span<const SpareCell> kSpareSlot6;
extern const std::span<const SpareCell> kSpareSlot9;
// From this term on, slot 9 repeats the Russian texts.
inline constexpr int kSpareSlot9RussianFrom = 266;

} // namespace i18n::data
