/*
 * Draws the 16 x 16 language-menu flags in code instead of loading images. stripes fills a
 * transparent pixmap with colour bands inside the 16 x 11 area that starts at row 3. sweden,
 * turkey and unitedKingdom each start from a one-colour stripes base and paint their crosses or
 * crescent over it. drawn chooses the picture by language index. flag adds a faint outline and
 * wraps the result in an icon, returning an empty icon for any index drawn has no case for.
 */
#include "resources/Flags.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace flags {

namespace {

constexpr int kSize = 16;
constexpr int kTop = 3;     // flags are 16 x 11, centred in the square
constexpr int kHeight = 11;

QPixmap stripes(const QList<QColor>& colors, bool horizontal)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Band edges use integer division, so the bands tile the area with no gaps even when it does
    // not divide evenly: three horizontal bands have edges 0, 3, 7, 11, giving heights 3, 4, 4;
    // three vertical bands have edges 0, 5, 10, 16, giving widths 5, 5, 6.
    const int n = int(colors.size());
    for (int i = 0; i < n; ++i) {
        if (horizontal)
            p.fillRect(QRect(0, kTop + i * kHeight / n, kSize, (i + 1) * kHeight / n - i * kHeight / n), colors[i]);
        else
            p.fillRect(QRect(i * kSize / n, kTop, (i + 1) * kSize / n - i * kSize / n, kHeight), colors[i]);
    }
    return pixmap;
}

void outline(QPixmap& pixmap)
{
    QPainter p(&pixmap);
    // Translucent black, drawn over the finished flag.
    p.setPen(QColor(0, 0, 0, 70));
    // A one-pixel pen on a 15 x 10 rectangle covers pixels 0..15 across and rows 3..13, which is
    // exactly the outer edge of the 16 x 11 flag.
    p.drawRect(0, kTop, kSize - 1, kHeight - 1);
}

QPixmap sweden()
{
    QPixmap pixmap = stripes({QColor(0, 106, 167)}, true);
    QPainter p(&pixmap);
    const QColor yellow(254, 204, 0);
    // The horizontal bar covers rows 7..9 and the vertical bar columns 5..7, so the cross sits
    // off-centre towards the hoist.
    p.fillRect(QRect(0, kTop + 4, kSize, 3), yellow);
    p.fillRect(QRect(5, kTop, 3, kHeight), yellow);
    return pixmap;
}

QPixmap turkey()
{
    QPixmap pixmap = stripes({QColor(227, 10, 23)}, true);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The crescent is a white disc partly covered by a smaller red disc shifted right; the last
    // small white disc stands beside it.
    p.drawEllipse(QPointF(6.0, kTop + 5.5), 3.4, 3.4);
    p.setBrush(QColor(227, 10, 23));
    p.drawEllipse(QPointF(6.9, kTop + 5.5), 2.7, 2.7);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10.3, kTop + 5.5), 1.2, 1.2);
    return pixmap;
}

QPixmap unitedKingdom()
{
    QPixmap pixmap = stripes({QColor(1, 33, 105)}, true);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The clip keeps the 3-pixel diagonal pens inside the flag area, off the transparent rows
    // above and below it.
    p.setClipRect(QRect(0, kTop, kSize, kHeight));
    const QColor red(200, 16, 46);
    p.setPen(QPen(Qt::white, 3.0));
    p.drawLine(QPointF(0, kTop), QPointF(kSize, kTop + kHeight));
    p.drawLine(QPointF(kSize, kTop), QPointF(0, kTop + kHeight));
    p.setPen(QPen(red, 1.0));
    p.drawLine(QPointF(0, kTop), QPointF(kSize, kTop + kHeight));
    p.drawLine(QPointF(kSize, kTop), QPointF(0, kTop + kHeight));
    // Antialiasing is turned off so the straight crosses stay whole pixels. The white cross (5
    // rows, 4 columns) goes down first, then the red one (3 rows, 2 columns) inside it, leaving a
    // white border.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, kTop + 3, kSize, 5), Qt::white);
    p.fillRect(QRect(6, kTop, 4, kHeight), Qt::white);
    p.fillRect(QRect(0, kTop + 4, kSize, 3), red);
    p.fillRect(QRect(7, kTop, 2, kHeight), red);
    return pixmap;
}

QPixmap drawn(int language)
{
    const QColor white(255, 255, 255);
    switch (language) {
    case 1: return unitedKingdom();
    case 2: return stripes({white, QColor(0, 57, 166), QColor(213, 43, 30)}, true);
    case 3: return stripes({white, QColor(0, 150, 110), QColor(214, 38, 18)}, true);
    case 4: return turkey();
    case 5: return stripes({QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)}, true);
    case 7: return stripes({QColor(0, 87, 183), QColor(255, 215, 0)}, true);
    case 8: return sweden();
    case 10: return stripes({QColor(174, 28, 40), white, QColor(33, 70, 139)}, true);
    case 11: return stripes({QColor(0, 35, 149), white, QColor(237, 41, 57)}, false);
    default: return QPixmap();
    }
}

} // namespace

QIcon flag(int language)
{
    QPixmap pixmap = drawn(language);
    // A null pixmap yields an empty QIcon, so the outline is never drawn on an index with no flag.
    if (pixmap.isNull())
        return QIcon();
    outline(pixmap);
    return QIcon(pixmap);
}

} // namespace flags
