#pragma once
// A top-level window placed by its outer frame: position and size with the
// title bar and borders, as the settings file keeps them. Qt moves a window by
// its frame but sizes its client area, and the width of the borders is known
// only once the window system has decorated the shown window; until then the
// client is given the whole size, and it is fitted when the borders appear.

#include <QRect>

class QWidget;

namespace app {

// The frame of the window's current placement.
QRect framePlacement(const QWidget& window);

// Places the window so that its frame covers the rectangle.
void placeByFrame(QWidget& window, const QRect& frame);

// The window's frame is never smaller than this (its client then by the borders less).
void setMinimumFrameSize(QWidget& window, const QSize& size);

} // namespace app
