#pragma once
// A text that opens something: a mouse press with any button, or Enter or
// Space while it has the keyboard focus (Tab reaches it), emits activated();
// the text takes one colour while the mouse is over it and another otherwise.

#include <QColor>
#include <QLabel>

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QColor& normal, const QColor& hover, QWidget* parent = nullptr);

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setColour(const QColor& colour);

    QColor m_normal;
    QColor m_hover;
};
