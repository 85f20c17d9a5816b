#include "frames/TFrameZamok.h"

#include "data/DataMod.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FrameZamok");
    d.list = &TDataMod::MaterialZamok;
    d.columns = {QStringLiteral("NAME_MAT"), QStringLiteral("SEBEST"), QStringLiteral("STOIM"), QStringLiteral("name_valuta"),
                 QStringLiteral("NAME_OTVET_LEVO"), QStringLiteral("NAME_OTVET_PRAVO"), QStringLiteral("NAME_OTVET_SHT_LEVO"), QStringLiteral("NAME_OTVET_SHT_PRAVO"),
                 QStringLiteral("ID_SOVMEST")};
    d.enterCode = 12;
    return d;
}

} // namespace

TFrameZamok::TFrameZamok(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent) {}
