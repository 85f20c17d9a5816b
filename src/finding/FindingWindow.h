#pragma once
// What the where-used and find windows share: a list of materials in a grid
// (sortable, filterable, copyable like every list), a line telling how many
// rows are shown, and "Go to" (Enter, double click) and "Close" (Escape).
// The window is modal; after "Go to" it returns 1 and the focused row is the
// destination.

#include <QDialog>

class DataGrid;
class DataSet;
class QLabel;
class QVBoxLayout;
class TFtSpeedButton;

class FindingWindow : public QDialog {
    Q_OBJECT
public:
    FindingWindow(const char* name, QWidget* parent);

    DataGrid* DBGrid1;
    QLabel* LabelCount;
    TFtSpeedButton* ftGoTo;
    TFtSpeedButton* ftClose;

    void reject() override;

protected:
    // Binds the grid to the window's list; the name column takes the room left.
    void bindList(DataSet* list, const QStringList& columns, int nameColumn);
    // The window's own texts; runs on every show, then the common ones.
    virtual void applyTexts() = 0;
    // A row above the grid (the find window's search box).
    void addTopWidget(QWidget* widget);
    void showEvent(QShowEvent* event) override;
    void updateCount();
    void ftGoToClick();

private:
    QVBoxLayout* m_layout;
};
