#pragma once
// The glass fill (double-glazing unit) view. Its commands act only while the
// current code is the glass fill's own, 18.

#include "frames/ListFrame.h"

class TFramePRZAP : public ListFrame {
    Q_OBJECT
public:
    static constexpr int kCode = 18;

    explicit TFramePRZAP(TfrmMain& main, QWidget* parent = nullptr);

protected:
    bool commandsAllowed() const override;
};
