#pragma once
// The cost item view (current code 65, material category 28). A double click
// anywhere on its list edits the focused item, or adds one when there is none.

#include "frames/ListFrame.h"

class TFrameZATRATI : public ListFrame {
    Q_OBJECT
public:
    explicit TFrameZATRATI(TfrmMain& main, QWidget* parent = nullptr);

    void DBGrid1DBTableView1DblClick();
};
