/*
 * Frame profile view: the base list frame plus a fixed-height band, added through addBand, that
 * holds the cross-section picture. On every resize the picture is recentred horizontally in that
 * band.
 */
#include "frames/TFrameRama.h"

#include "app/Windows.h"
#include "data/DataMod.h"
#include "editors/TfrmEditRama.h"
#include "frames/ProfilePicture.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FrameRama");
    d.list = &TDataMod::MaterialRama;
    d.columns = {QStringLiteral("NAME_MAT"), QStringLiteral("R3"), QStringLiteral("R4"), QStringLiteral("SEBEST"),
                 QStringLiteral("STOIM"), QStringLiteral("name_valuta"), QStringLiteral("NAME_USILITEL"), QStringLiteral("NAME_UP_PR"),
                 QStringLiteral("NAME_UP_ST"), QStringLiteral("NAME_SHURUP"), QStringLiteral("KOL_SHR_PM"), QStringLiteral("PS"),
                 QStringLiteral("PP"), QStringLiteral("PPU"), QStringLiteral("VYVIS"), QStringLiteral("VYVIS_POROG"),
                 QStringLiteral("NAME_KAPELNIC"), QStringLiteral("ID_SOVMEST")};
    d.enterCode = 1;
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditRama); };
    return d;
}

} // namespace

TFrameRama::TFrameRama(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent)
{
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(184);
    imgRama = new ProfilePicture(ProfilePicture::Kind::Frame, QSize(178, 176), Panel2);
    imgRama->setObjectName(QStringLiteral("imgRama"));
    // Only the y offset of 4 lasts; FrameResize replaces x on the first resize.
    imgRama->move(0, 4);
    addBand(Panel2);
}

void TFrameRama::FrameResize()
{
    // Example: a band 400 wide gives x = 200 - 89 = 111 for the 178-wide picture. A band narrower
    // than 178 gives a negative x, which cuts the picture equally on both sides.
    imgRama->move(Panel2->width() / 2 - imgRama->width() / 2, imgRama->y());
}

void TFrameRama::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first; the picture is then placed from Panel2's width as it stands.
    ListFrame::resizeEvent(event);
    FrameResize();
}
