#pragma once
// The sash profile view: above the list, the profile's cross-section with
// the sizes a and b (the R3 and R4 columns).

#include "frames/ListFrame.h"

class ProfilePicture;

class TFrameStvorka : public ListFrame {
    Q_OBJECT
public:
    explicit TFrameStvorka(TfrmMain& main, QWidget* parent = nullptr);

    QWidget* Panel2;
    ProfilePicture* imgStvorka;

    // Keeps the picture horizontally centred in its band.
    void FrameResize();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
