/*
 * Builds the glass-fill editor on FillEditor and writes its rows. Its update sets SEBEST and STOIM
 * itself beside the bead and name, and closes with currencyTail(key).
 */
#include "editors/TfrmEditPRZAP.h"

#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "frames/TFramePRZAP.h"

TfrmEditPRZAP::TfrmEditPRZAP(QWidget* parent)
    : FillEditor({"frmEditPRZAP", "Label14", 17, 17, "Label2", "FtSpeedButton8", false}, parent)
{
    Label2 = beadLabel;
    FtSpeedButton8 = beadPicker;
    Label14 = promptLabel();
}

EditorForm::ListTarget TfrmEditPRZAP::listTarget() const
{
    TfrmMain* main = app::windows().frmMain;
    return frameTarget(app::windows().DataMod->MaterialPRZAP, main ? main->FramePRZAP1 : nullptr);
}

QString TfrmEditPRZAP::insertStatement() const
{
    // A glass fill is always category 18, whatever list is in front.
    return QStringLiteral("insert into MATERIAL values (") + sqlNewKey() + QStringLiteral(",18,0,")
        + QStringLiteral("0,0,0,0,0,") + sqlValue(eSHTAPIK) + QStringLiteral(",") + QStringLiteral("0,")
        + sqlValue(eNAME) + QStringLiteral(",") + QStringLiteral("0,0,0,0,0,0,0,0,0") + insertTail();
}

QString TfrmEditPRZAP::updateStatement(qint64 key) const
{
    // All four columns change in one statement, ending with the key supplied to currencyTail.
    return QStringLiteral("update MATERIAL set ") + assign("SEBEST", sqlValue(eSEBEST))
        + assign("STOIM", sqlValue(eSTOIM)) + assign("ID_SHTAPIK", sqlValue(eSHTAPIK))
        + assign("NAME_MAT", sqlValue(eNAME)) + currencyTail(key);
}
