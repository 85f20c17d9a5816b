// Added terms of this area; see i18n/AddedTerms.h for the numbering.

#include "i18n/AddedTerms.h"

#include <array>

namespace i18n::data {
namespace {

// The area's terms in number order: {term, en, ru, bg, tr, de, uk, sv, nl, fr}.
constexpr std::array<AddedTerm, 12> kRows{{
    {380, "Where used", "Где используется", "Къде се използва", "Kullanıldığı yerler", "Verwendungsnachweis",
     "Де використовується", "Var används", "Waar gebruikt", "Utilisations"},
    {381, "Find in the catalog", "Поиск по каталогу", "Търсене в каталога", "Katalogda ara", "Im Katalog suchen",
     "Пошук у каталозі", "Sök i katalogen", "Zoeken in de catalogus", "Rechercher dans le catalogue"},
    {382, "%1 of %2", "%1 из %2", "%1 от %2", "%1 / %2", "%1 von %2", "%1 з %2", "%1 av %2", "%1 van %2", "%1 sur %2"},
    {383, "Rows: %1", "Строк: %1", "Редове: %1", "Satır: %1", "Zeilen: %1", "Рядків: %1", "Rader: %1", "Rijen: %1",
     "Lignes : %1"},
    {384, "and %1 more", "и ещё %1", "и още %1", "ve %1 tane daha", "und %1 weitere", "і ще %1", "och %1 till",
     "en nog %1", "et %1 de plus"},
    {385, "Catalog: %1 on server %2", "Каталог: %1 на сервере %2", "Каталог: %1 на сървър %2", "Katalog: %1, sunucu %2",
     "Katalog: %1 auf Server %2", "Каталог: %1 на сервері %2", "Katalog: %1 på servern %2", "Catalogus: %1 op server %2",
     "Catalogue : %1 sur le serveur %2"},
    {386, "Catalog: %1 (local file)", "Каталог: %1 (локальный файл)", "Каталог: %1 (локален файл)",
     "Katalog: %1 (yerel dosya)", "Katalog: %1 (lokale Datei)", "Каталог: %1 (локальний файл)", "Katalog: %1 (lokal fil)",
     "Catalogus: %1 (lokaal bestand)", "Catalogue : %1 (fichier local)"},
    {387, "Used as", "Используется как", "Използва се като", "Kullanım şekli", "Verwendet als", "Використовується як",
     "Används som", "Gebruikt als", "Utilisé comme"},
    {388, "Go to", "Перейти", "Отиди", "Git", "Gehe zu", "Перейти", "Gå till", "Ga naar", "Aller à"},
    {389, "Filter (Esc clears)", "Фильтр (Esc — сбросить)", "Филтър (Esc — изчистване)", "Filtre (Esc temizler)",
     "Filter (Esc löscht)", "Фільтр (Esc — скинути)", "Filter (Esc rensar)", "Filter (Esc wist)", "Filtre (Échap efface)"},
    {390, "Part of a name", "Часть названия", "Част от името", "Adın bir kısmı", "Teil eines Namens", "Частина назви",
     "Del av ett namn", "Deel van een naam", "Partie d'un nom"},
    {391, "Where used: %1", "Где используется: %1", "Къде се използва: %1", "Kullanıldığı yerler: %1",
     "Verwendungsnachweis: %1", "Де використовується: %1", "Var används: %1", "Waar gebruikt: %1", "Utilisations : %1"},
}};

} // namespace

// Spans the twelve rows 380 to 391, leaving the rest of the 380-439 block free. Each row is stored
// in the hash by its number, and term() looks it up only when the number is 272 or more. For
// example, term(382, 9) returns the Russian "%1 из %2", because slot 9 takes the ru column. A
// number inside the block that has no row, such as 392, returns the empty QString.
const std::span<const AddedTerm> kAddedFinding{kRows};

} // namespace i18n::data
