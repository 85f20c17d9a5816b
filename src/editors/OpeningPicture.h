#pragma once
// The window schematic of the opening-range editor: a frame ring, a sash ring
// inside it and the standard opening symbol of the chosen type drawn on the
// sash (lines from the hinged side's corners to the middle of the opening
// side). Sizes are those of a window 900 wide and 1500 high, scaled to pixels.

#include <QPoint>
#include <QWidget>

class QPainter;

namespace opening {

// Model units to pixels: 289 pixels for 1500 units.
inline constexpr double kPixelsPerUnit = 289.0 / 1500.0;
inline constexpr int kWindowWidth = 900;
inline constexpr int kWindowHeight = 1500;

// A point of the model window, in pixels from the window's top left corner at `origin`.
QPoint toPixel(QPoint origin, int x, int y);
// Draws the rings and the symbol of the type with the window's top left corner at `origin`.
void paintWindow(QPainter& painter, QPoint origin, int type);

} // namespace opening

// The widget that shows the schematic; repainted whenever the type changes.
class OpeningPicture : public QWidget {
    Q_OBJECT
public:
    explicit OpeningPicture(QWidget* parent = nullptr);

    int type() const { return m_type; }
    void setType(int type);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_type = 0;
};
