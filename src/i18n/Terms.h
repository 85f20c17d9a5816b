#pragma once
// The term dictionary: 272 numbered texts in eleven language slots
// (1 English, 2 Russian, 3 Bulgarian, 4 Turkish, 5 German, 7 Ukrainian,
// 8 Swedish, 10 Dutch, 11 French; 6 and 9 are spare and mostly empty).

#include <QString>

namespace i18n {

inline constexpr int kTermCount = 272;
inline constexpr int kSlotCount = 11;

// Fills every slot; called once at start-up before any text is looked up.
void zapolnenie_dimension();

// Term n in the current language (the language index of the program state).
// A language index outside 1..11 reads the brand's default language; a term
// number that is neither in 0..271 nor an added term (i18n/AddedTerms.h)
// gives the empty text.
QString term(int n);

// Term n in the given slot (1..11), with the same fallbacks.
QString term(int n, int language);

} // namespace i18n
