#pragma once
// The threshold view: the threshold list and, at its right, the piece
// components, screws and metre components that go with the focused threshold.

#include "frames/SubListFrame.h"

class TFramePorog : public SubListFrame {
    Q_OBJECT
public:
    explicit TFramePorog(TfrmMain& main, QWidget* parent = nullptr);

    DataGrid* DBGrid10; // piece components (40)
    DataGrid* DBGrid20; // screws (41)
    DataGrid* DBGrid30; // metre components (42)

protected:
    void arrangeSubLists(const QSize& area) override;
};
