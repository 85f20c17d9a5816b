#pragma once
// The threshold view: the threshold list. Its editor and the lists of attached
// components join it later; until then add and edit do nothing.

#include "frames/ListFrame.h"

class TFramePorog : public ListFrame {
    Q_OBJECT
public:
    explicit TFramePorog(TfrmMain& main, QWidget* parent = nullptr);
};
