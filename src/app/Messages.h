#pragma once
// The one way the program tells the user a single message: the message window.

#include <QString>

namespace app {

// Puts the text into the message window and shows it modally.
void showMessage(const QString& text);

} // namespace app
