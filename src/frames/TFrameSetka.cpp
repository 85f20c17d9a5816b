#include "frames/TFrameSetka.h"

#include "data/DataMod.h"

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FrameSetka");
    d.list = &TDataMod::MaterialSetka;
    d.columns = {QStringLiteral("name_mat")};
    d.enterCode = 15;
    return d;
}

} // namespace

TFrameSetka::TFrameSetka(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent) {}
