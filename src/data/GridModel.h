#pragma once
// Shows a data set in a grid through a chosen list of its fields; the column
// captions are the fields' display labels.
//
// The grid's rows can be put in another order (by a column, either way) and
// narrowed to those whose shown texts contain a typed text. The data set is
// never touched: its rows, and its cursor, stay in the list's own order; the
// model maps between its rows and the data set's (sourceRow, viewRow). Order
// and filter survive a reopen of the data set (an editor's save) and are
// applied again to the new rows.

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class DataSet;

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(DataSet* dataSet, const QStringList& fieldNames, QObject* parent = nullptr);

    DataSet* dataSet() const { return m_dataSet; }
    QStringList fieldNames() const { return m_fieldNames; }

    // Captions are read from the data set's display labels; call after changing them.
    void refreshHeaders();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Orders the rows by a column's values (numbers as numbers, texts as a
    // reader expects: case and accents only break ties); rows with equal
    // values keep the list's order. A column below 0 restores the list's order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // Shows only the rows whose shown texts contain the text (case and accents
    // ignored); an empty text shows every row.
    void setFilterText(const QString& text);
    QString filterText() const { return m_filterText; }
    // Reads the shown texts for the filter now (it would on the first text),
    // so that the first keystroke is answered as fast as the others.
    void prepareFilter();
    // The columns the filter looks at; empty (the default) means all of them.
    void setFilterColumns(const QList<int>& columns);

    // The list's own order, every row shown.
    void clearOrderAndFilter();

    // The data set's rows (all of them, shown or not).
    int sourceCount() const;
    int sourceRow(int viewRow) const;
    int viewRow(int sourceRow) const; // -1 when the row is filtered out

    // A column's shown text in a row of the grid.
    QString shownText(int viewRow, int column) const;

signals:
    // Order or filter changed (the rows shown changed with them).
    void arrangementChanged();

private:
    void resolveFields();
    void arrange();        // applies order and filter to the data set's rows
    void buildOrder();
    void buildFilterIndex();
    void applyFilter();

    DataSet* m_dataSet;
    QStringList m_fieldNames;
    QList<int> m_fieldIndexes; // index in the data set per column, -1 when unknown

    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QString m_filterText;
    QString m_foldedFilter;
    QList<int> m_filterColumns;

    bool m_mapped = false;           // false: view rows are the data set's rows
    std::vector<int> m_order;        // data set rows in sort order (empty: the list's order)
    std::vector<int> m_rows;         // view row -> data set row, when mapped
    mutable std::vector<int> m_viewOf; // data set row -> view row, built on demand
    mutable bool m_viewOfValid = false;

    // Folded shown texts of all rows, one after the other, for the filter.
    QString m_haystack;
    std::vector<int> m_rowStart;     // where each data set row's text starts (plus the end)
    bool m_indexValid = false;
};
