#include "frames/TFramePorog.h"

#include "data/DataMod.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FramePorog");
    d.list = &TDataMod::MaterialPorog;
    d.columns = {QStringLiteral("name_mat"), QStringLiteral("sebest"), QStringLiteral("stoim"), QStringLiteral("name_valuta"),
                 QStringLiteral("name_uplotnenie"), QStringLiteral("PP"), QStringLiteral("ID_SOVMEST")};
    d.enterCode = 22;
    return d;
}

} // namespace

TFramePorog::TFramePorog(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent) {}
