#include "controls/ftPnl.h"

#include "controls/ColorRamp.h"

#include <QPainter>

TFtPanel::TFtPanel(QWidget* parent) : QWidget(parent), m_left(palette().color(QPalette::Button))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(100, 100);
}

void TFtPanel::setColorLeft(const QColor& color)
{
    if (color == m_left)
        return;
    m_left = color;
    update();
}

void TFtPanel::setColorRight(const QColor& color)
{
    if (color == m_right)
        return;
    m_right = color;
    update();
}

void TFtPanel::setGradient(TListGradient gradient)
{
    if (gradient == m_gradient)
        return;
    m_gradient = gradient;
    update();
}

void TFtPanel::paintEvent(QPaintEvent*)
{
    // The ramp is built at the panel's current size with one entry per pixel
    // column (or row), so the first and last show the two colours exactly and
    // a wide panel shows no bands.
    const bool across = m_gradient == grVertical;
    const int bands = across ? width() : height();
    if (bands < 1 || width() < 1 || height() < 1)
        return;
    const QList<QColor> ramp = controls::colorStops({m_left, m_right}, bands - 1);
    QPainter painter(this);
    for (int i = 0; i < bands; ++i) {
        if (across)
            painter.fillRect(i, 0, 1, height(), ramp[i]);
        else
            painter.fillRect(0, i, width(), 1, ramp[i]);
    }
}

#include "moc_ftPnl.cpp"
