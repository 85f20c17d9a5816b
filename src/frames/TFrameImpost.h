#pragma once
// The mullion view: the mullion list with, at its right, the cross-section of
// a mullion with the sizes a, b and c (the R3, R4 and R5 columns). The
// components and screws attached to a mullion join it later.

#include "frames/ListFrame.h"

class ProfilePicture;

class TFrameImpost : public ListFrame {
    Q_OBJECT
public:
    explicit TFrameImpost(TfrmMain& main, QWidget* parent = nullptr);

    QWidget* Panel30; // the list and the picture
    QWidget* Panel16; // the picture's panel at the right
    ProfilePicture* imgImpost;
};
