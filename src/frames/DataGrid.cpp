#include "frames/DataGrid.h"

#include "data/DataSet.h"
#include "data/DetailReloads.h"
#include "data/GridModel.h"
#include "i18n/Terms.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr int kCellPadding = 14;
constexpr int kMinColumnWidth = 40;
constexpr int kMaxColumnWidth = 320;
} // namespace

DataGrid::DataGrid(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false); // Tab moves on to the next control
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setContextMenuPolicy(Qt::CustomContextMenu);

    // Every row has the same height, so the view never measures rows.
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(fontMetrics().height() + 6);

    QHeaderView* columns = horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setHighlightSections(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void DataGrid::bind(DataSet* dataSet, const QStringList& fieldNames)
{
    if (m_dataSet)
        disconnect(m_dataSet, nullptr, this, nullptr);
    GridModel* old = m_model;
    m_dataSet = dataSet;
    m_model = new GridModel(dataSet, fieldNames, this);
    setModel(m_model);
    delete old;

    // The model resets itself first (it connected earlier); then the view
    // takes the new widths and the data set's cursor.
    connect(m_dataSet, &DataSet::changed, this, [this] {
        fitColumns();
        followDataSetRow(m_dataSet->currentRow());
    });
    connect(m_dataSet, &DataSet::currentRowChanged, this, &DataGrid::followDataSetRow);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { followViewRow(current); });
    fitColumns();
    followDataSetRow(m_dataSet->currentRow());
}

void DataGrid::refreshHeaders()
{
    if (!m_model)
        return;
    m_model->refreshHeaders();
    fitColumns();
}

void DataGrid::followDataSetRow(int row)
{
    if (!m_model)
        return;
    if (row < 0 || row >= m_model->rowCount()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex current = currentIndex();
    const QModelIndex wanted = m_model->index(row, current.isValid() ? current.column() : 0);
    if (current.row() != row || !selectionModel()->isRowSelected(row, {}))
        selectionModel()->setCurrentIndex(wanted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(wanted);
}

void DataGrid::followViewRow(const QModelIndex& current)
{
    // A reset of the model clears the view's row; the data set keeps its cursor.
    if (current.isValid() && m_dataSet)
        m_dataSet->setCurrentRow(current.row());
}

void DataGrid::fitColumns()
{
    if (!m_model)
        return;
    const QFontMetrics cellMetrics = fontMetrics();
    const QFontMetrics headerMetrics = horizontalHeader()->fontMetrics();
    const int sampleRows = std::min(m_model->rowCount(), kWidthSampleRows);
    for (int column = 0; column < m_model->columnCount(); ++column) {
        int width = headerMetrics.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < sampleRows; ++row)
            width = std::max(width, cellMetrics.horizontalAdvance(m_model->index(row, column).data().toString()));
        setColumnWidth(column, std::clamp(width + kCellPadding, kMinColumnWidth, kMaxColumnWidth));
    }
}

void DataGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Coming back from a popup menu or a closed dialog is no entering.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit entered();
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit returnPressed();
        event->accept();
        return;
    }
    // A held arrow key moves faster than a distant catalog answers: the sub-lists wait for where it stops.
    const DetailReloads::Burst burst(event->isAutoRepeat());
    QTableView::keyPressEvent(event);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (indexAt(event->position().toPoint()).isValid())
        emit cellDoubleClicked();
    emit viewDoubleClicked();
}

void DataGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (m_model && m_model->rowCount() > 0)
        return;
    QPainter painter(viewport());
    QColor ink = palette().color(QPalette::Text);
    ink.setAlpha(150);
    painter.setPen(ink);
    const QRect firstRow(0, 0, viewport()->width(), verticalHeader()->defaultSectionSize() * 2);
    painter.drawText(firstRow, Qt::AlignCenter, i18n::term(227).trimmed());
}
