// The lock, threshold and insect mesh editors against a real catalog: the
// prompt each order of checks leaves, the exact statement the runner receives
// for a new and a changed row, and the row the catalog then holds.

#include "EditorHarness.h"

#include "editors/TfrmEditPorog.h"
#include "editors/TfrmEditSetka.h"
#include "editors/TfrmEditZamok.h"
#include "frames/ListFrame.h"

#include <QStackedWidget>

using namespace editortest;

namespace {

// Piece components (the lock's counterparts) and a gasket (the threshold's).
const QStringList kParts = {
    materialRow(101, 10, "Counterpart L"), materialRow(102, 10, "Counterpart R"),
    materialRow(103, 10, "Counterpart ML"), materialRow(104, 10, "Counterpart MR"),
    materialRow(110, 5, "Threshold gasket"),
};

// Each entry pairs a pick button's object name with the text chosen for it. The new-lock statement
// shows where they land: FtSpeedButton3 (101) goes to ID_USILITEL, FtSpeedButton1 (102) to
// ID_UP_PR, FtSpeedButton2 (103) to ID_UP_ST and FtSpeedButton4 (104) to ID_SHURUP.
const QStringList kLockPicks = {"FtSpeedButton3=counterpart l", "FtSpeedButton1=counterpart r",
                                "FtSpeedButton2=counterpart ml", "FtSpeedButton4=counterpart mr"};

// The order of the values in every expected row string: "12|101|..." starts with ID_KATEGOR 12,
// and the seventh field is always NAME_MAT.
const QString kColumns = "ID_KATEGOR,ID_USILITEL,ID_UP_PR,ID_UP_ST,ID_SHURUP,ID_UPLOTNENIE,NAME_MAT,PP,SEBEST,STOIM,"
                         "TYPE_VALUTA,ID_PROG,ID_SOVMEST";

} // namespace

// init builds a fresh Harness for each test function and data row, seeds the parts and adds the
// three editors. cleanup destroys the harness, so no statement, report or row carries over to the
// next row.
class TestHardwareEditors : public QObject {
    Q_OBJECT

    std::unique_ptr<Harness> h;
    // Set in init from the fresh harness; the previous test's pointers are replaced before they
    // could be used again.
    TfrmEditZamok* m_lock = nullptr;
    TfrmEditPorog* m_threshold = nullptr;
    TfrmEditSetka* m_mesh = nullptr;

    // Matches the data rows' editor column against each dialog's object name. A name matching none
    // gives null, and both callers dereference the result, so every data row must name one of the
    // three editors.
    QDialog* editor(const QString& name) const
    {
        for (QDialog* dialog : std::initializer_list<QDialog*>{m_lock, m_threshold, m_mesh}) {
            if (dialog->objectName() == name)
                return dialog;
        }
        return nullptr;
    }

    // The category the main window shows before the editor opens. The same code is the second
    // value of each expected insert: lock 12, threshold 22, mesh 15. Any other name falls through
    // to 15.
    static int codeOf(const QString& editor)
    {
        return editor == "frmEditZamok" ? 12 : editor == "frmEditPorog" ? 22 : 15;
    }

private slots:
    // A failing QVERIFY2 returns from init, so the test row is skipped instead of running against
    // a half-built catalog.
    void init()
    {
        h = std::make_unique<Harness>();
        QVERIFY2(h->ok(), qPrintable(h->failure));
        QVERIFY2(h->seed(kParts), qPrintable(h->failure));
        // The windows are added after seeding, so the parts already exist when an editor offers
        // them for picking.
        m_lock = h->addWindow(&app::Windows::frmEditZamok);
        m_threshold = h->addWindow(&app::Windows::frmEditPorog);
        m_mesh = h->addWindow(&app::Windows::frmEditSetka);
    }

    void cleanup() { h.reset(); }

    // Each row opens an editor in "new" mode, fills it, and expects Label2 to show the prompt. An
    // expected empty prompt also means Save must be enabled.
    void prompts_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("units");
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QString>("prompt"); // empty: saving allowed

        const Inputs lock = {{"eNAME", "Lock"}, {"eSEBEST", "1"}, {"eSTOIM", "2"}, {"eID_SOVMEST", "0"}};
        QTest::newRow("new lock asks for its name") << "frmEditZamok" << 1 << Inputs{} << QStringList{} << pleaseEnter("Locks");
        QTest::newRow("lock complete") << "frmEditZamok" << 1 << lock << kLockPicks << "";
        // mid(0, 3) keeps the first three picks and drops FtSpeedButton4. That is the only missing
        // input, so the prompt names that counterpart.
        QTest::newRow("lock without its mullion right counterpart") << "frmEditZamok" << 1 << lock << kLockPicks.mid(0, 3)
                                                                   << pleaseEnter("Counterpart mullion right");
        // Choosing "(none)" for all four counterparts still counts as filled, and saving stays
        // allowed.
        QTest::newRow("lock: a category-0 entry is a counterpart")
            << "frmEditZamok" << 1 << lock
            << QStringList{"FtSpeedButton3=(none)", "FtSpeedButton1=(none)", "FtSpeedButton2=(none)", "FtSpeedButton4=(none)"}
            << "";
        // With both prices invalid, the lock names its selling price, while the threshold row
        // below names its cost price.
        QTest::newRow("lock, both prices wrong: the selling price")
            << "frmEditZamok" << 1 << Inputs{{"eNAME", "L"}, {"eSEBEST", "x"}, {"eSTOIM", "y"}, {"eID_SOVMEST", "0"}} << kLockPicks
            << pleaseEnter("Total amount");

        const Inputs threshold = {{"eNAME", "Sill"}, {"ePPU", "12.5"}, {"eSEBEST", "1"}, {"eSTOIM", "2"}, {"eID_SOVMEST", "0"}};
        const QStringList gasket = {"FtSpeedButton3=threshold"};
        QTest::newRow("threshold complete") << "frmEditPorog" << 1 << threshold << gasket << "";
        QTest::newRow("threshold, both prices wrong: the cost price")
            << "frmEditPorog" << 1 << Inputs{{"eNAME", "S"}, {"ePPU", "1"}, {"eSEBEST", "x"}, {"eSTOIM", "y"}, {"eID_SOVMEST", "0"}}
            << gasket << pleaseEnter("Selfcost per item");
        // With units set to 2 and only a name typed, the threshold prompts for its size. The
        // expected label ends in an opening quote mark.
        QTest::newRow("threshold size in inches") << "frmEditPorog" << 2 << Inputs{{"eNAME", "S"}} << gasket
                                                  << pleaseEnter("Subtract size at a threshold, \"");
        QTest::newRow("threshold without gasket") << "frmEditPorog" << 1 << threshold << QStringList{} << pleaseEnter("Gasket");
        QTest::newRow("threshold without name") << "frmEditPorog" << 1 << Inputs{} << QStringList{} << pleaseEnter("Threshold");

        // A name of only spaces counts as missing.
        QTest::newRow("mesh without name") << "frmEditSetka" << 1 << Inputs{{"eNAME", "  "}} << QStringList{} << pleaseEnter("Name");
        QTest::newRow("mesh complete") << "frmEditSetka" << 1 << Inputs{{"eNAME", "Mesh"}} << QStringList{} << "";
    }

    // Nothing is saved here, so the harness must have run no statement at all.
    void prompts()
    {
        QFETCH(QString, editor);
        QFETCH(int, units);
        QFETCH(Inputs, inputs);
        QFETCH(QStringList, picks);
        QFETCH(QString, prompt);
        // The units live in global program state and must be set before the category and editor
        // are shown.
        prog::state().units = std::uint8_t(units);
        h->showCategory(codeOf(editor));
        QString shown;
        bool saveEnabled = false;
        // The inspection runs while the dialog is shown, because the prompt and the button state
        // are read from the live window.
        runEditor(*this->editor(editor), "new", inputs, picks, [&](QDialog& w) {
            shown = editortest::prompt(w, "Label2");
            saveEnabled = button(w, "ftSave")->isEnabled();
        });
        QCOMPARE(shown, prompt);
        QCOMPARE(saveEnabled, prompt.isEmpty());
        QVERIFY(h->statements.isEmpty());
    }

    // Each row saves once and checks four things: the caption, the single statement text, the
    // read-back row and the list position. '@PROG' in the statement and in the row goes through
    // withProg before the comparison.
    void statements_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("existing"); // the row being changed (key 300)
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("row"); // the saved row, columns of kColumns

        // A radio input of "#" selects rbEuro, and that stores TYPE_VALUTA 2. The rows without a
        // currency choice store 1. Columns the lock does not use are written as 0.
        QTest::newRow("new lock") << "frmEditZamok" << "new" << ""
            << Inputs{{"eNAME", "Lock A"}, {"eSEBEST", "1.5"}, {"eSTOIM", "2"}, {"eID_SOVMEST", "7"}, {"rbEuro", "#"}} << kLockPicks
            << "New: Locks"
            << "insert into MATERIAL values (0,12,0,101,102,103,104,0,0,0,'Lock A',0,0,0,0,0,0,0,0,0,1.5,2,2,'@PROG',7);"
            << "12|101|102|103|104|0|Lock A|0|1.5|2|2|@PROG|7";
        // Only the name, the currency and one counterpart change. The update still rewrites all
        // four counterparts, the prices and ID_SOVMEST from the loaded row. ID_USILITEL becomes
        // 104, the same part as ID_SHURUP, and that duplicate is accepted.
        QTest::newRow("changed lock")
            << "frmEditZamok" << "edit"
            << materialRow(300, 12, "Lock B", {{"ID_USILITEL", 101}, {"ID_UP_PR", 102}, {"ID_UP_ST", 103}, {"ID_SHURUP", 104},
                                               {"SEBEST", 3}, {"STOIM", 4}, {"TYPE_VALUTA", 2}, {"ID_SOVMEST", 5}})
            << Inputs{{"eNAME", "Lock C"}, {"rbUSD", "#"}} << QStringList{"FtSpeedButton3=counterpart mr"} << "Edit: Locks"
            << "update MATERIAL set NAME_MAT ='Lock C',ID_USILITEL=104,ID_UP_PR=102,ID_UP_ST=103,ID_SHURUP=104,SEBEST=3,"
               "STOIM=4,TYPE_VALUTA=1,ID_PROG='@PROG',ID_SOVMEST=5  where ID_MATERIAL=300;"
            << "12|104|102|103|104|0|Lock C|0|3|4|1|@PROG|5";
        // The gasket (110) lands in ID_UPLOTNENIE, the sixth column of kColumns, and the size 12.5
        // lands in PP.
        QTest::newRow("new threshold") << "frmEditPorog" << "new" << ""
            << Inputs{{"eNAME", "Sill 20"}, {"ePPU", "12.5"}, {"eSEBEST", "1"}, {"eSTOIM", "2.25"}, {"eID_SOVMEST", "0"}}
            << QStringList{"FtSpeedButton3=threshold"} << "New: Threshold"
            << "insert into MATERIAL values (0,22,0,0,0,0,0,0,0,110,'Sill 20',0,0,0,0,0,12.5,0,0,0,1,2.25,1,'@PROG',0);"
            << "22|0|0|0|0|110|Sill 20|12.5|1|2.25|1|@PROG|0";
        // No picks are made, so the loaded gasket 110 and the name are written back unchanged,
        // next to the new PP 9.5 and ID_SOVMEST 2.
        QTest::newRow("changed threshold") << "frmEditPorog" << "edit"
            << materialRow(300, 22, "Sill 15", {{"ID_UPLOTNENIE", 110}, {"PP", 8}, {"SEBEST", 3}, {"STOIM", 4}, {"TYPE_VALUTA", 1}})
            << Inputs{{"ePPU", "9.5"}, {"eID_SOVMEST", "2"}} << QStringList{} << "Edit: Threshold"
            << "update MATERIAL set NAME_MAT ='Sill 15',ID_UPLOTNENIE=110, PP=9.5,SEBEST=3,STOIM=4,TYPE_VALUTA=1,"
               "ID_PROG='@PROG',ID_SOVMEST=2  where ID_MATERIAL=300;"
            << "22|0|0|0|0|110|Sill 15|9.5|3|4|1|@PROG|2";
        // The mesh stores only a name; prices stay 0 and the currency is 1.
        QTest::newRow("new mesh") << "frmEditSetka" << "new" << "" << Inputs{{"eNAME", "Mesh A"}} << QStringList{}
            << "New: Antimosquito grid"
            << "insert into MATERIAL values (0,15,0,0,0,0,0,0,0,0,'Mesh A',0,0,0,0,0,0,0,0,0,0,0,1,'@PROG',0);"
            << "15|0|0|0|0|0|Mesh A|0|0|0|1|@PROG|0";
        // The mesh update sets only NAME_MAT and ID_PROG. The read-back row therefore still shows
        // the seeded prices 5 and 6, currency 2 and ID_SOVMEST 9.
        QTest::newRow("changed mesh keeps its prices") << "frmEditSetka" << "edit"
            << materialRow(300, 15, "Mesh B", {{"SEBEST", 5}, {"STOIM", 6}, {"TYPE_VALUTA", 2}, {"ID_SOVMEST", 9}})
            << Inputs{{"eNAME", "Mesh C"}} << QStringList{} << "Edit: Antimosquito grid"
            << "update MATERIAL set NAME_MAT ='Mesh C',ID_PROG='@PROG'  where ID_MATERIAL=300;"
            << "15|0|0|0|0|0|Mesh C|0|5|6|2|@PROG|9";
    }

    // The existing row (key 300) is seeded before the category is shown, so the list contains it
    // when edit mode needs it.
    void statements()
    {
        QFETCH(QString, editor);
        QFETCH(QString, mode);
        QFETCH(QString, existing);
        QFETCH(Inputs, inputs);
        QFETCH(QStringList, picks);
        QFETCH(QString, caption);
        QFETCH(QString, statement);
        QFETCH(QString, row);
        if (!existing.isEmpty())
            QVERIFY2(h->seed({existing}), qPrintable(h->failure));
        const int code = codeOf(editor);
        h->showCategory(code);
        // After showCategory, the panel's current page must be a list frame. Its list is later
        // checked for where it stands after the save.
        ListFrame* frame = qobject_cast<ListFrame*>(h->main->pnlFrame->currentWidget());
        QVERIFY(frame);
        if (mode == "edit")
            QVERIFY(h->focusRow(frame->list(), "ID_MATERIAL", 300));
        QString shownCaption;
        runEditor(*this->editor(editor), mode, inputs, picks, [&](QDialog& w) {
            shownCaption = w.windowTitle();
            // The mesh editor has one box: Enter there saves.
            if (editor == "frmEditSetka")
                QTest::keyClick(box(w, "eNAME"), Qt::Key_Return);
            else
                QTest::mouseClick(button(w, "ftSave"), Qt::LeftButton);
        });
        QCOMPARE(shownCaption, caption);
        QCOMPARE(h->statements, QStringList{withProg(statement)});
        QVERIFY2(h->reported.isEmpty(), qPrintable(h->reported.join('\n')));
        // Field 6 of the expected row is NAME_MAT. The saved row is found by that name, and
        // exactly one row must carry it.
        const QString name = row.section('|', 6, 6);
        QCOMPARE(h->rowsNamed(name, kColumns), QStringList{withProg(row)});
        // The list behind the editor stands on the saved row.
        QCOMPARE(frame->list()->fieldText("NAME_MAT").trimmed(), name);
    }
};

// Builds the test executable's main, running every private slot of TestHardwareEditors.
QTEST_MAIN(TestHardwareEditors)
#include "tst_hardwareeditors.moc"
