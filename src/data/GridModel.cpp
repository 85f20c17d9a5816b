/*
 * Shows a DataSet's chosen fields as a table, and orders and filters its rows without touching the
 * data set. buildOrder fills m_order with the data set's rows in sort order, or leaves it empty
 * for the list's order. applyFilter then derives m_rows from m_order and the filter index, and
 * m_mapped says whether view rows go through m_rows. The filter index is one folded string of
 * every row's shown texts plus row offsets; it is built lazily and marked stale when the data set
 * or the filter columns change. Each data-set change resolves the field names again and rearranges
 * inside one model reset.
 */
#include "data/GridModel.h"

#include "data/DataSet.h"
#include "data/TextMatch.h"

#include <QHash>
#include <QStringMatcher>

#include <algorithm>
#include <numeric>

GridModel::GridModel(DataSet* dataSet, const QStringList& fieldNames, QObject* parent)
    : QAbstractTableModel(parent), m_dataSet(dataSet), m_fieldNames(fieldNames)
{
    // The reset opens before the data set changes and closes in the changed handler, only after
    // fields, order and filter have been rebuilt for the new rows.
    connect(m_dataSet, &DataSet::aboutToChange, this, &GridModel::beginResetModel);
    connect(m_dataSet, &DataSet::changed, this, [this] {
        resolveFields();
        m_indexValid = false;
        arrange();
        endResetModel();
    });
    resolveFields();
}

void GridModel::resolveFields()
{
    // A name the data set does not know maps to -1; data, shownText, buildOrder and the filter
    // index then treat that column as empty.
    m_fieldIndexes.clear();
    for (const QString& name : m_fieldNames)
        m_fieldIndexes.append(m_dataSet->fieldIndex(name));
}

void GridModel::refreshHeaders()
{
    if (!m_fieldNames.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_fieldNames.size()) - 1);
}

int GridModel::sourceCount() const { return m_dataSet->recordCount(); }

int GridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_mapped ? int(m_rows.size()) : sourceCount();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fieldNames.size());
}

int GridModel::sourceRow(int viewRow) const
{
    // rowCount() already reflects the filter, so a view row past the shown ones gives -1.
    if (viewRow < 0 || viewRow >= rowCount())
        return -1;
    return m_mapped ? m_rows[size_t(viewRow)] : viewRow;
}

int GridModel::viewRow(int sourceRow) const
{
    if (sourceRow < 0 || sourceRow >= sourceCount())
        return -1;
    if (!m_mapped)
        return sourceRow;
    // Rebuilt in full on the first lookup after m_rows changed; e.g. m_rows {4, 1} gives
    // m_viewOf[4] = 0 and m_viewOf[1] = 1, while every other row stays -1.
    if (!m_viewOfValid) {
        m_viewOf.assign(size_t(sourceCount()), -1);
        for (size_t view = 0; view < m_rows.size(); ++view)
            m_viewOf[size_t(m_rows[view])] = int(view);
        m_viewOfValid = true;
    }
    return m_viewOf[size_t(sourceRow)];
}

QString GridModel::shownText(int viewRow, int column) const
{
    const int row = sourceRow(viewRow);
    if (row < 0 || column < 0 || column >= m_fieldIndexes.size() || m_fieldIndexes[column] < 0)
        return {};
    return m_dataSet->displayText(row, m_fieldIndexes[column]);
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= m_fieldIndexes.size())
        return {};
    const int field = m_fieldIndexes[index.column()];
    if (field < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_dataSet->displayText(sourceRow(index.row()), field);
    case Qt::TextAlignmentRole: {
        const auto type = m_dataSet->field(field).type;
        const bool number = type == DataSet::FieldType::Integer || type == DataSet::FieldType::Numeric;
        // Integer and Numeric fields align right; Text and Calculated align left.
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= m_fieldNames.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_dataSet->displayLabel(m_fieldNames[section]);
}

void GridModel::sort(int column, Qt::SortOrder order)
{
    // A column past the end is ignored; any negative column is stored as -1, so buildOrder leaves
    // m_order empty.
    if (column >= columnCount())
        return;
    beginResetModel();
    m_sortColumn = column < 0 ? -1 : column;
    m_sortOrder = order;
    buildOrder();
    // The filter must run again because m_rows follows the sequence of the new m_order.
    applyFilter();
    endResetModel();
    emit arrangementChanged();
}

void GridModel::setFilterText(const QString& text)
{
    QString folded = textmatch::fold(text);
    // Tabs and newlines separate fields and rows in m_haystack, so they are stripped from the
    // filter; otherwise a match could run across two fields.
    folded.remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
    // A change that folds to the same text (only case or accents differ) keeps the shown rows, and
    // emits neither a reset nor arrangementChanged.
    if (folded == m_foldedFilter) {
        m_filterText = text;
        return;
    }
    // A longer text that contains the last one can only narrow what is shown.
    const bool narrowing = !m_foldedFilter.isEmpty() && folded.contains(m_foldedFilter) && m_indexValid;
    beginResetModel();
    m_filterText = text;
    m_foldedFilter = folded;
    if (narrowing) {
        std::vector<int> kept;
        kept.reserve(m_rows.size());
        const QStringView haystack(m_haystack);
        for (int row : m_rows) {
            const qsizetype start = m_rowStart[size_t(row)];
            // A row's slice runs from its own start to the next row's start, so it includes its
            // tab and newline separators.
            if (haystack.mid(start, m_rowStart[size_t(row) + 1] - start).contains(m_foldedFilter))
                kept.push_back(row);
        }
        m_rows = std::move(kept);
        m_viewOfValid = false;
    } else {
        applyFilter();
    }
    endResetModel();
    emit arrangementChanged();
}

void GridModel::prepareFilter()
{
    if (!m_indexValid)
        buildFilterIndex();
}

void GridModel::setFilterColumns(const QList<int>& columns)
{
    beginResetModel();
    m_filterColumns = columns;
    // The index holds only the texts of the filtered columns, so it is marked stale; applyFilter
    // rebuilds it at once when a filter text is set.
    m_indexValid = false;
    applyFilter();
    endResetModel();
}

void GridModel::clearOrderAndFilter()
{
    // Already in the list's order with no filter: no reset and no arrangementChanged.
    if (m_sortColumn < 0 && m_foldedFilter.isEmpty())
        return;
    beginResetModel();
    m_sortColumn = -1;
    m_sortOrder = Qt::AscendingOrder;
    m_filterText.clear();
    m_foldedFilter.clear();
    arrange();
    endResetModel();
    emit arrangementChanged();
}

void GridModel::arrange()
{
    buildOrder();
    applyFilter();
}

void GridModel::buildOrder()
{
    m_order.clear();
    // After a reload the sort column's field may be unknown (-1); the list's order is then kept.
    const int field = m_sortColumn >= 0 && m_sortColumn < m_fieldIndexes.size() ? m_fieldIndexes[m_sortColumn] : -1;
    if (field < 0)
        return;
    const int count = sourceCount();
    m_order.resize(size_t(count));
    std::iota(m_order.begin(), m_order.end(), 0);
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    // Ascending keys already in order skip the sort after one linear check. Descending swaps the
    // comparison's arguments rather than reversing the result, so stable_sort keeps rows with
    // equal keys in the list's order either way.
    const auto sortBy = [&](const auto& keys, auto less) {
        const auto ascendingLess = [&](int a, int b) { return less(keys[size_t(a)], keys[size_t(b)]); };
        if (!descending && std::is_sorted(m_order.begin(), m_order.end(), ascendingLess))
            return;
        if (descending)
            std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) { return less(keys[size_t(b)], keys[size_t(a)]); });
        else
            std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) { return less(keys[size_t(a)], keys[size_t(b)]); });
    };
    switch (m_dataSet->field(field).type) {
    case DataSet::FieldType::Integer:
    case DataSet::FieldType::Numeric: {
        // Integer and Numeric fields both sort on the data set's numeric value as a double.
        std::vector<double> keys(static_cast<size_t>(count));
        for (int row = 0; row < count; ++row)
            keys[size_t(row)] = m_dataSet->numeric(row, field);
        sortBy(keys, std::less<double>());
        break;
    }
    case DataSet::FieldType::Text: {
        // Names are mostly distinct: each row keeps its folded text. The
        // folded text decides; case and accents only break ties.
        struct Key {
            QString folded;
            QString text;
        };
        std::vector<Key> keys(static_cast<size_t>(count));
        for (int row = 0; row < count; ++row) {
            QString text = m_dataSet->text(row, field);
            keys[size_t(row)].folded = textmatch::fold(text);
            keys[size_t(row)].text = std::move(text);
        }
        sortBy(keys, [](const Key& a, const Key& b) {
            const int byFolded = QStringView(a.folded).compare(QStringView(b.folded));
            return byFolded != 0 ? byFolded < 0 : QStringView(a.text).compare(QStringView(b.text)) < 0;
        });
        break;
    }
    case DataSet::FieldType::Calculated: {
        // Calculated texts repeat (currencies, types): each distinct text is
        // computed into a rank once, the rows then take its rank.
        QHash<QString, int> distinctIndex;
        std::vector<QString> distinct;
        std::vector<int> valueOf(static_cast<size_t>(count));
        for (int row = 0; row < count; ++row) {
            const QString text = m_dataSet->displayText(row, field);
            auto it = distinctIndex.constFind(text);
            if (it == distinctIndex.constEnd()) {
                it = distinctIndex.insert(text, int(distinct.size()));
                distinct.push_back(text);
            }
            valueOf[size_t(row)] = it.value();
        }
        std::vector<QString> folded(distinct.size());
        for (size_t i = 0; i < distinct.size(); ++i)
            folded[i] = textmatch::fold(distinct[i]);
        std::vector<int> byText(distinct.size());
        std::iota(byText.begin(), byText.end(), 0);
        // std::sort is enough here, because two distinct texts never compare equal: ties on the
        // folded text fall back to the exact text.
        std::sort(byText.begin(), byText.end(), [&](int a, int b) {
            const int byFolded = QStringView(folded[size_t(a)]).compare(QStringView(folded[size_t(b)]));
            return byFolded != 0 ? byFolded < 0 : QStringView(distinct[size_t(a)]).compare(QStringView(distinct[size_t(b)])) < 0;
        });
        // Turns a distinct-text index into its sorted position; e.g. if text 1 sorts before text
        // 0, byText is {1, 0}, rank becomes {1, 0}, and rows holding text 1 get key 0.
        std::vector<int> rank(distinct.size());
        for (size_t position = 0; position < byText.size(); ++position)
            rank[size_t(byText[position])] = int(position);
        std::vector<int> keys(static_cast<size_t>(count));
        for (int row = 0; row < count; ++row)
            keys[size_t(row)] = rank[size_t(valueOf[size_t(row)])];
        sortBy(keys, std::less<int>());
        break;
    }
    }
}

void GridModel::buildFilterIndex()
{
    const int count = sourceCount();
    m_haystack.clear();
    // count + 1 offsets: the extra one marks the end, so row r's text always lies in
    // [m_rowStart[r], m_rowStart[r + 1]).
    m_rowStart.assign(size_t(count) + 1, 0);
    QList<int> fields;
    for (int column = 0; column < m_fieldIndexes.size(); ++column) {
        // Filter columns are view column numbers; a column whose field is unknown adds nothing to
        // the index.
        if ((m_filterColumns.isEmpty() || m_filterColumns.contains(column)) && m_fieldIndexes[column] >= 0)
            fields.append(m_fieldIndexes[column]);
    }
    m_haystack.reserve(qsizetype(count) * 16 * std::max<qsizetype>(1, fields.size()));
    for (int row = 0; row < count; ++row) {
        m_rowStart[size_t(row)] = int(m_haystack.size());
        for (int field : fields) {
            textmatch::appendFolded(m_haystack, m_dataSet->displayText(row, field));
            // The tab after each field and the newline after each row keep a filter match inside
            // one field.
            m_haystack.append(QLatin1Char('\t'));
        }
        m_haystack.append(QLatin1Char('\n'));
    }
    m_rowStart[size_t(count)] = int(m_haystack.size());
    m_indexValid = true;
}

void GridModel::applyFilter()
{
    m_viewOfValid = false;
    if (m_foldedFilter.isEmpty()) {
        // With no filter text, the view is the sort order itself; it is unmapped only when there
        // is no order either.
        m_mapped = !m_order.empty();
        m_rows = m_order;
        return;
    }
    if (!m_indexValid)
        buildFilterIndex();
    const int count = sourceCount();
    std::vector<char> matched(size_t(count), 0);
    const QStringMatcher matcher(m_foldedFilter);
    qsizetype at = 0;
    // One search over the whole haystack, with each hit mapped to its row by binary search. E.g.
    // offsets {0, 10, 25, 40} and a hit at 12: upper_bound finds 25 at index 2, so row 1 matches
    // and the search resumes at 25. Hits lie before the last offset, so next never reaches the
    // end.
    while ((at = matcher.indexIn(m_haystack, at)) >= 0) {
        const auto next = std::upper_bound(m_rowStart.begin(), m_rowStart.end(), int(at));
        const int row = int(next - m_rowStart.begin()) - 1;
        matched[size_t(row)] = 1;
        at = *next; // the next row: one hit is enough
    }
    m_rows.clear();
    m_mapped = true;
    // Matches are flagged per row first and then read in m_order's sequence, so filtering keeps
    // the sort.
    if (m_order.empty()) {
        for (int row = 0; row < count; ++row)
            if (matched[size_t(row)])
                m_rows.push_back(row);
    } else {
        for (int row : m_order)
            if (matched[size_t(row)])
                m_rows.push_back(row);
    }
}
