#include "editors/BoxArea.h"

#include <QApplication>
#include <QScrollBar>

BoxArea::BoxArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Enter moves the focus from box to box in code, not through Tab: the
    // area follows the focus whichever way it came.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget() && widget()->isAncestorOf(now))
            ensureWidgetVisible(now, 0, 8);
    });
}

void BoxArea::setHeightLimit(int limit)
{
    if (limit == m_heightLimit)
        return;
    m_heightLimit = limit;
    updateGeometry();
}

// QScrollArea caps its wish at a few dozen lines; the boxes want all of theirs.
QSize BoxArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    QSize size = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    if (m_heightLimit > 0 && size.height() > m_heightLimit) {
        size.setHeight(m_heightLimit);
        size.setWidth(size.width() + verticalScrollBar()->sizeHint().width());
    }
    return size;
}

QSize BoxArea::minimumSizeHint() const
{
    return sizeHint();
}
