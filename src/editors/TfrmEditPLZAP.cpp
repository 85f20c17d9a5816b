/*
 * Builds the PVC-fill editor on FillEditor, which creates the name, bead and price widgets. This
 * class only names the bead pointers, the target list and the SQL, storing the chosen bead from
 * eSHTAPIK in ID_SHTAPIK.
 */
#include "editors/TfrmEditPLZAP.h"

#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "data/SqlText.h"
#include "frames/TFramePLZAP.h"

TfrmEditPLZAP::TfrmEditPLZAP(QWidget* parent)
    : FillEditor({"frmEditPLZAP", "Label2", 58, 20, "Label3", "FtSpeedButton3", true}, parent)
{
    Label3 = beadLabel;
    FtSpeedButton3 = beadPicker;
    Label2 = promptLabel();
}

EditorForm::ListTarget TfrmEditPLZAP::listTarget() const
{
    TfrmMain* main = app::windows().frmMain;
    return frameTarget(app::windows().DataMod->MaterialPLZAP, main ? main->FramePLZAP1 : nullptr);
}

QString TfrmEditPLZAP::insertStatement() const
{
    // The category written is whatever the current code is when saving, not a fixed number.
    return QStringLiteral("insert into MATERIAL values (") + sqlNewKey() + QStringLiteral(",")
        + sql::number(prog::state().currentCode) + QStringLiteral(",0,0,0,0,0,0,") + sqlValue(eSHTAPIK)
        + QStringLiteral(",0,") + sqlValue(eNAME) + QStringLiteral(",0,0,0,0,0,0,0,0,0") + insertTail();
}

QString TfrmEditPLZAP::updateStatement(qint64 key) const
{
    return QStringLiteral("update MATERIAL set NAME_MAT =") + sqlValue(eNAME) + QStringLiteral(",")
        + assign("ID_SHTAPIK", sqlValue(eSHTAPIK)) + updateTail(key);
}
