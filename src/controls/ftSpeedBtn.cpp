/*
 * Draws and drives the flat gradient button. Each setter stores its value, skips repeats and calls
 * changed(), which always repaints and tells the layout only when the caption, glyph, spacing or a
 * position changed, because sizeHint depends on those. paintEvent fills the face inside a
 * one-pixel border with a per-row ramp, draws the border, then the glyph and caption, shifted by
 * Move while m_pressed is set. The mouse handlers set and clear m_pressed and emit clicked() when
 * the left button is released inside the button. changeEvent clears the pressed state when the
 * button is enabled or disabled.
 */
#include "controls/ftSpeedBtn.h"

#include "controls/ColorRamp.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Upper bound of setRoundWidth; larger values are ignored.
constexpr int kMaxRoundWidth = 10;
// Room around a caption when a window lays the button out.
constexpr int kCaptionMargin = 8;
constexpr int kCaptionVMargin = 3;
constexpr int kGlyphGap = 2;
} // namespace

TFtSpeedButton::TFtSpeedButton(QWidget* parent) : QWidget(parent)
{
    // Without focus a click never moves the keyboard focus away from the window's other controls.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    resize(75, 23);
}

void TFtSpeedButton::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    changed(true);
}

void TFtSpeedButton::setGlyph(const QPixmap& glyph)
{
    m_glyph = glyph;
    changed(true);
}

void TFtSpeedButton::setSpacing(int spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    changed(true);
}

// Reads only the Active colour; setFontColor writes the same value to Inactive too, so the caption
// keeps it when the window loses focus.
QColor TFtSpeedButton::FontColor() const { return palette().color(QPalette::Active, QPalette::ButtonText); }

void TFtSpeedButton::setFontColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::ButtonText, color);
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, color);
    setPalette(pal);
}

void TFtSpeedButton::setColor_BackGround_START(const QColor& color)
{
    if (color == m_start)
        return;
    m_start = color;
    // Colours never change the size, so only a repaint is needed.
    changed(false);
}

void TFtSpeedButton::setColor_BackGround_FINISH(const QColor& color)
{
    if (color == m_finish)
        return;
    m_finish = color;
    changed(false);
}

void TFtSpeedButton::setGlyphLeft(int x)
{
    // Negative positions are dropped, as are repeats.
    if (x < 0 || x == m_glyphLeft)
        return;
    m_glyphLeft = x;
    changed(true);
}

void TFtSpeedButton::setGlyphTop(int y)
{
    if (y < 0 || y == m_glyphTop)
        return;
    m_glyphTop = y;
    changed(true);
}

void TFtSpeedButton::setTextleft(int x)
{
    if (x < 0 || x == m_textLeft)
        return;
    m_textLeft = x;
    changed(true);
}

void TFtSpeedButton::setTextTop(int y)
{
    if (y < 0 || y == m_textTop)
        return;
    m_textTop = y;
    changed(true);
}

void TFtSpeedButton::setRoundWidth(int width)
{
    if (width < 0 || width > kMaxRoundWidth || width == m_roundWidth)
        return;
    m_roundWidth = width;
    changed(false);
}

void TFtSpeedButton::setTextAlign(bool centred)
{
    if (centred == m_textAlign)
        return;
    m_textAlign = centred;
    changed(true);
}

void TFtSpeedButton::changed(bool geometry)
{
    if (geometry)
        updateGeometry();
    update();
}

QSize TFtSpeedButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const int textWidth = m_caption.isEmpty() ? 0 : fm.horizontalAdvance(m_caption);
    // The glyph's size in device-independent pixels, so a high-DPI pixmap does not ask for a
    // larger button.
    const QSize glyph = m_glyph.deviceIndependentSize().toSize();

    int width = 0;
    // Height budget: font height, 3 pixels above and below, plus any positive spacing.
    int height = fm.height() + 2 * kCaptionVMargin + std::max(m_spacing, 0);
    if (m_textAlign) {
        // A centred caption must clear the glyph on the left, so the same room
        // goes on both sides.
        const int side = m_glyph.isNull() ? kCaptionMargin
                                          : std::max(kCaptionMargin, m_glyphLeft + glyph.width() + kGlyphGap);
        width = textWidth + 2 * side;
    } else {
        width = m_textLeft + textWidth + kCaptionMargin;
        height = std::max(height, m_textTop + fm.height() + kCaptionVMargin);
    }
    if (!m_glyph.isNull()) {
        width = std::max(width, m_glyphLeft + glyph.width() + kGlyphGap);
        // Twice GlyphTop leaves the same margin below the glyph as above it.
        height = std::max(height, 2 * m_glyphTop + glyph.height());
    }
    // Never smaller than the constructor's 75 by 23, so a short caption keeps the standard size.
    return {std::max(width, 75), std::max(height, 23)};
}

QPoint TFtSpeedButton::captionPosition() const
{
    if (!m_textAlign)
        return {m_textLeft, m_textTop};
    const QFontMetrics fm(font());
    // Integer division truncates toward zero, as the original layout does.
    return {width() / 2 - fm.horizontalAdvance(m_caption) / 2,
            height() / 2 - (fm.height() + m_spacing) / 2 + m_spacing};
}

void TFtSpeedButton::paintFace(QPainter& painter, const QRect& inner) const
{
    // Released: light at the top, darker at the bottom; pressed: reversed.
    // The ramp has one entry per row, so the top and bottom rows show the two
    // colours exactly.
    const QColor& top = m_pressed ? m_start : m_finish;
    const QColor& bottom = m_pressed ? m_finish : m_start;
    // Asking for height - 1 steps yields exactly height entries, one per row.
    const QList<QColor> ramp = controls::colorRamp(top, bottom, inner.height() - 1);
    for (int row = 0; row < inner.height(); ++row)
        painter.fillRect(inner.left(), inner.top() + row, inner.width(), 1, ramp[row]);
}

void TFtSpeedButton::paintBorder(QPainter& painter, const QColor& color) const
{
    painter.setPen(QPen(color, 0));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is trimmed by one pixel because a cosmetic pen draws on the pixels right of
    // and below the edge, which would fall outside the widget.
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    if (m_roundWidth == 0)
        painter.drawRect(outline);
    else
        painter.drawRoundedRect(outline, m_roundWidth / 2.0, m_roundWidth / 2.0);
}

void TFtSpeedButton::paintEvent(QPaintEvent*)
{
    if (width() < 1 || height() < 1)
        return;
    QPainter painter(this);
    // The face stays inside the one-pixel border; a widget two pixels or less across has no face.
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    const bool enabled = isEnabled();

    if (!inner.isEmpty()) {
        if (enabled)
            paintFace(painter, inner);
        else
            painter.fillRect(inner, palette().color(QPalette::Disabled, QPalette::Midlight));
    }
    paintBorder(painter, enabled ? m_border : palette().color(QPalette::Disabled, QPalette::Dark));

    const int offset = enabled && m_pressed ? m_move : 0;
    // A disabled button shows no glyph at all.
    if (enabled && !m_glyph.isNull())
        painter.drawPixmap(QPoint(m_glyphLeft + offset, m_glyphTop + offset), m_glyph);

    if (!m_caption.isEmpty()) {
        painter.setFont(font());
        painter.setPen(enabled ? FontColor() : palette().color(QPalette::Disabled, QPalette::Text));
        const QPoint topLeft = captionPosition() + QPoint(offset, offset);
        // drawText takes a baseline point, so the ascent is added to the caption's top.
        painter.drawText(topLeft + QPoint(0, QFontMetrics(font()).ascent()), m_caption);
    }
}

void TFtSpeedButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Other mouse buttons are left for the parent widget.
        event->ignore();
        return;
    }
    m_pressed = true;
    update();
    event->accept();
}

void TFtSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Any released button clears the pressed look, whatever pressed it.
    m_pressed = false;
    update();
    event->accept();
    // Releasing outside the button cancels the click, so a press can be abandoned by dragging off.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TFtSpeedButton::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
        // Enabling or disabling drops a held press so the button never stays drawn down.
        m_pressed = false;
        update();
        break;
    case QEvent::FontChange:
        // sizeHint measures with the font, so a new font means a new wanted size.
        updateGeometry();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

#include "moc_ftSpeedBtn.cpp"
