#pragma once
// The read-only list grid of the category views: one row per record of a data
// set, whole-row selection that follows the data set's cursor and moves it,
// fixed row height and column widths taken from a sample of rows, so a list of
// a hundred thousand rows opens and scrolls without per-row work. An empty
// list shows the grid's empty-list text (term 227 of the current language).

#include <QStringList>
#include <QTableView>

class DataSet;
class GridModel;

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

signals:
    void entered();             // the grid received the keyboard focus
    void cellDoubleClicked();   // double click on a row
    void viewDoubleClicked();   // double click anywhere on the grid, rows or not
    void returnPressed();       // Enter or Return

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followDataSetRow(int row);
    void followViewRow(const QModelIndex& current);
    void fitColumns();

    DataSet* m_dataSet = nullptr;
    GridModel* m_model = nullptr;
};
