#pragma once
// The drip sill view (current code 68, material category 27). Entering its grid keeps the
// code chosen in the menu.

#include "frames/ListFrame.h"

class TFrameOtliv : public ListFrame {
    Q_OBJECT
public:
    explicit TFrameOtliv(TfrmMain& main, QWidget* parent = nullptr);
};
