/*
 * Builds the fittings editor on EditorForm. The constructor registers the fields, the screw
 * reference with its picker, the currency, the compatibility id and the prompt, then the order of
 * the checks. The overrides give the screw-count caption, how the fittings list is found again
 * after a save, and the insert and update statements.
 */
#include "editors/TfrmEditFurnitura.h"

#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "data/SqlText.h"
#include "frames/TFrameFurnitura.h"
#include "i18n/Terms.h"

#include <QLabel>

namespace {

constexpr int kAmount = 63;
constexpr int kScrew = 7;

} // namespace

TfrmEditFurnitura::TfrmEditFurnitura(QWidget* parent)
    : EditorForm(QStringLiteral("frmEditFurnitura"), QStringLiteral("Label2"), parent)
{
    eNAME = addField(Label1, {"eNAME", "Label1", 58, Kind::Name, "NAME_MAT", Unit::None, 70});
    eSHURUP = addReference(Label3, FtSpeedButton3, {"eSHURUP", "Label3", kScrew, Kind::Reference, "ID_SHURUP"},
                           {"FtSpeedButton3", 17, kScrew, "NAME_SHURUP"});
    eKOLVOSHUR = addField(Label4, {"eKOLVOSHUR", "Label4", kAmount, Kind::Whole, "KOL_SHR_PM"});
    eSEBEST = addField(Label6, {"eSEBEST", "Label6", 33, Kind::Decimal, "SEBEST"});
    eSTOIM = addField(Label7, {"eSTOIM", "Label7", 34, Kind::Decimal, "STOIM"});
    addCurrency();
    eID_SOVMEST = addField(lbID_SOVMEST, {"eID_SOVMEST", "lbID_SOVMEST", 264, Kind::Whole, "ID_SOVMEST"});
    Label2 = promptLabel();
    setChecks({{eID_SOVMEST, 264},
               {eSTOIM, 34, Unit::None, kAmount},
               {eSEBEST, 33, Unit::None, kAmount},
               {eKOLVOSHUR, kScrew, Unit::None, kAmount},
               {eSHURUP, kScrew},
               {eNAME, 58}});
    setCaptionTerm(14);
}

void TfrmEditFurnitura::arrange()
{
    // The number of screws: "Amount Screw".
    Label4->setText(i18n::term(kAmount) + QLatin1Char(' ') + i18n::term(kScrew));
}

EditorForm::ListTarget TfrmEditFurnitura::listTarget() const
{
    TfrmMain* main = app::windows().frmMain;
    ListTarget target = frameTarget(app::windows().DataMod->MaterialFurnitura, main ? main->FrameFurnitura1 : nullptr, true);
    // An edited fitting is found again by its key, a new one by its name.
    target.locateEditedByKey = true;
    return target;
}

QString TfrmEditFurnitura::insertStatement() const
{
    // The 13 is the category and the producer comes from the state at insert time; fixed zeros
    // fill the columns between the screw, the name and the screw count, and insertTail finishes
    // the row.
    return QStringLiteral("insert into MATERIAL values (") + sqlNewKey() + QStringLiteral(",13,")
        + sql::number(prog::state().currentProducer) + QStringLiteral(",0,0,0,") + sqlValue(eSHURUP)
        + QStringLiteral(",0,0,0,") + sqlValue(eNAME) + QStringLiteral(",0,0,0,") + sqlValue(eKOLVOSHUR)
        + QStringLiteral(",0,0,0,0,0") + insertTail();
}

QString TfrmEditFurnitura::updateStatement(qint64 key) const
{
    // Only the name, the screw and the screw count are set here; updateTail(key) finishes the
    // statement.
    return QStringLiteral("update MATERIAL set NAME_MAT =") + sqlValue(eNAME) + QStringLiteral(",")
        + assign("ID_SHURUP", sqlValue(eSHURUP)) + assign("KOL_SHR_PM", sqlValue(eKOLVOSHUR)) + updateTail(key);
}
