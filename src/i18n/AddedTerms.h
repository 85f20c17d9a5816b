#pragma once
// Terms the program has beyond the original dictionary (numbers 272 and up),
// for its own features. Each row carries one meaning in all nine languages,
// so a new text cannot be added for one language and forgotten in another.
// The spare slots 6 and 9 read the English and Russian texts of these terms.

#include <span>

namespace i18n::data {

struct AddedTerm {
    int term;
    // English, Russian, Bulgarian, Turkish, German, Ukrainian, Swedish, Dutch, French.
    const char* en;
    const char* ru;
    const char* bg;
    const char* tr;
    const char* de;
    const char* uk;
    const char* sv;
    const char* nl;
    const char* fr;
};

// One table per feature area, each with its own block of numbers, so areas
// grow without renumbering one another:
//   272-299 program windows, manual       (added/windows.cpp)
//   300-319 editing and checks            (added/editing.cpp)
//   320-349 shared catalog                (added/concurrency.cpp)
//   350-379 connection and faults         (added/faults.cpp)
//   380-439 finding things                (added/finding.cpp)
//   440-459 installation, command line    (added/install.cpp)
//   460-469 additional materials          (added/hardware.cpp)
//   470-479 fittings and opening ranges   (added/fittings.cpp)
extern const std::span<const AddedTerm> kAddedWindows;
extern const std::span<const AddedTerm> kAddedEditing;
extern const std::span<const AddedTerm> kAddedConcurrency;
extern const std::span<const AddedTerm> kAddedFaults;
extern const std::span<const AddedTerm> kAddedFinding;
extern const std::span<const AddedTerm> kAddedInstall;
extern const std::span<const AddedTerm> kAddedHardware;
extern const std::span<const AddedTerm> kAddedFittings;

// Every area's table, for those who read them all.
std::span<const std::span<const AddedTerm>> addedAreas();

} // namespace i18n::data
