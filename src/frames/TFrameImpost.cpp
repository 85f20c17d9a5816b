#include "frames/TFrameImpost.h"

#include "app/Windows.h"
#include "data/DataMod.h"
#include "editors/TfrmEditImpost.h"
#include "frames/DataGrid.h"
#include "frames/ProfilePicture.h"

#include <QHBoxLayout>

namespace {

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
    d.editor = [] { return static_cast<QDialog*>(app::windows().frmEditImpost); };
    return d;
}

} // namespace

TFrameImpost::TFrameImpost(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent)
{
    Panel30 = new QWidget(this);
    Panel30->setObjectName(QStringLiteral("Panel30"));
    Panel16 = new QWidget(Panel30);
    Panel16->setObjectName(QStringLiteral("Panel16"));
    Panel16->setFixedWidth(198);
    imgImpost = new ProfilePicture(ProfilePicture::Kind::Mullion, QSize(178, 249), Panel16);
    imgImpost->setObjectName(QStringLiteral("imgImpost"));
    imgImpost->move(10, 2);

    auto* band = new QHBoxLayout(Panel30);
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(0);
    setBody(Panel30);
    band->addWidget(DBGrid1, 1);
    band->addWidget(Panel16);
}
