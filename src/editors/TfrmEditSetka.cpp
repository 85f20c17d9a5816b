/*
 * Edits an insect mesh by name only. Neither statement uses insertTail or updateTail: both write
 * ID_PROG from sqlProgram() themselves, and the update ends with its own where clause on
 * ID_MATERIAL.
 */
#include "editors/TfrmEditSetka.h"

#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "data/SqlText.h"
#include "frames/TFrameSetka.h"

TfrmEditSetka::TfrmEditSetka(QWidget* parent)
    : EditorForm(QStringLiteral("frmEditSetka"), QStringLiteral("Label2"), parent)
{
    eNAME = addField(Label1, {"eNAME", "Label1", 58, Kind::Name, "NAME_MAT", Unit::None, 70});
    Label2 = promptLabel();
    // The name is the only field checked.
    setChecks({{eNAME, 58}});
    setCaptionTerm(16);
}

EditorForm::ListTarget TfrmEditSetka::listTarget() const
{
    TfrmMain* main = app::windows().frmMain;
    return frameTarget(app::windows().DataMod->MaterialSetka, main ? main->FrameSetka1 : nullptr);
}

QString TfrmEditSetka::insertStatement() const
{
    // Category 15 leads the row; the 1 after the run of zeros is the currency, and the program and
    // a compatibility id of 0 follow.
    return QStringLiteral("insert into MATERIAL values (") + sqlNewKey() + QStringLiteral(",")
        + QStringLiteral("15,0,0,0,0,0,0,0,0,") + sqlValue(eNAME) + QStringLiteral(",0,0,0,0,0,0,0,0,0,0,0,1,")
        + sqlProgram() + QStringLiteral(",0") + QStringLiteral(");");
}

QString TfrmEditSetka::updateStatement(qint64 key) const
{
    return QStringLiteral("update MATERIAL set NAME_MAT =") + sqlValue(eNAME) + QStringLiteral(",")
        + QStringLiteral("ID_PROG=") + sqlProgram() + QStringLiteral(" ") + QStringLiteral(" where ID_MATERIAL=")
        + sql::number(key) + QStringLiteral(";");
}
