/*
 * A read-only table view that shows a DataSet through a GridModel, which sorts and filters it. The
 * data set's cursor and the view's current row are kept in step in both directions. bind swaps in
 * a new model and wires the data set, model and selection signals. fitColumns sizes columns from
 * the captions and the first rows unless the user has set a width. The header holds a hidden
 * filter box opened by the Find key. Select-all then Copy copies every shown row, and Copy alone
 * copies the cursor's row, both as tab-separated text. An empty list paints a placeholder line.
 */
#include "frames/DataGrid.h"

#include "data/DataSet.h"
#include "data/DetailReloads.h"
#include "data/GridModel.h"
#include "i18n/Localization.h"
#include "frames/GridHeader.h"
#include "i18n/Terms.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {
constexpr int kCellPadding = 14;
constexpr int kMinColumnWidth = 40;
constexpr int kMaxColumnWidth = 320;
} // namespace

DataGrid::DataGrid(QWidget* parent) : QTableView(parent)
{
    // Cells cannot be edited, and one whole row at a time is selected.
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
    // The fixed row height is the font height plus 6 pixels of room.
    rows->setDefaultSectionSize(fontMetrics().height() + 6);

    m_header = new GridHeader(this);
    setHorizontalHeader(m_header);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    m_header->setHighlightSections(false);
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_header->setSectionsClickable(true);
    connect(m_header, &QHeaderView::sectionClicked, this, &DataGrid::captionClicked);
    // Every resize goes to columnResized, which keeps it as a user width unless fitColumns caused
    // it.
    connect(m_header, &QHeaderView::sectionResized, this,
            [this](int column, int, int newWidth) { columnResized(column, newWidth); });

    QLineEdit* box = m_header->filterBox();
    box->installEventFilter(this);
    // The header's filter box drives the model's filter; before bind there is no model to filter.
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_model)
            m_model->setFilterText(text);
    });
}

void DataGrid::bind(DataSet* dataSet, const QStringList& fieldNames)
{
    // The old data set's connections to this grid are dropped, so its signals stop moving this
    // view.
    if (m_dataSet)
        disconnect(m_dataSet, nullptr, this, nullptr);
    GridModel* old = m_model;
    m_dataSet = dataSet;
    m_model = new GridModel(dataSet, fieldNames, this);
    setModel(m_model);
    // The old model is deleted only after the view has switched to the new one, so the view never
    // points at a deleted model.
    delete old;

    // The model resets itself first (it connected earlier); then the view
    // takes the new widths and the data set's cursor.
    connect(m_dataSet, &DataSet::changed, this, [this] {
        fitColumns();
        followDataSetRow(m_dataSet->currentRow());
        emit arrangementChanged();
    });
    connect(m_dataSet, &DataSet::currentRowChanged, this, &DataGrid::followDataSetRow);
    // After a sort or filter, the cursor's source row may sit at another view row, so the
    // selection follows it again.
    connect(m_model, &GridModel::arrangementChanged, this, [this] {
        showSortIndicator();
        followDataSetRow(m_dataSet->currentRow());
        emit arrangementChanged();
    });
    // Moving through the rows in the view moves the data set's cursor.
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

QLineEdit* DataGrid::filterBox() const { return m_header->filterBox(); }

void DataGrid::followDataSetRow(int row)
{
    if (!m_model)
        return;
    // viewRow is negative when the source row is not shown. Example: a filter keeps source rows 4
    // and 9 while the cursor is on row 2, so view is -1 with 2 rows shown and the cursor moves to
    // row 4.
    const int view = m_model->viewRow(row);
    if (view < 0 && m_model->rowCount() > 0) {
        // The cursor's row is filtered out (or was, and the filter went): the
        // commands act on the first row shown.
        m_dataSet->setCurrentRow(m_model->sourceRow(0));
        return;
    }
    if (view < 0) {
        // The row >= 0 check skips setting -1 again when the cursor already stands nowhere.
        if (m_model->rowCount() == 0 && row >= 0)
            m_dataSet->setCurrentRow(-1); // nothing shown: nothing to act on
        selectionModel()->clear();
        return;
    }
    const QModelIndex current = currentIndex();
    // Keeps the current column, so following a row does not scroll the view sideways.
    const QModelIndex wanted = m_model->index(view, current.isValid() ? current.column() : 0);
    // A row that is already current and selected is not selected again.
    if (current.row() != view || !selectionModel()->isRowSelected(view, {}))
        selectionModel()->setCurrentIndex(wanted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(wanted);
}

void DataGrid::followViewRow(const QModelIndex& current)
{
    // A reset of the model clears the view's row; the data set keeps its cursor.
    if (current.isValid() && m_dataSet)
        m_dataSet->setCurrentRow(m_model->sourceRow(current.row()));
}

void DataGrid::fitColumns()
{
    if (!m_model)
        return;
    // m_fitting tells columnResized that these setColumnWidth calls are not the user's.
    m_fitting = true;
    const QFontMetrics cellMetrics = fontMetrics();
    // Only the first kWidthSampleRows rows are measured, so fitting a long list costs no more than
    // a short one.
    const int sampleRows = std::min(m_model->rowCount(), kWidthSampleRows);
    for (int column = 0; column < m_model->columnCount(); ++column) {
        // A positive user width wins, and 0 means the user set none.
        if (column < m_userWidths.size() && m_userWidths[column] > 0) {
            setColumnWidth(column, m_userWidths[column]);
            continue;
        }
        int width = captionWidth(column);
        for (int row = 0; row < sampleRows; ++row)
            width = std::max(width, cellMetrics.horizontalAdvance(m_model->index(row, column).data().toString()) + kCellPadding);
        // Example: 500 pixels of text is cut to 320, and a tiny caption over empty cells still
        // gets 40.
        setColumnWidth(column, std::clamp(width, kMinColumnWidth, kMaxColumnWidth));
    }
    m_fitting = false;
}

int DataGrid::captionWidth(int column) const
{
    if (!m_model)
        return kMinColumnWidth;
    // Room for the sort arrow next to a caption.
    const int arrow = style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, m_header);
    const QString caption = m_model->headerData(column, Qt::Horizontal).toString();
    return m_header->fontMetrics().horizontalAdvance(caption) + arrow + kCellPadding;
}

void DataGrid::columnResized(int column, int newWidth)
{
    // Ignores resizes made while fitting, before bind, or for columns the model lacks.
    if (m_fitting || !m_model || column >= m_model->columnCount())
        return;
    // Pads with zeros (no user width) up to the column count, so the index below is valid.
    while (m_userWidths.size() < m_model->columnCount())
        m_userWidths.append(0);
    m_userWidths[column] = newWidth;
}

void DataGrid::setUserColumnWidths(const QList<int>& widths)
{
    // The widths replace all earlier ones; columns with 0 or with no entry are fitted.
    m_userWidths = widths;
    fitColumns();
}

void DataGrid::captionClicked(int column)
{
    if (!m_model)
        return;
    // Clicking the column already sorted ascending sorts it descending. Any other click sorts
    // ascending. Example: clicks on column 2 go ascending, descending, ascending.
    const bool again = m_model->sortColumn() == column && m_model->sortOrder() == Qt::AscendingOrder;
    sortByColumn(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void DataGrid::sortByColumn(int column, Qt::SortOrder order)
{
    if (m_model)
        m_model->sort(column, order);
}

void DataGrid::showSortIndicator()
{
    const int column = m_model ? m_model->sortColumn() : -1;
    m_header->setSortIndicatorShown(column >= 0);
    m_header->setSortIndicator(column, m_model ? m_model->sortOrder() : Qt::AscendingOrder);
}

void DataGrid::resetArrangement()
{
    const bool hadBox = m_header->filterBoxShown();
    {
        // The blocker keeps this clear from reaching setFilterText; clearOrderAndFilter below
        // drops the filter anyway.
        const QSignalBlocker quiet(m_header->filterBox());
        m_header->filterBox()->clear();
    }
    m_header->setFilterBoxShown(false);
    // The layout is redone only when the header lost its box and so got shorter.
    if (hadBox)
        updateGeometries();
    if (m_model)
        m_model->clearOrderAndFilter();
    showSortIndicator();
}

void DataGrid::startFilter()
{
    if (!m_header->filterBoxShown()) {
        m_header->setFilterBoxShown(true);
        // The header grows to hold the box, and updateGeometries moves the rows down under it.
        updateGeometries();
    }
    if (m_model)
        m_model->prepareFilter();
    QLineEdit* box = m_header->filterBox();
    box->setPlaceholderText(i18n::term(389));
    box->setFocus(Qt::ShortcutFocusReason);
    box->selectAll();
}

void DataGrid::endFilter()
{
    // This clear is not blocked: textChanged empties the filter and every row returns.
    m_header->filterBox()->clear();
    m_header->setFilterBoxShown(false);
    updateGeometries();
    // Focus goes back to the rows so the keyboard keeps working on the list.
    setFocus(Qt::OtherFocusReason);
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Escape closes the filter box. Down and Enter only move focus to the rows and leave the
    // filter in place.
    if (watched == m_header->filterBox() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Escape:
            endFilter();
            return true;
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            setFocus(Qt::OtherFocusReason); // on to the rows found
            return true;
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

QString DataGrid::copyText(bool all) const
{
    if (!m_model)
        return {};
    const int columns = m_model->columnCount();
    QString text;
    // appendRow writes one line: a cell from the given callable for each column, joined by tabs
    // and ended by a newline.
    const auto appendRow = [&](auto cell) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text.append(QLatin1Char('\t'));
            // A tab or line break inside a cell would split it in a spreadsheet.
            QString value = cell(column);
            value.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            text.append(value);
        }
        text.append(QLatin1Char('\n'));
    };
    // The captions come first; then either every shown row in view order, or only the cursor's row
    // when it is shown. Filtered-out rows are never copied.
    appendRow([&](int column) { return m_model->headerData(column, Qt::Horizontal).toString(); });
    if (all) {
        for (int row = 0; row < m_model->rowCount(); ++row)
            appendRow([&](int column) { return m_model->shownText(row, column); });
    } else if (const int row = m_model->viewRow(m_dataSet->currentRow()); row >= 0) {
        appendRow([&](int column) { return m_model->shownText(row, column); });
    }
    return text;
}

void DataGrid::selectWholeList(bool whole)
{
    // Does nothing when the mode is unchanged, so the selection is not reset.
    if (whole == m_wholeList)
        return;
    m_wholeList = whole;
    if (whole) {
        // MultiSelection lets selectAll mark every row. Going back to SingleSelection selects the
        // cursor's row again.
        setSelectionMode(QAbstractItemView::MultiSelection);
        selectAll();
    } else {
        setSelectionMode(QAbstractItemView::SingleSelection);
        if (m_dataSet) {
            selectionModel()->clearSelection();
            followDataSetRow(m_dataSet->currentRow());
        }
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
    // Select-all sets the whole-list mode that the following Copy reads.
    if (event->matches(QKeySequence::SelectAll)) {
        selectWholeList(true);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(copyText(m_wholeList));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Find)) {
        startFilter();
        event->accept();
        return;
    }
    // Pressing Ctrl on its way to Ctrl+C must not end the whole-list mode; otherwise select-all
    // followed by copy would copy one row.
    const bool modifierAlone = event->key() == Qt::Key_Control || event->key() == Qt::Key_Shift
        || event->key() == Qt::Key_Alt || event->key() == Qt::Key_Meta;
    if (!modifierAlone)
        selectWholeList(false);
    // Enter is taken here and sent as returnPressed, which the finding windows connect to Go to.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit returnPressed();
        event->accept();
        return;
    }
    // A held arrow key moves faster than a distant catalog answers: the sub-lists wait for where it stops.
    const DetailReloads::Burst burst(event->isAutoRepeat());
    QTableView::keyPressEvent(event);
}

void DataGrid::mousePressEvent(QMouseEvent* event)
{
    // Any click ends the whole-list mode before the base class moves the selection.
    selectWholeList(false);
    QTableView::mousePressEvent(event);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // cellDoubleClicked fires only on a cell; viewDoubleClicked fires for any double click, empty
    // area included.
    if (indexAt(event->position().toPoint()).isValid())
        emit cellDoubleClicked();
    emit viewDoubleClicked();
}

void DataGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // The placeholder is painted only when nothing is shown, in half-opaque text centred on a band
    // two rows high.
    if (m_model && m_model->rowCount() > 0)
        return;
    QPainter painter(viewport());
    QColor ink = palette().color(QPalette::Text);
    ink.setAlpha(150);
    painter.setPen(ink);
    const QRect firstRow(0, 0, viewport()->width(), verticalHeader()->defaultSectionSize() * 2);
    painter.drawText(firstRow, Qt::AlignCenter, i18n::emptyListText());
}
