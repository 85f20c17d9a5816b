/*
 * Implements the clickable label: the constructor gives it the pointing cursor, focus by Tab or
 * click, an underlined font and the normal colour. A mouse press, or Return, Enter or Space,
 * accepts the event and emits activated(). Entering and leaving swap the text colour through the
 * palette, and painting adds the style's focus frame while the label has focus.
 */
#include "dialogs/LinkLabel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

LinkLabel::LinkLabel(const QColor& normal, const QColor& hover, QWidget* parent)
    : QLabel(parent), m_normal(normal), m_hover(hover)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setColour(m_normal);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit activated();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit activated();
        return;
    default:
        // Other keys go on to QLabel's own handling.
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    setColour(m_hover);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    setColour(m_normal);
    QLabel::leaveEvent(event);
}

void LinkLabel::setColour(const QColor& colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // Without focus, only the plain label is drawn.
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
