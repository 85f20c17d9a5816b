/*
 * Builds the mullion view as two parts. At the top is a band of fixed height, where the mullion
 * grid stretches beside a fixed-width picture panel. Below it is the sub-list group, which takes
 * all the remaining height. The SubListFrame base creates the two sub-lists; the constructor only
 * keeps pointers to their grids and adds a spacer widget between them. arrangeSubLists then places
 * the three side by side whenever the base hands it an area size.
 */
#include "frames/TFrameImpost.h"

#include "app/Windows.h"
#include "data/DataMod.h"
#include "editors/TfrmEditImpost.h"
#include "frames/DataGrid.h"
#include "frames/ProfilePicture.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kSpacerWidth = 9;

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FrameImpost");
    d.list = &TDataMod::MaterialImpost;
    d.columns = {QStringLiteral("NAME_MAT"), QStringLiteral("R3"), QStringLiteral("R4"), QStringLiteral("R5"),
                 QStringLiteral("SEBEST"), QStringLiteral("STOIM"), QStringLiteral("name_valuta"), QStringLiteral("NAME_USILITEL"),
                 QStringLiteral("NAME_UP_PR"), QStringLiteral("NAME_UP_ST"), QStringLiteral("NAME_SHURUP"), QStringLiteral("KOL_SHR_PM"),
                 QStringLiteral("PS"), QStringLiteral("PP"), QStringLiteral("PPU"), QStringLiteral("VYVIS"),
                 QStringLiteral("ID_SOVMEST")};
    d.enterCode = 2;
    // The lambda looks the editor up in the window registry each time it runs, not when the
    // description is built.
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditImpost); };
    return d;
}

} // namespace

TFrameImpost::TFrameImpost(TfrmMain& main, QWidget* parent)
    : SubListFrame(main, description(), 2, "GroupBox36",
                   {{"DBGrid2", &TDataMod::Material_Dop1, 25, 10, 13}, {"DBGrid3", &TDataMod::Material_Dop2, 26, 17, 7}},
                   parent)
{
    DBGrid2 = subLists()[0].grid;
    DBGrid3 = subLists()[1].grid;
    Panel2 = new QWidget(subListArea());
    Panel2->setObjectName(QStringLiteral("Panel2"));

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel30 = new QWidget(body);
    Panel30->setObjectName(QStringLiteral("Panel30"));
    Panel30->setFixedHeight(253);
    Panel16 = new QWidget(Panel30);
    Panel16->setObjectName(QStringLiteral("Panel16"));
    Panel16->setFixedWidth(198);
    imgImpost = new ProfilePicture(ProfilePicture::Kind::Mullion, QSize(178, 249), Panel16);
    imgImpost->setObjectName(QStringLiteral("imgImpost"));
    imgImpost->move(10, 2);

    auto* band = new QHBoxLayout(Panel30);
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(0);
    setBody(body);
    band->addWidget(DBGrid1, 1);
    band->addWidget(Panel16);
    column->addWidget(Panel30);
    column->addWidget(group(), 1);
    // Tab order is set last, once every widget of the view exists.
    orderTabs();
}

// Example: a group 600 wide gives left = 300 - 4 = 296. The piece grid then spans 0 to 296, the
// spacer 296 to 305, and the screw grid starts at 305 with the rest of the area's width. std::max
// keeps both widths from going negative on a very narrow area.
void TFrameImpost::arrangeSubLists(const QSize& area)
{
    // The two lists share the width evenly around the spacer.
    const int left = std::max(0, group()->width() / 2 - kSpacerWidth / 2);
    DBGrid2->setGeometry(0, 0, left, area.height());
    Panel2->setGeometry(left, 0, kSpacerWidth, area.height());
    DBGrid3->setGeometry(left + kSpacerWidth, 0, std::max(0, area.width() - left - kSpacerWidth), area.height());
}
