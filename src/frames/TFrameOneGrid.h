#pragma once
// The view shared by the simple categories (gaskets, glazing beads, water drainage caps,
// screws, handles, glass, window sills and the components counted per metre, square metre,
// kilogram and piece). Entering its grid keeps the code chosen in the menu: that code tells
// the editor and the delete dialog which category they work on.

#include "frames/ListFrame.h"

class TFrameOneGrid : public ListFrame {
    Q_OBJECT
public:
    explicit TFrameOneGrid(TfrmMain& main, QWidget* parent = nullptr);
};
