// Added terms of this area; see i18n/AddedTerms.h for the numbering.

#include "i18n/AddedTerms.h"

#include <array>

namespace i18n::data {
namespace {

// The area's terms in number order: {term, en, ru, bg, tr, de, uk, sv, nl, fr}.
constexpr std::array kRows{
    AddedTerm{440,
              "No catalog could be opened, so a demo catalog was created for you:\n%1",
              "Не удалось открыть ни один каталог, поэтому для вас создан демонстрационный каталог:\n%1",
              "Не може да бъде отворен нито един каталог, затова за вас е създаден демонстрационен каталог:\n%1",
              "Hiçbir katalog açılamadı, bu yüzden sizin için bir tanıtım kataloğu oluşturuldu:\n%1",
              "Es konnte kein Katalog geöffnet werden, daher wurde ein Demokatalog für Sie angelegt:\n%1",
              "Не вдалося відкрити жоден каталог, тому для вас створено демонстраційний каталог:\n%1",
              "Ingen katalog kunde öppnas, så en demokatalog har skapats åt dig:\n%1",
              "Er kon geen catalogus worden geopend, daarom is er een democatalogus voor u aangemaakt:\n%1",
              "Aucun catalogue n'a pu être ouvert ; un catalogue de démonstration a donc été créé pour vous :\n%1"},
};

} // namespace

const std::span<const AddedTerm> kAddedInstall{kRows};

} // namespace i18n::data
