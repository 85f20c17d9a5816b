/*
 * Insect mesh view: the six sub-lists the base creates are moved into one content widget inside a
 * scroll area, which fills the sub-list area. The scroll area does not resize its content, so
 * arrangeSubLists sizes it itself. It either shares the height among the six or gives each a fixed
 * height and lets the area scroll.
 */
#include "frames/TFrameSetka.h"

#include "app/Windows.h"
#include "data/DataMod.h"
#include "editors/TfrmEditSetka.h"
#include "frames/DataGrid.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kLists = 6;
// Below this share per list, the lists stop sharing the height and scroll instead.
constexpr int kSharedMinimum = 90;

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FrameSetka");
    d.list = &TDataMod::MaterialSetka;
    d.columns = {QStringLiteral("name_mat")};
    d.enterCode = 15;
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditSetka); };
    return d;
}

} // namespace

TFrameSetka::TFrameSetka(TfrmMain& main, QWidget* parent)
    : SubListFrame(main, description(), 16, "GroupBox25",
                   {{"DBGrid26", &TDataMod::Material_Dop1, 32, 10, 13},
                    {"DBGrid25", &TDataMod::Material_Dop2, 33, 7, 10},
                    {"DBGrid27", &TDataMod::Material_Dop3, 34, 8, 11},
                    {"DBGrid28", &TDataMod::Material_Dop4, 35, 17, 7},
                    {"DBGrid29", &TDataMod::Material_Dop5, 36, 11, 15},
                    {"DBGrid41", &TDataMod::Material_Dop6, 37, 14, 8}},
                   parent)
{
    ScrollBox1 = new QScrollArea(subListArea());
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->verticalScrollBar()->setTracking(true);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setFocusPolicy(Qt::NoFocus); // Tab goes to the lists themselves
    m_content = new QWidget;
    for (const SubList& sub : subLists())
        sub.grid->setParent(m_content);
    ScrollBox1->setWidget(m_content);
    // Pointers are filled by index, so this order must match the sub-list order in the constructor
    // call.
    DataGrid** grids[] = {&DBGrid26, &DBGrid25, &DBGrid27, &DBGrid28, &DBGrid29, &DBGrid41};
    for (int i = 0; i < kLists; ++i)
        *grids[i] = subLists()[i].grid;
    dockGroupRight(320);
}

void TFrameSetka::arrangeSubLists(const QSize& area)
{
    ScrollBox1->setGeometry(0, 0, area.width(), area.height());
    const int share = area.height() / kLists;
    const bool fits = share >= kSharedMinimum;
    // Taking 3 off each share keeps the content 18 short of the viewport, so no scroll bar
    // appears. Example: height 600 gives share 100, lists 97 high and content 582. Height 480
    // gives share 80, which is below 90, so each list is 100 high and the content is 600.
    const int height = fits ? share - 3 : kScrolledHeight;
    // When scrolling, the width leaves room for the vertical scroll bar so the bar does not cover
    // the lists.
    const int width = fits ? area.width() : area.width() - ScrollBox1->verticalScrollBar()->sizeHint().width();
    m_content->resize(width, height * kLists);
    int top = 0;
    for (const SubList& sub : subLists()) {
        sub.grid->setGeometry(0, top, width, height);
        top += height;
    }
}
