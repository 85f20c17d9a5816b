// The spare language slots 6 and 9: no menu item selects them, and they hold
// only these cells (every other cell is empty). Slot 9 also repeats the
// Russian texts from kSpareSlot9RussianFrom on.

#include "i18n/TermColumns.h"

namespace i18n::data {
namespace {

constexpr SpareCell kSlot6[] = {
    {36, "English"},
    {37, "Bulgarian"},
    {51, "OK"},
    {148, "mm"},
    {229, "http://www.tarvenix.example"},
    {230, "Ilya Verest"},
    {245, "\""},
    {246, "Manual_en.chm"},
    {261, "Manual_arch_en.chm"},
    {265, "http://www.window-partner.example"},
};

constexpr SpareCell kSlot9[] = {
    {36, "English"},
    {37, "Bulgarian"},
    {51, "OK"},
    {148, "mm"},
    {228, "http://www.tarvenix.example"},
    {229, "http://www.tarvenix.example"},
    {230, "Ilya Verest"},
    {245, "\""},
    {246, "Manual_en.chm"},
    {261, "Manual_arch_en.chm"},
    {265, "http://www.okna-partner.example"},
};

} // namespace

const std::span<const SpareCell> kSpareSlot6 = kSlot6;
const std::span<const SpareCell> kSpareSlot9 = kSlot9;

} // namespace i18n::data
