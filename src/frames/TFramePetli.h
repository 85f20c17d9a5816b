#pragma once
// The hinge view: the hinge list and, at its right, the screws that go with
// the focused hinge.

#include "frames/SubListFrame.h"

class TFramePetli : public SubListFrame {
    Q_OBJECT
public:
    explicit TFramePetli(TfrmMain& main, QWidget* parent = nullptr);

    DataGrid* DBGrid2; // screws (31)

protected:
    void arrangeSubLists(const QSize& area) override;
};
