#pragma once
// The two button looks of the program's small windows: a sky-blue face with
// navy border and text for confirming or closing, a light red face with
// maroon border and text for the button that ends something. Both have square
// corners and move their caption one pixel while pressed.

#include "controls/ftSpeedBtn.h"

namespace controls {

// The named colours of the program's looks.
inline const QColor kSkyBlue(166, 202, 240);
inline const QColor kNavy(0, 0, 128);
inline const QColor kMoneyGreen(192, 220, 192);
inline const QColor kGreen(0, 128, 0);
inline const QColor kLightRed(255, 128, 128);
inline const QColor kMaroon(128, 0, 0);

inline void applyLook(TFtSpeedButton& button, const QColor& face, const QColor& ink)
{
    button.setColor_BackGround_START(face);
    button.setColor_Border(ink);
    button.setFontColor(ink);
    button.setRoundWidth(0);
    button.setMove(1);
}

inline void applySkyBlueLook(TFtSpeedButton& button) { applyLook(button, kSkyBlue, kNavy); }

inline void applyLightRedLook(TFtSpeedButton& button) { applyLook(button, kLightRed, kMaroon); }

// A button of a small window's button row, named as the window's code knows it,
// at the row's size (wider when its caption needs it).
inline TFtSpeedButton* makeRowButton(QWidget& window, const char* name)
{
    constexpr int kWidth = 96;
    constexpr int kHeight = 25;
    auto* button = new TFtSpeedButton(&window);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(kWidth);
    button->setFixedHeight(kHeight);
    return button;
}

} // namespace controls
