#pragma once
// The flat button used on every window: a vertical colour gradient, a
// one-pixel border with optional rounded corners, a glyph and a caption that
// shift by Move pixels while the button is held down. Like a speed button it
// never takes the keyboard focus, so a window's Enter/Escape keys stay with
// the window.

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

class TFtSpeedButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QPixmap Glyph READ Glyph WRITE setGlyph)
    Q_PROPERTY(int Spacing READ Spacing WRITE setSpacing)
    Q_PROPERTY(QString Hint READ Hint WRITE setHint)
    // Caption colour (the colour of the button's font).
    Q_PROPERTY(QColor FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(QColor Color_BackGround_START READ Color_BackGround_START WRITE setColor_BackGround_START)
    Q_PROPERTY(QColor Color_BackGround_FINISH READ Color_BackGround_FINISH WRITE setColor_BackGround_FINISH)
    Q_PROPERTY(QColor Color_Active READ Color_Active WRITE setColor_Active)
    Q_PROPERTY(QColor Color_Border READ Color_Border WRITE setColor_Border)
    Q_PROPERTY(int GlyphLeft READ GlyphLeft WRITE setGlyphLeft)
    Q_PROPERTY(int GlyphTop READ GlyphTop WRITE setGlyphTop)
    Q_PROPERTY(int Textleft READ Textleft WRITE setTextleft)
    Q_PROPERTY(int TextTop READ TextTop WRITE setTextTop)
    Q_PROPERTY(int RoundWidth READ RoundWidth WRITE setRoundWidth)
    Q_PROPERTY(bool TextAlign READ TextAlign WRITE setTextAlign)
    Q_PROPERTY(int Move READ Move WRITE setMove)

public:
    explicit TFtSpeedButton(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QPixmap Glyph() const { return m_glyph; }
    void setGlyph(const QPixmap& glyph);
    int Spacing() const { return m_spacing; }
    void setSpacing(int spacing);
    QString Hint() const { return toolTip(); }
    void setHint(const QString& hint) { setToolTip(hint); }
    QColor FontColor() const;
    void setFontColor(const QColor& color);

    QColor Color_BackGround_START() const { return m_start; }
    void setColor_BackGround_START(const QColor& color);
    QColor Color_BackGround_FINISH() const { return m_finish; }
    void setColor_BackGround_FINISH(const QColor& color);
    // Kept with the button for the windows that set it; the drawing ignores it.
    QColor Color_Active() const { return m_active; }
    void setColor_Active(const QColor& color) { m_active = color; }
    // Stored without a repaint: the next paint picks it up.
    QColor Color_Border() const { return m_border; }
    void setColor_Border(const QColor& color) { m_border = color; }

    // Positions take 0 and more; other values are ignored.
    int GlyphLeft() const { return m_glyphLeft; }
    void setGlyphLeft(int x);
    int GlyphTop() const { return m_glyphTop; }
    void setGlyphTop(int y);
    int Textleft() const { return m_textLeft; }
    void setTextleft(int x);
    int TextTop() const { return m_textTop; }
    void setTextTop(int y);
    // Width and height of the border's corner ellipse, 0 (square) to 10;
    // other values are ignored.
    int RoundWidth() const { return m_roundWidth; }
    void setRoundWidth(int width);
    // true: caption centred; false: caption at (Textleft, TextTop).
    bool TextAlign() const { return m_textAlign; }
    void setTextAlign(bool centred);
    // Pixels by which glyph and caption move right and down while pressed.
    int Move() const { return m_move; }
    void setMove(int pixels) { m_move = pixels; }

    bool isPressed() const { return m_pressed; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintFace(QPainter& painter, const QRect& inner) const;
    void paintBorder(QPainter& painter, const QColor& color) const;
    QPoint captionPosition() const;
    // Repaints and, when the wanted size may have changed, tells the layout.
    void changed(bool geometry);

    QString m_caption;
    QPixmap m_glyph;
    int m_spacing = 0;
    QColor m_start{204, 204, 204};
    QColor m_finish{255, 255, 255};
    QColor m_active{255, 255, 0};
    QColor m_border{0, 0, 128};
    int m_glyphLeft = 5;
    int m_glyphTop = 5;
    int m_textLeft = 2;
    int m_textTop = 0;
    int m_roundWidth = 0;
    bool m_textAlign = true;
    int m_move = 1;
    bool m_pressed = false;
};
