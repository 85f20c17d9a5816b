/*
 * Draws the three toolbar glyphs onto transparent kSize-square pixmaps. Each function builds its
 * pixmap once, in a function-local static set up by a lambda on the first call, and returns that
 * same image on every later call; canvas gives each a fully transparent start so only the strokes
 * show on the button face.
 */
#include "frames/Glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace glyphs {

namespace {

QPixmap canvas()
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap add()
{
    static const QPixmap glyph = [] {
        QPixmap pixmap = canvas();
        QPainter p(&pixmap);
        // No antialiasing here: every edge of the plus is horizontal or vertical on whole pixels,
        // so it stays crisp.
        p.setPen(QPen(QColor(0, 90, 0), 1));
        p.setBrush(QColor(40, 170, 40));
        // A plus of 5-pixel-wide bars with a dark outline.
        const QPolygon plus({{5, 1}, {9, 1}, {9, 5}, {13, 5}, {13, 9}, {9, 9}, {9, 13},
                             {5, 13}, {5, 9}, {1, 9}, {1, 5}, {5, 5}});
        p.drawPolygon(plus);
        return pixmap;
    }();
    return glyph;
}

QPixmap edit()
{
    static const QPixmap glyph = [] {
        QPixmap pixmap = canvas();
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // A pencil lying from the lower left to the upper right.
        QPainterPath body;
        body.moveTo(2.0, 13.0);
        body.lineTo(3.0, 9.5);
        body.lineTo(10.5, 2.0);
        body.lineTo(13.0, 4.5);
        body.lineTo(5.5, 12.0);
        body.closeSubpath();
        p.setPen(QPen(QColor(60, 60, 60), 1.0));
        p.setBrush(QColor(240, 190, 40));
        p.drawPath(body);
        p.setPen(QPen(QColor(60, 60, 60), 1.0));
        // A short stroke across the body near its upper-right end, at right angles to it.
        p.drawLine(QPointF(9.0, 3.5), QPointF(11.5, 6.0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 40));
        // The dark lead at the lower-left point (2, 13) where the body starts, filled without an
        // outline.
        p.drawPolygon(QPolygonF({{2.0, 13.0}, {2.6, 10.8}, {4.2, 12.4}}));
        return pixmap;
    }();
    return glyph;
}

QPixmap remove()
{
    static const QPixmap glyph = [] {
        QPixmap pixmap = canvas();
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Each diagonal is stroked twice, first 4.2 wide and dark, then 2.4 wide and bright on
        // top, so the red cross keeps a dark rim of (4.2 - 2.4) / 2 = 0.9 pixels on each side.
        p.setPen(QPen(QColor(120, 0, 0), 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(11.5, 11.5));
        p.drawLine(QPointF(11.5, 3.5), QPointF(3.5, 11.5));
        p.setPen(QPen(QColor(220, 40, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(11.5, 11.5));
        p.drawLine(QPointF(11.5, 3.5), QPointF(3.5, 11.5));
        return pixmap;
    }();
    return glyph;
}

} // namespace glyphs
