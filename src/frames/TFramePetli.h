#pragma once
// The hinge view: the hinge list; the screws attached to a hinge join it later.

#include "frames/ListFrame.h"

class TFramePetli : public ListFrame {
    Q_OBJECT
public:
    explicit TFramePetli(TfrmMain& main, QWidget* parent = nullptr);
};
