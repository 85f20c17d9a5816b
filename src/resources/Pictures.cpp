/*
 * Paints pictures at run time with QPainter instead of loading image files. brandPicture writes a
 * name in bold 22-point type, centred on a transparent 240 x 44 canvas. The three icons each start
 * from the transparent 48 x 48 canvas that blankIcon gives and share the navy ink and light-blue
 * face colours. Each call returns a new pixmap, and nothing is kept between calls.
 */
#include "resources/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace pictures {
namespace {

constexpr int kIcon = 48;
const QColor kInk(0, 0, 128);
const QColor kFace(166, 202, 240);

QPixmap blankIcon()
{
    QPixmap icon(kIcon, kIcon);
    icon.fill(Qt::transparent);
    return icon;
}

} // namespace

QPixmap brandPicture(const QString& name, const QColor& colour)
{
    QPixmap picture(240, 44);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Sans Serif"), 22, QFont::Bold);
    p.setFont(font);
    p.setPen(colour);
    // The text is not scaled to fit; drawText only centres it in the full 240 x 44 rectangle.
    p.drawText(picture.rect(), Qt::AlignCenter, name);
    return picture;
}

QPixmap quickStartIcon()
{
    QPixmap icon = blankIcon();
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2));
    p.setBrush(kFace);
    // With a 2-pixel pen, a circle spanning 3..45 keeps its stroke inside the 48-pixel icon.
    p.drawEllipse(QRectF(3, 3, 42, 42));
    QPainterPath play;
    // The triangle points right, with corners (19,14), (35,24) and (19,34), centred on row 24.
    play.moveTo(19, 14);
    play.lineTo(35, 24);
    play.lineTo(19, 34);
    play.closeSubpath();
    p.setBrush(kInk);
    p.drawPath(play);
    return icon;
}

QPixmap documentsIcon()
{
    QPixmap icon = blankIcon();
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(10, 4, 28, 40));
    p.setPen(QPen(kFace.darker(130), 2));
    // Draws four lines, at y = 13, 19, 25 and 31; the next step, 37, passes the limit of 35.
    for (int y = 13; y <= 35; y += 6)
        p.drawLine(15, y, 33, y);
    return icon;
}

QPixmap siteIcon()
{
    QPixmap icon = blankIcon();
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2));
    p.setBrush(kFace);
    const QRectF globe(4, 4, 40, 40);
    p.drawEllipse(globe);
    p.setBrush(Qt::NoBrush);
    // A narrow ellipse forms the meridian, and the three horizontal lines form the equator and two
    // parallels.
    p.drawEllipse(QRectF(16, 4, 16, 40));
    p.drawLine(QPointF(4, 24), QPointF(44, 24));
    p.drawLine(QPointF(8, 14), QPointF(40, 14));
    p.drawLine(QPointF(8, 34), QPointF(40, 34));
    return icon;
}

} // namespace pictures
