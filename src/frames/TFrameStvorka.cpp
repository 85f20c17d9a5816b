/*
 * Sash profile view: the base list frame plus a fixed-height band, added through addBand, that
 * holds the cross-section picture. On every resize the picture is recentred horizontally in that
 * band.
 */
#include "frames/TFrameStvorka.h"

#include "app/Windows.h"
#include "data/DataMod.h"
#include "editors/TfrmEditStvorka.h"
#include "frames/ProfilePicture.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FrameStvorka");
    d.list = &TDataMod::MaterialStvorka;
    d.columns = {QStringLiteral("NAME_MAT"), QStringLiteral("R3"), QStringLiteral("R4"), QStringLiteral("SEBEST"),
                 QStringLiteral("STOIM"), QStringLiteral("name_valuta"), QStringLiteral("name_type_stv"), QStringLiteral("NAME_USILITEL"),
                 QStringLiteral("NAME_UP_PR"), QStringLiteral("NAME_UP_ST"), QStringLiteral("NAME_SHURUP"), QStringLiteral("KOL_SHR_PM"),
                 QStringLiteral("PS"), QStringLiteral("PP"), QStringLiteral("PPU"), QStringLiteral("VYVIS"),
                 QStringLiteral("ID_SOVMEST")};
    d.enterCode = 3;
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditStvorka); };
    return d;
}

} // namespace

TFrameStvorka::TFrameStvorka(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent)
{
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(241);
    imgStvorka = new ProfilePicture(ProfilePicture::Kind::Sash, QSize(178, 233), Panel2);
    imgStvorka->setObjectName(QStringLiteral("imgStvorka"));
    // Only the y offset of 4 lasts; FrameResize replaces x on the first resize.
    imgStvorka->move(0, 4);
    addBand(Panel2);
}

void TFrameStvorka::FrameResize()
{
    // Example: a band 500 wide gives x = 250 - 89 = 161 for the 178-wide picture. A band narrower
    // than 178 gives a negative x, which cuts the picture equally on both sides.
    imgStvorka->move(Panel2->width() / 2 - imgStvorka->width() / 2, imgStvorka->y());
}

void TFrameStvorka::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first; the picture is then placed from Panel2's width as it stands.
    ListFrame::resizeEvent(event);
    FrameResize();
}
