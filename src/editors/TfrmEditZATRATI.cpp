/*
 * Edits a cost item, stored as a category-28 MATERIAL row. One radio group holds the basis, stored
 * in ID_PROIZVODIT_OTKR. A second holds the kind of value, stored in ID_USILITEL, and contains the
 * value field that is written to STOIM. Both statements are built whole, without the shared tails.
 */
#include "editors/TfrmEditZATRATI.h"

#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "frames/TFrameZATRATI.h"
#include "data/SqlText.h"
#include "i18n/Terms.h"

#include <QRadioButton>

TfrmEditZATRATI::TfrmEditZATRATI(QWidget* parent)
    : EditorForm(QStringLiteral("frmEditZATRATI"), QStringLiteral("Label2"), parent)
{
    eNAME = addField(Label1, {"eNAME", "Label1", 58, Kind::Name, "NAME_MAT", Unit::None, 70});
    // Per position (2) is the default basis and sum (1) the default kind. The percent radio is
    // disabled, so the kind stored is 1.
    GB1 = addGroup("GB1", termCaption(257), "ID_PROIZVODIT_OTKR", Qt::Vertical);
    RB1 = addRadio(GB1, "RB1", termCaption(258), 1);
    RB2 = addRadio(GB1, "RB2", termCaption(259), 2, true);
    GB2 = addGroup("GB2", termCaption(256), "ID_USILITEL", Qt::Vertical);
    RB3 = addRadio(GB2, "RB3", [] { return i18n::term(179) + QStringLiteral(" $"); }, 1, true);
    RB4 = addRadio(GB2, "RB4", termCaption(255), 2);
    RB4->setEnabled(false);
    eVALUE = addField(Label3, {"eVALUE", "Label3", 254, Kind::Decimal, "STOIM", Unit::None, 50}, GB2);
    Label2 = promptLabel();
    setChecks({{eVALUE, 254}, {eNAME, 253}});
    setEnterChain({});
    setRefocusNameWhenTaken(false);
    setCaptionTerm(253);
}

EditorForm::ListTarget TfrmEditZATRATI::listTarget() const
{
    TfrmMain* main = app::windows().frmMain;
    return frameTarget(app::windows().DataMod->ZATRATI, main ? main->FrameZATRATI1 : nullptr);
}

QString TfrmEditZATRATI::insertStatement() const
{
    // A cost item has no currency, cost price or compatibility id of its own.
    return QStringLiteral("insert into MATERIAL values (") + sqlNewKey() + QStringLiteral(",") + QStringLiteral("28,")
        + sqlChoice(GB1) + QStringLiteral(",") + sqlChoice(GB2) + QStringLiteral(",0,0,0,0,0,0,") + sqlValue(eNAME)
        + QStringLiteral(",0,0,0,0,0,0,0,0,0,0,") + sqlValue(eVALUE) + QStringLiteral(",1,") + sqlProgram()
        + QStringLiteral(",0") + QStringLiteral(");");
}

QString TfrmEditZATRATI::updateStatement(qint64 key) const
{
    // STOIM is written raw as the final pair, so no comma separates it from the where clause.
    return QStringLiteral("update MATERIAL set ") + assign("ID_PROIZVODIT_OTKR", sqlChoice(GB1))
        + assign("ID_USILITEL", sqlChoice(GB2)) + assign("NAME_MAT", sqlValue(eNAME))
        + assign("ID_PROG", sqlProgram()) + QStringLiteral("STOIM=") + sqlValue(eVALUE) + QStringLiteral(" ")
        + QStringLiteral(" where ID_MATERIAL=") + sql::number(key) + QStringLiteral(";");
}
