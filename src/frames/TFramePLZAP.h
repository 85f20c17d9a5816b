#pragma once
// The PVC fill view.

#include "frames/ListFrame.h"

class TFramePLZAP : public ListFrame {
    Q_OBJECT
public:
    explicit TFramePLZAP(TfrmMain& main, QWidget* parent = nullptr);
};
