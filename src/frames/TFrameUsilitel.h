/*
 * Declares a ListFrame subclass that adds only its constructor.
 */
#pragma once
// The reinforcement view.

#include "frames/ListFrame.h"

class TFrameUsilitel : public ListFrame {
    Q_OBJECT
public:
    explicit TFrameUsilitel(TfrmMain& main, QWidget* parent = nullptr);
};
