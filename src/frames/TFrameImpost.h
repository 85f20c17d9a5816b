#pragma once
// The mullion view: the mullion list with, at its right, the cross-section of
// a mullion with the sizes a, b and c (the R3, R4 and R5 columns); below, the
// piece components and the screws that go with the focused mullion, side by side.

#include "frames/SubListFrame.h"

class ProfilePicture;

class TFrameImpost : public SubListFrame {
    Q_OBJECT
public:
    explicit TFrameImpost(TfrmMain& main, QWidget* parent = nullptr);

    QWidget* Panel30; // the list and the picture
    QWidget* Panel16; // the picture's panel at the right
    ProfilePicture* imgImpost;
    QWidget* Panel2;  // spacer between the two sub-lists
    DataGrid* DBGrid2; // piece components (25)
    DataGrid* DBGrid3; // screws (26)

protected:
    void arrangeSubLists(const QSize& area) override;
};
