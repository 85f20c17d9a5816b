#pragma once
// The scrolling area that holds an editor's boxes. It asks for the whole
// height of its boxes, so an editor normally shows all of them at once; on a
// screen too low for that, it asks only for what the screen leaves and
// scrolls, so the save and cancel buttons below it stay on screen.

#include <QScrollArea>

class BoxArea : public QScrollArea {
    Q_OBJECT
public:
    explicit BoxArea(QWidget* parent = nullptr);

    // The most height the area may ask for; 0 or less: no limit.
    void setHeightLimit(int limit);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int m_heightLimit = 0;
};
