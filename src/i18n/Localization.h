#pragma once
// Switching the language while the program runs, and the texts that are the
// same for every window: the language items and captions of the main menu
// and the grid's own texts. Windows find their menu items by object name, so
// nothing here knows a window class.
//
// A switch stores the language index and then announces it; each window that
// shows dictionary texts listens and re-applies its own while it is open
// (the main window first: it was created first), and every window reads the
// dictionary again when it is next shown.

#include <QObject>
#include <QString>

#include <span>

class QWidget;

namespace i18n {

// An item of the Language menu: object name, its fixed caption and the slot it selects.
struct LanguageItem {
    const char* name;
    const char* caption;
    int language;
};
// In menu order.
std::span<const LanguageItem> languageItems();

// A main menu item (an action or a submenu's action) and the term of its caption.
struct MenuCaption {
    const char* item;
    int term;
};
std::span<const MenuCaption> menuCaptions();

// Checks the current language's item (an index without an item checks and
// unchecks nothing) and sets every caption of the table, on the actions of
// the window found by object name.
void localization_menu(QWidget& window);

// The grid's own texts. Our grid shows one of them: the text of an empty list.
void Localization_cxGrid();
QString emptyListText();

class LanguageSwitch : public QObject {
    Q_OBJECT
public:
    // Stores the language index and announces the change.
    void switchTo(int language);

signals:
    void languageChanged();
};

LanguageSwitch& languageSwitch();

} // namespace i18n
