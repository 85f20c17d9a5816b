/*
 * Keeps two fixed tables, the Language menu items and the main menu captions, and applies them to
 * the actions of whatever window is passed, looking each action up by object name. Caches the
 * grid's empty-list text in a function-local string. A language switch first stores the index in
 * the program state, then rebuilds that cached text, then emits languageChanged, so listeners
 * calling term() already read the new language.
 */
#include "i18n/Localization.h"

#include "app/ProgramState.h"
#include "i18n/Terms.h"

#include <QAction>
#include <QWidget>

#include <array>

namespace i18n {
namespace {

// Each entry pairs an action name with the slot it selects. Slots 6 and 9 have no item, so those
// indexes check nothing.
constexpr std::array<LanguageItem, 9> kLanguageItems = {{
    {"Bulgarian1", "Bulgarian", 3},
    {"Dutch1", "Dutch", 10},
    {"English1", "English", 1},
    {"French1", "French", 11},
    {"German1", "German", 5},
    {"Russian1", "Russian", 2},
    {"Swedish1", "Swedish", 8},
    {"Turkish1", "Turkish", 4},
    {"Ukrainian1", "Ukrainian", 7},
}};

// Of the three hidden glass items only Steklo1 is captioned.
constexpr std::array<MenuCaption, 35> kMenuCaptions = {{
    {"Materials1", 0},  {"Rama1", 1},        {"Impost1", 2},     {"Stvorka1", 3},     {"Usilitel1", 4},
    {"Uplotnenie1", 5}, {"Kapelnic1", 6},    {"Shurup1", 7},     {"Ruchka1", 8},      {"Zamok1", 9},
    {"Podokon1", 233},  {"Otliv1", 234},     {"MP1", 10},        {"MKVA1", 11},       {"KG1", 12},
    {"SHT1", 13},       {"Furnitura1", 14},  {"Petli1", 15},     {"Setka1", 16},      {"PRZAP1", 17},
    {"Steklopaket1", 18}, {"Steklo1", 19},   {"PLZAP1", 20},     {"Shtapik1", 21},    {"Porog1", 22},
    {"Posicia1", 107},  {"Console1", 23},    {"Zatrati1", 253},  {"Options1", 35},    {"Settings1", 114},
    {"Language1", 70},  {"Help1", 29},       {"Manual1", 30},    {"www1", 31},        {"About1", 32},
}};

// Null until the grid texts were first applied.
QString& appliedEmptyText()
{
    // A null string means the text was never applied. Any later call to Localization_cxGrid
    // overwrites it.
    static QString text;
    return text;
}

} // namespace

std::span<const LanguageItem> languageItems() { return kLanguageItems; }

std::span<const MenuCaption> menuCaptions() { return kMenuCaptions; }

void localization_menu(QWidget& window)
{
    const int language = prog::state().language;
    for (const LanguageItem& item : kLanguageItems) {
        if (item.language != language)
            continue;
        if (auto* action = window.findChild<QAction*>(QLatin1String(item.name)))
            action->setChecked(true); // the radio group unchecks the others
    }
    for (const MenuCaption& caption : kMenuCaptions) {
        // A caption whose action is absent from this window is skipped, so one table serves any
        // window that carries all or part of the menu.
        if (auto* action = window.findChild<QAction*>(QLatin1String(caption.item)))
            action->setText(term(caption.term));
    }
}

void Localization_cxGrid() { appliedEmptyText() = term(227).trimmed(); }

QString emptyListText()
{
    // The first caller fills the text on demand from term 227 in the current language.
    if (appliedEmptyText().isNull())
        Localization_cxGrid();
    return appliedEmptyText();
}

void LanguageSwitch::switchTo(int language)
{
    prog::state().language = std::uint8_t(language);
    // This must follow the store above, because term() with one argument reads the language from
    // the program state.
    Localization_cxGrid();
    emit languageChanged();
}

LanguageSwitch& languageSwitch()
{
    // One switch for the whole program, created on the first call.
    static LanguageSwitch instance;
    return instance;
}

} // namespace i18n
