#pragma once
// The lock view: the lock list and, at its right, the piece components and
// the screws that go with the focused lock.

#include "frames/SubListFrame.h"

class TFrameZamok : public SubListFrame {
    Q_OBJECT
public:
    explicit TFrameZamok(TfrmMain& main, QWidget* parent = nullptr);

    DataGrid* DBGrid10; // piece components (27)
    DataGrid* DBGrid20; // screws (28)

protected:
    void arrangeSubLists(const QSize& area) override;
};
