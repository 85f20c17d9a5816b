/*
 * Sizes a small window to its contents, then centres it on its screen.
 */
#include "controls/Placement.h"

#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget& window)
{
    // Sizing comes first so rect() gives the final size when centring.
    window.adjustSize();
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}
