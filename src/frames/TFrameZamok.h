#pragma once
// The lock view: the lock list. Its editor and the lists of attached components
// join it later; until then add and edit do nothing.

#include "frames/ListFrame.h"

class TFrameZamok : public ListFrame {
    Q_OBJECT
public:
    explicit TFrameZamok(TfrmMain& main, QWidget* parent = nullptr);
};
