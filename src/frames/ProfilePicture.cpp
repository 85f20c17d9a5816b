#include "frames/ProfilePicture.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A size drawn as a vertical dimension: extension lines from the two edges of
// the profile out to the dimension line at x, arrows at both ends, the letter
// beside it. `side` is +1 for a dimension right of the profile, -1 for left.
struct Dimension {
    QPointF from;
    QPointF to;
    qreal x;
    int side;
    QString letter;
};

struct Chamber {
    QRectF rect;
    bool reinforced = false;
};

struct Profile {
    QPolygonF outline;         // model units (millimetres of a typical profile)
    QList<Chamber> chambers;
    QList<QPointF> gaskets;
    QList<Dimension> dimensions;
    QRectF extent;             // outline and dimensions together
};

Profile frameProfile()
{
    Profile p;
    // Body with the stop (the lip at the outer side) against which the sash or glass rests.
    p.outline = QPolygonF({{0, 0}, {70, 0}, {70, 50}, {12, 50}, {12, 70}, {0, 70}});
    p.chambers = {{{3, 3, 16, 44}}, {{22, 3, 28, 44}, true}, {{53, 3, 14, 44}}, {{3, 50, 6, 17}}};
    p.gaskets = {{14, 64}};
    p.dimensions = {{{70, 50}, {12, 70}, 80, 1, QStringLiteral("b")},
                    {{70, 0}, {12, 70}, 96, 1, QStringLiteral("a")}};
    p.extent = QRectF(-2, -2, 110, 74);
    return p;
}

Profile sashProfile()
{
    Profile p;
    // Body, the overlap over the frame (inner side, top) and the glass stop (outer side, bottom).
    p.outline = QPolygonF({{0, 20}, {50, 20}, {50, 0}, {62, 0}, {62, 80}, {12, 80}, {12, 100}, {0, 100}});
    p.chambers = {{{3, 23, 14, 54}}, {{20, 23, 27, 54}, true}, {{50, 23, 9, 54}}, {{53, 3, 6, 17}},
                  {{3, 80, 6, 17}}};
    p.gaskets = {{14, 94}, {48, 12}};
    p.dimensions = {{{0, 20}, {50, 0}, -10, -1, QStringLiteral("b")},
                    {{62, 0}, {12, 100}, 74, 1, QStringLiteral("a")}};
    p.extent = QRectF(-24, -2, 112, 104);
    return p;
}

Profile mullionProfile()
{
    Profile p;
    // A body with a stop on either side: two rebates, back to back.
    p.outline = QPolygonF({{0, 0}, {12, 0}, {12, 20}, {70, 20}, {70, 80}, {12, 80}, {12, 100}, {0, 100}});
    p.chambers = {{{3, 23, 15, 54}}, {{21, 23, 29, 54}, true}, {{53, 23, 14, 54}}, {{3, 3, 6, 17}},
                  {{3, 80, 6, 17}}};
    p.gaskets = {{14, 6}, {14, 94}};
    p.dimensions = {{{12, 0}, {70, 20}, 80, 1, QStringLiteral("b")},
                    {{70, 80}, {12, 100}, 80, 1, QStringLiteral("c")},
                    {{12, 0}, {12, 100}, 96, 1, QStringLiteral("a")}};
    p.extent = QRectF(-2, -2, 110, 104);
    return p;
}

Profile profileOf(ProfilePicture::Kind kind)
{
    switch (kind) {
    case ProfilePicture::Kind::Frame:
        return frameProfile();
    case ProfilePicture::Kind::Sash:
        return sashProfile();
    case ProfilePicture::Kind::Mullion:
        break;
    }
    return mullionProfile();
}

void drawArrow(QPainter& painter, const QPointF& tip, qreal direction)
{
    constexpr qreal length = 6.0;
    constexpr qreal half = 2.5;
    painter.drawPolygon(QPolygonF({tip, {tip.x() - half, tip.y() - direction * length},
                                   {tip.x() + half, tip.y() - direction * length}}));
}

void drawDimension(QPainter& painter, const QTransform& toDevice, const Dimension& d, const QColor& ink)
{
    const QPointF from = toDevice.map(d.from);
    const QPointF to = toDevice.map(d.to);
    const qreal x = toDevice.map(QPointF(d.x, 0)).x();
    const qreal gap = 2.0 * d.side;
    const qreal overshoot = 3.0 * d.side;

    painter.setPen(QPen(ink, 1.0));
    painter.drawLine(QPointF(from.x() + gap, from.y()), QPointF(x + overshoot, from.y()));
    painter.drawLine(QPointF(to.x() + gap, to.y()), QPointF(x + overshoot, to.y()));
    const qreal top = std::min(from.y(), to.y());
    const qreal bottom = std::max(from.y(), to.y());
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    drawArrow(painter, QPointF(x, top), -1.0);
    drawArrow(painter, QPointF(x, bottom), 1.0);

    painter.setPen(ink);
    const QFontMetricsF metrics(painter.font());
    const qreal width = metrics.horizontalAdvance(d.letter);
    const qreal labelX = d.side > 0 ? x + 4 : x - 4 - width;
    painter.drawText(QPointF(labelX, (top + bottom) / 2 + metrics.capHeight() / 2), d.letter);
}

} // namespace

ProfilePicture::ProfilePicture(Kind kind, const QSize& size, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    setFixedSize(size);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ProfilePicture::paintEvent(QPaintEvent*)
{
    const Profile profile = profileOf(m_kind);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Model units to pixels: the largest uniform scale that fits, centred.
    constexpr qreal margin = 6.0;
    const QRectF area = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const qreal scale = std::min(area.width() / profile.extent.width(), area.height() / profile.extent.height());
    const QPointF offset(area.center().x() - profile.extent.center().x() * scale,
                         area.center().y() - profile.extent.center().y() * scale);
    const QTransform toDevice = QTransform::fromTranslate(offset.x(), offset.y()).scale(scale, scale);

    const QColor pvc(252, 252, 252);
    const QColor outline(55, 60, 70);
    const QColor cavity(222, 226, 232);
    const QColor steel(150, 156, 168);
    const QColor ink(0, 0, 128);

    painter.setPen(QPen(outline, 1.6));
    painter.setBrush(pvc);
    painter.drawPolygon(toDevice.map(profile.outline));

    for (const Chamber& chamber : profile.chambers) {
        const QRectF r = toDevice.mapRect(chamber.rect);
        painter.setPen(QPen(outline.lighter(160), 1.0));
        painter.setBrush(cavity);
        painter.drawRect(r);
        if (chamber.reinforced) {
            // The steel reinforcement: a U-section inside the main chamber.
            const QRectF steelRect = r.adjusted(r.width() * 0.16, r.height() * 0.1, -r.width() * 0.16, -r.height() * 0.1);
            painter.setPen(QPen(steel.darker(140), 1.0));
            painter.setBrush(QBrush(steel, Qt::BDiagPattern));
            painter.drawRect(steelRect);
        }
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(25, 25, 25));
    for (const QPointF& gasket : profile.gaskets)
        painter.drawEllipse(toDevice.map(gasket), 2.2 * scale, 2.2 * scale);

    QFont font = painter.font();
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(13);
    painter.setFont(font);
    for (const Dimension& dimension : profile.dimensions)
        drawDimension(painter, toDevice, dimension, ink);
}
