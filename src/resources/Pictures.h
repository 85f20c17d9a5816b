#pragma once
// Pictures the program draws itself instead of shipping image files: the
// brand names and the welcome window's icons.

#include <QColor>
#include <QPixmap>

namespace pictures {

// The brand's name in its colour, 240 x 44.
QPixmap brandPicture(const QString& name, const QColor& colour);

// The welcome window's icons, 48 x 48.
QPixmap quickStartIcon(); // a play sign
QPixmap documentsIcon();  // a page with lines
QPixmap siteIcon();       // a globe

} // namespace pictures
