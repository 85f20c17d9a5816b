#pragma once
// Going to a material: its category's view in front, the material's row
// focused, as if the user had chosen the category and walked to the row.

#include <QtGlobal>

class TfrmMain;

namespace finding {

// The current code whose view lists materials of the category; 0 for the
// categories no view shows.
int viewCode(int category);

// Shows the material in its category's list. False (nothing changed) when it
// is gone or no list shows it.
bool goToMaterial(TfrmMain& main, qint64 key);

// Shows the console positions.
void goToConsole(TfrmMain& main);

} // namespace finding
