#pragma once
// The insect mesh view: the mesh list. Its editor and the lists of attached
// components join it later; until then add and edit do nothing.

#include "frames/ListFrame.h"

class TFrameSetka : public ListFrame {
    Q_OBJECT
public:
    explicit TFrameSetka(TfrmMain& main, QWidget* parent = nullptr);
};
