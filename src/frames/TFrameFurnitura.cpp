#include "frames/TFrameFurnitura.h"

#include "app/ProgramState.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/DataSet.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FrameFurnitura");
    d.list = &TDataMod::MaterialFurnitura;
    d.columns = {QStringLiteral("name_mat"), QStringLiteral("name_shurup"), QStringLiteral("kol_shr_pm"),
                 QStringLiteral("sebest"), QStringLiteral("stoim"), QStringLiteral("name_valuta"),
                 QStringLiteral("ID_SOVMEST")};
    d.enterCode = TFrameFurnitura::kCode;
    return d;
}

} // namespace

TFrameFurnitura::TFrameFurnitura(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent)
{
    Panel1->setObjectName(QStringLiteral("Panel3"));

    Panel14 = new QWidget(this);
    Panel14->setObjectName(QStringLiteral("Panel14"));
    Panel14->setFixedHeight(33);
    Label9 = new QLabel(Panel14);
    Label9->setObjectName(QStringLiteral("Label9"));
    Edit9 = new QLineEdit(Panel14);
    Edit9->setObjectName(QStringLiteral("Edit9"));
    Edit9->setReadOnly(true);
    auto* header = new QHBoxLayout(Panel14);
    header->setContentsMargins(10, 4, 10, 4);
    header->addWidget(Label9);
    header->addWidget(Edit9, 1);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, Panel14);
}

void TFrameFurnitura::DBGrid1Enter()
{
    if (Edit9->text().trimmed().isEmpty()) {
        ADD->setEnabled(false);
        EDIT->setEnabled(false);
        DEL->setEnabled(false);
        return;
    }
    prog::state().currentCode = kCode;
    const bool rows = list() && list()->recordCount() > 0;
    for (QWidget* button : {static_cast<QWidget*>(EDIT), static_cast<QWidget*>(DEL)})
        button->setEnabled(rows);
    MenuItem2->setEnabled(rows);
    MenuItem3->setEnabled(rows);
}
