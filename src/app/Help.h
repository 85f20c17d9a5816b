#pragma once
// Opening the user manual and the product web site in the user's browser.
// When nothing can be opened the user is told, in one message, which file or
// address the program tried (or where the manual should be).

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace app {

// Folders looked in for the manual, in order: the installed data folder
// (<prefix>/share/materials/manual beside the program's bin folder), the
// working folder's manual folder, and the source tree's (for runs from a
// build folder).
QStringList manualFolders();

// The manual of the current language: term 246 with ".html" for ".chm"; a
// language without its own manual reads the English one. Empty when no
// folder holds either.
QString manualPath();

// Help > User manual (F1).
void openManual();
// A web page or file address; false (and the user told) when it did not open.
bool openAddress(const QUrl& address);

// How addresses are opened: the desktop's browser; tests replace it.
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpener(UrlOpener opener);

} // namespace app
