#include "i18n/Terms.h"

#include "app/ProgramState.h"
#include "i18n/AddedTerms.h"
#include "i18n/TermColumns.h"

#include <QHash>

#include <array>

namespace i18n {

std::span<const std::span<const data::AddedTerm>> data::addedAreas()
{
    static const std::span<const AddedTerm> areas[] = {kAddedWindows, kAddedEditing, kAddedConcurrency, kAddedFaults,
                                                       kAddedFinding, kAddedInstall, kAddedHardware, kAddedFittings};
    return areas;
}

namespace {

using Slot = std::array<QString, kTermCount>;
using Table = std::array<Slot, kSlotCount>;

// The full columns by language index; the spare slots 6 and 9 have none.
constexpr std::array<const data::Column*, kSlotCount> kColumns = {
    &data::kEnglish, &data::kRussian, &data::kBulgarian, &data::kTurkish, &data::kGerman, nullptr,
    &data::kUkrainian, &data::kSwedish, nullptr, &data::kDutch, &data::kFrench,
};

const char* spareText(std::span<const data::SpareCell> cells, int term)
{
    for (const data::SpareCell& cell : cells) {
        if (cell.term == term)
            return cell.text;
    }
    return "";
}

const char* sourceText(int language, int term)
{
    if (const data::Column* column = kColumns[language - 1])
        return (*column)[term];
    if (language == 9 && term >= data::kSpareSlot9RussianFrom)
        return data::kRussian[term];
    return spareText(language == 6 ? data::kSpareSlot6 : data::kSpareSlot9, term);
}

// Every cell is set exactly once, term by term and slot by slot.
Table build()
{
    Table table;
    for (int term = 0; term < kTermCount; ++term) {
        for (int language = 1; language <= kSlotCount; ++language)
            table[language - 1][term] = QString::fromUtf8(sourceText(language, term));
    }
    return table;
}

// Built on first use, so a text asked for before start-up filled the table
// is still right; afterwards the table is read-only.
const Table& table()
{
    static const Table filled = build();
    return filled;
}

using AddedSlots = std::array<QString, kSlotCount>;

// The added terms by number, each with its text for every slot; the spare
// slots 6 and 9 read English and Russian.
QHash<int, AddedSlots> buildAdded()
{
    QHash<int, AddedSlots> added;
    for (std::span<const data::AddedTerm> area : data::addedAreas()) {
        for (const data::AddedTerm& row : area) {
            const char* texts[kSlotCount] = {row.en, row.ru, row.bg, row.tr, row.de,
                                             row.en, row.uk, row.sv, row.ru, row.nl, row.fr};
            AddedSlots& cells = added[row.term];
            for (int slot = 0; slot < kSlotCount; ++slot)
                cells[slot] = QString::fromUtf8(texts[slot]);
        }
    }
    return added;
}

const QHash<int, AddedSlots>& addedTable()
{
    static const QHash<int, AddedSlots> filled = buildAdded();
    return filled;
}

// The language a fresh start of this brand comes up in.
int brandLanguage()
{
    return prog::kBrand == 1 ? 2 : 1;
}

} // namespace

void zapolnenie_dimension()
{
    table();
    addedTable();
}

QString term(int n)
{
    return term(n, prog::state().language);
}

QString term(int n, int language)
{
    if (n < 0)
        return {};
    // The language index comes from the settings file unchecked; a value
    // without a slot reads the brand's own language instead.
    if (language < 1 || language > kSlotCount)
        language = brandLanguage();
    if (n < kTermCount)
        return table()[language - 1][n];
    const auto added = addedTable().constFind(n);
    return added == addedTable().constEnd() ? QString() : (*added)[language - 1];
}

} // namespace i18n
