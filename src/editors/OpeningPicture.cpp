#include "editors/OpeningPicture.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace opening {

namespace {

constexpr int kFrameRing = 69;    // width of the frame's white ring
constexpr int kFrameLine = 50;    // the line inside the frame
constexpr int kSashOuter = 42;    // the sash's outer edge, inside the window outline
constexpr int kSashRing = 78;     // width of the sash's white ring
constexpr int kSashLine = 59;     // the line inside the sash, from its outer edge
constexpr int kMargin = 1;        // the schematic's distance from the widget's edge

// A white ring between the rectangle inset `outer` and the one inset `outer + width`,
// as four mitred trapezoids with black outlines.
void paintRing(QPainter& painter, QPoint origin, int outer, int width)
{
    const int l0 = outer, t0 = outer, r0 = kWindowWidth - outer, b0 = kWindowHeight - outer;
    const int l1 = l0 + width, t1 = t0 + width, r1 = r0 - width, b1 = b0 - width;
    const int sides[4][8] = {
        {l0, t0, r0, t0, r1, t1, l1, t1}, // top
        {r0, t0, r0, b0, r1, b1, r1, t1}, // right
        {r0, b0, l0, b0, l1, b1, r1, b1}, // bottom
        {l0, b0, l0, t0, l1, t1, l1, b1}, // left
    };
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    for (const auto& side : sides) {
        QPolygon trapezoid;
        for (int i = 0; i < 8; i += 2)
            trapezoid << toPixel(origin, side[i], side[i + 1]);
        painter.drawPolygon(trapezoid);
    }
}

void paintInset(QPainter& painter, QPoint origin, int inset)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(toPixel(origin, inset, inset), toPixel(origin, kWindowWidth - inset, kWindowHeight - inset))
                         .adjusted(0, 0, -1, -1));
}

} // namespace

QPoint toPixel(QPoint origin, int x, int y)
{
    return origin + QPoint(int(std::lround(x * kPixelsPerUnit)), int(std::lround(y * kPixelsPerUnit)));
}

void paintWindow(QPainter& painter, QPoint origin, int type)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintRing(painter, origin, 0, kFrameRing);
    paintInset(painter, origin, kFrameLine);
    paintRing(painter, origin, kSashOuter, kSashRing);
    paintInset(painter, origin, kSashOuter + kSashLine);

    // The symbol on the sash's inner edge: the lines meet on the side that opens.
    const int inner = kSashOuter + kSashRing;
    const int l = inner, t = inner, r = kWindowWidth - inner, b = kWindowHeight - inner;
    const int midX = (l + r + 1) / 2, midY = (t + b + 1) / 2;
    auto line = [&](int x1, int y1, int x2, int y2) {
        painter.drawLine(toPixel(origin, x1, y1), toPixel(origin, x2, y2));
    };
    painter.setPen(QPen(Qt::black, 1));
    const bool hingedLeft = type == 1 || type == 4;
    const bool hingedRight = type == 2 || type == 5;
    const bool tilts = type == 4 || type == 5 || type == 8;
    if (hingedLeft) {
        line(l, t, r, midY);
        line(l, b, r, midY);
    }
    if (hingedRight) {
        line(r, t, l, midY);
        line(r, b, l, midY);
    }
    if (tilts) {
        line(l, b, midX, t);
        line(r, b, midX, t);
    }
    if (type == 7) {
        line(l, t, midX, b);
        line(r, t, midX, b);
    }
    painter.restore();
}

} // namespace opening

OpeningPicture::OpeningPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OpeningPicture"));
    setFixedSize(sizeHint());
}

QSize OpeningPicture::sizeHint() const
{
    const QPoint corner = opening::toPixel(QPoint(opening::kMargin, opening::kMargin), opening::kWindowWidth,
                                           opening::kWindowHeight);
    return QSize(corner.x() + opening::kMargin + 1, corner.y() + opening::kMargin + 1);
}

void OpeningPicture::setType(int type)
{
    if (type == m_type)
        return;
    m_type = type;
    update();
}

void OpeningPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    opening::paintWindow(painter, QPoint(opening::kMargin, opening::kMargin), m_type);
}
