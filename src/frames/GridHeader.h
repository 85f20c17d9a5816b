#pragma once
// The column header of a list grid, with room above the captions for the
// list's filter box while it is shown. The box belongs to the header so that
// every grid has one wherever its frame puts it.

#include <QHeaderView>

class QLineEdit;

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(QWidget* parent = nullptr);

    QLineEdit* filterBox() const { return m_filterBox; }
    // Shows or hides the box; the grid lays itself out again afterwards.
    void setFilterBoxShown(bool shown);
    bool filterBoxShown() const { return m_boxShown; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int boxHeight() const;

    QLineEdit* m_filterBox;
    bool m_boxShown = false;
};
