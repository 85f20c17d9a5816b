/*
 * A horizontal header that owns a hidden filter line edit and reserves room for it above the
 * captions while it is shown: boxHeight, 0 while hidden, feeds both the viewport margin and
 * sizeHint, and resizeEvent keeps the box as wide as the header.
 */
#include "frames/GridHeader.h"

#include <QLineEdit>
#include <QResizeEvent>

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    m_filterBox = new QLineEdit(this);
    m_filterBox->setObjectName(QStringLiteral("FilterBox"));
    m_filterBox->setClearButtonEnabled(true);
    m_filterBox->hide();
}

int GridHeader::boxHeight() const { return m_boxShown ? m_filterBox->sizeHint().height() : 0; }

void GridHeader::setFilterBoxShown(bool shown)
{
    if (shown == m_boxShown)
        return;
    m_boxShown = shown;
    m_filterBox->setVisible(shown);
    // The captions move down below the box; the grid asks for the new height.
    setViewportMargins(0, boxHeight(), 0, 0);
    m_filterBox->setGeometry(0, 0, width(), boxHeight());
    // Lets the owning view ask again for the taller or shorter sizeHint.
    updateGeometry();
}

QSize GridHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(size.height() + boxHeight());
    return size;
}

void GridHeader::resizeEvent(QResizeEvent* event)
{
    QHeaderView::resizeEvent(event);
    if (m_boxShown)
        m_filterBox->setGeometry(0, 0, width(), boxHeight());
}
