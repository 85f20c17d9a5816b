#pragma once
// The term dictionary: 272 numbered texts in eleven language slots.

#include <QString>

namespace i18n {

inline constexpr int kTermCount = 272;
inline constexpr int kSlotCount = 11;

// Fills every slot; called once at start-up before any text is looked up.
void zapolnenie_dimension();

// Term n in the current language (the language index of the program state).
// A language index outside 1..11 reads the brand's default language.
QString term(int n);

// Term n in the given slot (1..11), with the same fallback.
QString term(int n, int language);

} // namespace i18n
