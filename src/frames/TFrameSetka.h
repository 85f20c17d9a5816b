#pragma once
// The insect mesh view: the mesh list and, at its right, six lists of what
// goes with the focused mesh (piece components, metre and square-metre
// components, screws, hinges, handles). They share the height; when the
// window is too low for that, each keeps a readable height and they scroll.

#include "frames/SubListFrame.h"

class QScrollArea;

class TFrameSetka : public SubListFrame {
    Q_OBJECT
public:
    explicit TFrameSetka(TfrmMain& main, QWidget* parent = nullptr);

    QScrollArea* ScrollBox1;
    DataGrid* DBGrid26; // piece components (32)
    DataGrid* DBGrid25; // metre components (33)
    DataGrid* DBGrid27; // square-metre components (34)
    DataGrid* DBGrid28; // screws (35)
    DataGrid* DBGrid29; // hinges (36)
    DataGrid* DBGrid41; // handles (37)

    // Height of each list when the six do not fit.
    static constexpr int kScrolledHeight = 100;

protected:
    void arrangeSubLists(const QSize& area) override;

private:
    QWidget* m_content;
};
