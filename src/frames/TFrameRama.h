#pragma once
// The frame profile view: above the list, the profile's cross-section with
// the sizes a and b (the R3 and R4 columns).

#include "frames/ListFrame.h"

class ProfilePicture;

class TFrameRama : public ListFrame {
    Q_OBJECT
public:
    explicit TFrameRama(TfrmMain& main, QWidget* parent = nullptr);

    QWidget* Panel2;
    ProfilePicture* imgRama;

    // Keeps the picture horizontally centred in its band.
    void FrameResize();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
