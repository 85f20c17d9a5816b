/*
 * Builds the drip-sill form, names the list it refreshes and writes category-27 MATERIAL rows. The
 * order of the constructor's add calls lays out the fields. Both statements read those fields and
 * the calculation group, whose chosen value is stored in ID_SHURUP.
 */
#include "editors/TfrmEditOtliv.h"

#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "frames/TFrameOtliv.h"
#include "i18n/Terms.h"

TfrmEditOtliv::TfrmEditOtliv(QWidget* parent)
    : EditorForm(QStringLiteral("frmEditOtliv"), QStringLiteral("lbERROR"), parent)
{
    eNAME = addField(Label1, {"eNAME", "Label1", 58, Kind::Name, "NAME_MAT", Unit::None, 70});
    eSEBEST = addField(Label6, {"eSEBEST", "Label6", 33, Kind::Decimal, "SEBEST"});
    eSTOIM = addField(Label7, {"eSTOIM", "Label7", 34, Kind::Decimal, "STOIM"});
    // The group caption joins three terms with a space and a slash. The radios store 5, which is
    // the default, or 6.
    GB1 = addGroup("GB1", [] { return i18n::term(235) + QLatin1Char(' ') + i18n::term(33) + QLatin1Char('/') + i18n::term(34); },
                   "ID_SHURUP");
    rbMKVA = addRadio(GB1, "rbMKVA", termCaption(236), 5, true);
    rbMP = addRadio(GB1, "rbMP", termCaption(237), 6);
    addCurrency();
    eID_SOVMEST = addField(lbID_SOVMEST, {"eID_SOVMEST", "lbID_SOVMEST", 264, Kind::Whole, "ID_SOVMEST"});
    lbERROR = promptLabel();
    setChecks({{eID_SOVMEST, 264}, {eSTOIM, 34}, {eSEBEST, 33}, {eNAME, 58}});
    setCaptionSeparator(QStringLiteral(" "));
    setCaptionTerm(234);
    // Long drip-sill names read better in a wider window.
    allowResizing();
}

EditorForm::ListTarget TfrmEditOtliv::listTarget() const
{
    TfrmMain* main = app::windows().frmMain;
    return frameTarget(app::windows().DataMod->qrOtliv, main ? main->FrameOtliv1 : nullptr);
}

QString TfrmEditOtliv::insertStatement() const
{
    // The calculation choice takes the slot that the update names ID_SHURUP, four zeros after the
    // category.
    return QStringLiteral("insert into MATERIAL values (") + sqlNewKey() + QStringLiteral(",27,0,0,0,0,")
        + sqlChoice(GB1) + QStringLiteral(",0,0,0,") + sqlValue(eNAME) + QStringLiteral(",0,0,0,0,0,0,0,0,0")
        + insertTail();
}

QString TfrmEditOtliv::updateStatement(qint64 key) const
{
    return QStringLiteral("update MATERIAL set NAME_MAT =") + sqlValue(eNAME) + QStringLiteral(",")
        + assign("ID_SHURUP", sqlChoice(GB1)) + updateTail(key);
}
