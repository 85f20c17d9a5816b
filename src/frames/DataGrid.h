#pragma once
// The read-only list grid of the category views: one row per record of a data
// set, whole-row selection that follows the data set's cursor and moves it,
// fixed row height and column widths taken from a sample of rows, so a list of
// a hundred thousand rows opens and scrolls without per-row work. An empty
// list shows the grid's empty-list text (term 227 of the current language).
//
// Finding things in a list: a click on a column caption orders the rows by it
// (again: the other way round); Ctrl+F opens a filter box above the captions
// that keeps the rows whose shown texts contain what is typed; Escape there
// clears it. The data set's cursor stays on the same material throughout.
// Ctrl+C copies the focused row, Ctrl+A then Ctrl+C every shown row, as
// tab-separated text with the column captions.

#include <QStringList>
#include <QTableView>

class DataSet;
class GridHeader;
class GridModel;
class QLineEdit;

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    // Shows the fields of the data set, in this order; may be called again.
    void bind(DataSet* dataSet, const QStringList& fieldNames);
    DataSet* dataSet() const { return m_dataSet; }
    GridModel* gridModel() const { return m_model; }

    // Re-reads the column captions (the fields' display labels).
    void refreshHeaders();

    // Rows looked at when the column widths are chosen.
    static constexpr int kWidthSampleRows = 50;

    // Back to the list's own order with every row shown (a category is shown anew).
    void resetArrangement();
    // Orders by a column; a column below 0 restores the list's own order.
    void sortByColumn(int column, Qt::SortOrder order);
    // Puts the focus into the filter box (opening it).
    void startFilter();
    QLineEdit* filterBox() const;

    // The text Ctrl+C puts on the clipboard: the captions, then the focused
    // row or, with `all`, every shown row; tab-separated, one line each.
    QString copyText(bool all) const;

    // The width a column needs for its caption (with room for the sort arrow).
    int captionWidth(int column) const;

    // Column widths the user set by dragging (0: chosen from the rows); kept between runs.
    QList<int> userColumnWidths() const { return m_userWidths; }
    void setUserColumnWidths(const QList<int>& widths);

signals:
    void entered();             // the grid received the keyboard focus
    void cellDoubleClicked();   // double click on a row
    void viewDoubleClicked();   // double click anywhere on the grid, rows or not
    void returnPressed();       // Enter or Return
    void arrangementChanged();  // order, filter or rows changed

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followDataSetRow(int row);
    void followViewRow(const QModelIndex& current);
    void fitColumns();
    void captionClicked(int column);
    void showSortIndicator();
    void endFilter();
    void selectWholeList(bool whole);
    void columnResized(int column, int newWidth);

    DataSet* m_dataSet = nullptr;
    GridModel* m_model = nullptr;
    GridHeader* m_header;
    QList<int> m_userWidths;
    bool m_fitting = false;       // the grid itself is setting widths
    bool m_wholeList = false;     // Ctrl+A: the next Ctrl+C copies every shown row
};
