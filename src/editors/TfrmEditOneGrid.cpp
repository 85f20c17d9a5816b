/*
 * Edits one material of a simple category, or a fittings producer, through one form shaped by the
 * current code. arrange() copies that code into m_code, and captionTail, listTarget and both
 * statement builders branch on it afterwards, so arrange() must run first. A producer writes a
 * PROIZVODIT_OTKR row with its name and program only. Every other code writes a MATERIAL row whose
 * category is the code, except window sills.
 */
#include "editors/TfrmEditOneGrid.h"

#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "data/SqlText.h"
#include "frames/TFrameFurnitura.h"
#include "frames/TFrameOneGrid.h"
#include "frames/TFramePetli.h"
#include "i18n/Terms.h"

#include <QGroupBox>

namespace {

// These codes take paths of their own: hinges use their own list, and view code 67 is stored as
// category 26.
constexpr int kHingeCode = 11;
constexpr int kWindowSillCode = 67;
constexpr int kWindowSillCategory = 26;

// The term that names the category in the caption.
int categoryTerm(int code)
{
    // For example, code 24 gives term 14. Any unlisted code gives -1, which captionTail turns into
    // an empty tail.
    switch (code) {
    case 5: return 5;
    case 6: return 21;
    case 7: return 10;
    case 8: return 11;
    case 9: return 12;
    case 10: return 13;
    case 11: return 15;
    case 14: return 8;
    case 16: return 6;
    case 17: return 7;
    case 20: return 19;
    case 24: return 14;
    case 67: return 233;
    default: return -1;
    }
}

} // namespace

TfrmEditOneGrid::TfrmEditOneGrid(QWidget* parent)
    : EditorForm(QStringLiteral("frmEditOneGrid"), QStringLiteral("Label2"), parent)
{
    eNAME = addField(Label1, {"eNAME", "Label1", 58, Kind::Name, "NAME_MAT", Unit::None, 70});
    eSEBEST = addField(Label6, {"eSEBEST", "Label6", 33, Kind::Decimal, "SEBEST"});
    eSTOIM = addField(Label7, {"eSTOIM", "Label7", 34, Kind::Decimal, "STOIM"});
    addCurrency();
    eID_SOVMEST = addField(lbID_SOVMEST, {"eID_SOVMEST", "lbID_SOVMEST", 264, Kind::Whole, "ID_SOVMEST"});
    Label2 = promptLabel();
    setChecks({{eID_SOVMEST, 264}, {eSTOIM, 34}, {eSEBEST, 33}, {eNAME, 58}});
    setRefocusNameWhenTaken(false);
}

void TfrmEditOneGrid::arrange()
{
    // The copy is kept so the later statement builders use the code that was current when the
    // editor was arranged.
    m_code = prog::state().currentCode;
    // A producer has a name only.
    const bool material = !isProducer();
    setFieldShown(eSEBEST, material);
    setFieldShown(eSTOIM, material);
    setFieldShown(eID_SOVMEST, material);
    gbValuta->setVisible(material);
}

QString TfrmEditOneGrid::captionTail() const
{
    const int term = categoryTerm(m_code);
    return term < 0 ? QString() : i18n::term(term);
}

EditorForm::ListTarget TfrmEditOneGrid::listTarget() const
{
    TDataMod* data = app::windows().DataMod;
    TfrmMain* main = app::windows().frmMain;
    if (m_code == kHingeCode)
        return frameTarget(data->MaterialPetli, main ? main->FramePetli1 : nullptr);
    if (isProducer()) {
        // The producer list is keyed and named by PROIZVODIT_OTKR columns, so the table, key and
        // name columns of the frameTarget result are replaced.
        ListTarget target = frameTarget(data->Proiz_Otkr, main ? main->FrameFurnitura1 : nullptr);
        target.table = QStringLiteral("PROIZVODIT_OTKR");
        target.keyColumn = QStringLiteral("ID_PROIZVODIT_OTKR");
        target.nameColumn = QStringLiteral("NAME");
        return target;
    }
    return frameTarget(data->MaterialOneGrid, main ? main->FrameOneGrid1 : nullptr);
}

QString TfrmEditOneGrid::insertStatement() const
{
    if (isProducer())
        return QStringLiteral("insert into PROIZVODIT_OTKR values (") + sqlNewKey() + QStringLiteral(",")
            + sqlValue(eNAME) + QStringLiteral(",") + sqlProgram() + QStringLiteral(");");
    // Window sills have a view code of their own; their rows carry category 26.
    const int category = m_code == kWindowSillCode ? kWindowSillCategory : m_code;
    // Example: code 11 writes category 11 and code 67 writes 26; the name follows eight zero
    // slots.
    return QStringLiteral("insert into MATERIAL values (") + sqlNewKey() + QStringLiteral(",")
        + sql::number(category) + QStringLiteral(",0,0,0,0,0,0,0,0,") + sqlValue(eNAME)
        + QStringLiteral(",0,0,0,0,0,0,0,0,0") + insertTail();
}

QString TfrmEditOneGrid::updateStatement(qint64 key) const
{
    // A producer has only its name, so only NAME changes, matched by ID_PROIZVODIT_OTKR.
    if (isProducer())
        return QStringLiteral("update PROIZVODIT_OTKR set NAME =") + sqlValue(eNAME)
            + QStringLiteral(" where ID_PROIZVODIT_OTKR=") + sql::number(key) + QStringLiteral(";");
    return QStringLiteral("update MATERIAL set NAME_MAT =") + sqlValue(eNAME) + QStringLiteral(",") + updateTail(key);
}
