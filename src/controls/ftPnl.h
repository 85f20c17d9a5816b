#pragma once
// A panel that fills itself with a two-colour gradient and draws nothing
// else (no caption, no bevel); the main window's category title bar is one.

#include <QColor>
#include <QWidget>

class TFtPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor ColorLeft READ ColorLeft WRITE setColorLeft)
    Q_PROPERTY(QColor ColorRight READ ColorRight WRITE setColorRight)
    Q_PROPERTY(TListGradient Gradient READ Gradient WRITE setGradient)

public:
    // grVertical: the colour changes from left to right (vertical bands);
    // grHorizontal: from top to bottom (horizontal bands).
    enum TListGradient { grHorizontal, grVertical };
    Q_ENUM(TListGradient)

    explicit TFtPanel(QWidget* parent = nullptr);

    // First colour (left, or top); the button face colour unless set.
    QColor ColorLeft() const { return m_left; }
    void setColorLeft(const QColor& color);
    // Last colour (right, or bottom).
    QColor ColorRight() const { return m_right; }
    void setColorRight(const QColor& color);
    TListGradient Gradient() const { return m_gradient; }
    void setGradient(TListGradient gradient);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_left;
    QColor m_right{0, 0, 128};
    TListGradient m_gradient = grVertical;
};
