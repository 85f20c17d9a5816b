#pragma once
// Where the program finds what is installed with it, and the per-user working
// folder of a desktop start.

#include <QString>

namespace app {

// The folder with the catalog schema and demo, the catalog script and the
// manual: <prefix>/share/materials beside an installed program, else the
// source tree the program was built from. Empty when neither exists.
QString dataFolder();

// The working folder of a start from the desktop menu, under the user's data
// folder (e.g. ~/.local/share/materials); created when missing. Empty when it
// cannot be created.
QString userFolder();

// Makes the demo catalog FILE with the installed catalog script. On failure
// the problem says why (the script's own words).
bool createDemoCatalog(const QString& file, QString* problem);

} // namespace app
