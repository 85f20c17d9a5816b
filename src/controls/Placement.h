#pragma once
// Where the small windows come up.

class QWidget;

// Sizes the window to its contents and centres it on its screen.
void centreOnScreen(QWidget& window);
