// The reinforcement, shared, PVC-fill, glass-fill, drip-sill and cost-item
// editors against a real catalog: the prompt for what is typed (last failing
// check wins, numbers in the user's locale), captions and save colours, the
// exact statement the runner receives and the row the catalog then holds, the
// name check across the catalog, the Enter chain and Escape.

#include "EditorHarness.h"

#include "frames/TFrameUsilitel.h"
#include "i18n/Terms.h"

#include <QAction>
#include <QGroupBox>

using namespace editortest;

// Drives each simple catalog editor through its modal window against a seeded catalog, then checks
// what the user saw and what was written. init creates a fresh Harness for every test or data row,
// and cleanup drops it. A test may seed rows, pick a category with showCategory and, for edit
// mode, focus a list row. It then queues steps on a ModalScript and calls show, which blocks while
// the queued steps act on each window that opens. Values captured inside those steps are compared
// after show returns, together with the statements the harness recorded and the rows read back
// from the catalog.
class TestSimpleEditors : public QObject {
    Q_OBJECT

    std::unique_ptr<Harness> h;

private slots:
    void init()
    {
        h = std::make_unique<Harness>();
        // QVERIFY2 stops the test at once when the harness reports it is not ok, and puts
        // h->failure in the message, so no test body runs on a broken harness.
        QVERIFY2(h->ok(), qPrintable(h->failure));
    }

    // Destroying the harness after every row means the next init starts with no seeded rows and no
    // recorded statements.
    void cleanup() { h.reset(); }

    // One row per typed state: the editor's object name, the category code shown first, the
    // default locale name, the box texts to type, and the prompt expected under the fields.
    void prompts_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QString>("prompt"); // empty: valid, saving allowed

        // The baseline is a complete reinforcement that raises no prompt. The rows below change
        // only the fields they name.
        const Inputs reinforcement = {{"eNAME", "Steel 1.5"}, {"ePP", "12.5"}, {"eSEBEST", "1"}, {"eSTOIM", "2"}, {"eID_SOVMEST", "3"}};
        // `but` takes the inputs by value, so the shared baseline stays intact. It then overwrites
        // or adds each changed key. For example, but(reinforcement, {{"eSEBEST","x"}}) keeps the
        // other four fields and sets eSEBEST to "x".
        auto but = [](Inputs inputs, const Inputs& changes) {
            for (auto it = changes.begin(); it != changes.end(); ++it)
                inputs[it.key()] = it.value();
            return inputs;
        };
        QTest::newRow("new reinforcement opens asking for its name") << "frmEditUsilitel" << 4 << "C" << Inputs{} << pleaseEnter("Reinforcement");
        QTest::newRow("reinforcement complete") << "frmEditUsilitel" << 4 << "C" << reinforcement << "";
        // When the name and a price both fail, the name's prompt is shown. This pins the rule that
        // a later failing check replaces an earlier one, and that the name is checked last.
        QTest::newRow("name empty and price invalid: the name wins") << "frmEditUsilitel" << 4 << "C"
            << but(reinforcement, {{"eNAME", "  "}, {"eSEBEST", "x"}}) << pleaseEnter("Reinforcement");
        // Cutting, selfcost, total amount and compatibility ID all fail here, yet "Cutting, mm" is
        // shown. Among these, the size check therefore comes after the price and ID checks.
        QTest::newRow("size after prices in the order") << "frmEditUsilitel" << 4 << "C"
            << but(reinforcement, {{"ePP", ""}, {"eSEBEST", "x"}, {"eSTOIM", ""}, {"eID_SOVMEST", ""}}) << pleaseEnter("Cutting, mm");
        // With both selfcost and total amount bad, the total amount wins, so it is checked after
        // selfcost.
        QTest::newRow("total amount after selfcost") << "frmEditUsilitel" << 4 << "C"
            << but(reinforcement, {{"eSEBEST", "x"}, {"eSTOIM", "y"}}) << pleaseEnter("Total amount");
        // Compatibility ID must be a whole number: "1.5" fails, and so does a lone blank in the
        // next row.
        QTest::newRow("compatibility id 1.5") << "frmEditUsilitel" << 4 << "C" << but(reinforcement, {{"eID_SOVMEST", "1.5"}}) << pleaseEnter("Compatibility ID");
        QTest::newRow("compatibility id empty") << "frmEditUsilitel" << 4 << "C" << but(reinforcement, {{"eID_SOVMEST", " "}}) << pleaseEnter("Compatibility ID");
        // Under de_DE the comma is the decimal mark, so "12,5" and "0,75" pass and Save is
        // expected to be enabled.
        QTest::newRow("comma under a comma locale") << "frmEditUsilitel" << 4 << "de_DE" << but(reinforcement, {{"ePP", "12,5"}, {"eSEBEST", "0,75"}}) << "";
        // Under en_US a comma is not taken as a decimal mark, so "12,5" fails as selfcost.
        QTest::newRow("comma under a point locale") << "frmEditUsilitel" << 4 << "en_US" << but(reinforcement, {{"eSEBEST", "12,5"}}) << pleaseEnter("Selfcost per item");
        // Under de_DE the point form "12.5" is expected to fail as the cutting size.
        QTest::newRow("point under a comma locale") << "frmEditUsilitel" << 4 << "de_DE" << but(reinforcement, {{"ePP", "12.5"}}) << pleaseEnter("Cutting, mm");
        // "1.000" would be a grouped thousand under de_DE. The editor is expected to refuse it
        // rather than read it as 1000.
        QTest::newRow("group separator is no number") << "frmEditUsilitel" << 4 << "de_DE" << but(reinforcement, {{"ePP", "12,5"}, {"eSTOIM", "1.000"}}) << pleaseEnter("Total amount");
        // "inf" may parse as a double in some parsers, but the editor must reject it as a total
        // amount.
        QTest::newRow("infinity is no number") << "frmEditUsilitel" << 4 << "C" << but(reinforcement, {{"eSTOIM", "inf"}}) << pleaseEnter("Total amount");

        // The gasket goes through the shared editor frmEditOneGrid. Here the name is missing and
        // selfcost is bad, and the name prompt "Name" wins.
        QTest::newRow("gasket: name last") << "frmEditOneGrid" << 5 << "C" << Inputs{{"eSEBEST", "x"}} << pleaseEnter("Name");
        QTest::newRow("gasket: compatibility id") << "frmEditOneGrid" << 5 << "C"
            << Inputs{{"eNAME", "EPDM"}, {"eSEBEST", "1"}, {"eSTOIM", "2"}, {"eID_SOVMEST", "a"}} << pleaseEnter("Compatibility ID");
        // For code 24 only the name is checked, so a name alone leaves no prompt.
        QTest::newRow("producer needs only a name") << "frmEditOneGrid" << 24 << "C" << Inputs{{"eNAME", "Maker"}} << "";
        QTest::newRow("producer without a name") << "frmEditOneGrid" << 24 << "C" << Inputs{} << pleaseEnter("Name");

        // Neither fill baseline picks a bead, so the bead prompt is expected. Without a name, each
        // fill editor names its own term instead: "PVC fill" or "Glass fill".
        const Inputs fill = {{"eNAME", "Panel"}, {"eSEBEST", "1"}, {"eSTOIM", "2"}, {"eID_SOVMEST", "0"}};
        QTest::newRow("PVC fill without a bead") << "frmEditPLZAP" << 19 << "C" << fill << pleaseEnter("Glassbeads");
        QTest::newRow("PVC fill without bead or name") << "frmEditPLZAP" << 19 << "C" << but(fill, {{"eNAME", ""}}) << pleaseEnter("PVC fill");
        QTest::newRow("glass fill without bead") << "frmEditPRZAP" << 18 << "C" << fill << pleaseEnter("Glassbeads");
        QTest::newRow("glass fill without name") << "frmEditPRZAP" << 18 << "C" << Inputs{} << pleaseEnter("Glass fill");

        // Drip sill follows the same order: a bad total amount is overridden by a missing name.
        QTest::newRow("drip sill: name last") << "frmEditOtliv" << 68 << "C" << Inputs{{"eSTOIM", "x"}} << pleaseEnter("Name");
        QTest::newRow("drip sill: total amount") << "frmEditOtliv" << 68 << "C"
            << Inputs{{"eNAME", "Drip"}, {"eSEBEST", "1"}, {"eSTOIM", "x"}, {"eID_SOVMEST", "0"}} << pleaseEnter("Total amount");

        // The cost item has a single value box, eVALUE. Its missing-name prompt reads "Labour
        // content" rather than "Name".
        QTest::newRow("cost item: value") << "frmEditZATRATI" << 65 << "C" << Inputs{{"eNAME", "Assembly"}, {"eVALUE", "x"}} << pleaseEnter("Value");
        QTest::newRow("cost item: name last") << "frmEditZATRATI" << 65 << "C" << Inputs{{"eVALUE", "x"}} << pleaseEnter("Labour content");
        // fr_FR also uses a comma decimal mark, so "2,5" is valid and Save is enabled.
        QTest::newRow("cost item complete, comma") << "frmEditZATRATI" << 65 << "fr_FR" << Inputs{{"eNAME", "Assembly"}, {"eVALUE", "2,5"}} << "";
    }

    // Opens the editor in new mode, types the row's inputs and reads the prompt from the label
    // promptName gives for that editor. It also records whether Save is enabled, then presses
    // Escape in the name box. Save must be enabled exactly when no prompt is shown, and nothing
    // may be written.
    void prompts()
    {
        QFETCH(QString, editor);
        QFETCH(int, code);
        QFETCH(QString, locale);
        QFETCH(Inputs, inputs);
        QFETCH(QString, prompt);

        // The default locale is process-wide. Every row sets its own, so no row depends on the
        // locale an earlier row left behind.
        QLocale::setDefault(QLocale(locale));
        h->showCategory(code);
        QDialog* window = h->editor(editor);
        QString shown;
        bool saveEnabled = false;
        ModalScript script;
        script.then(act([&](QDialog& w) {
            enter(w, inputs);
            // Qualified because QFETCH above declared a local QString named prompt, which hides
            // the helper function of the same name.
            shown = editortest::prompt(w, promptName(editor));
            saveEnabled = button(w, "ftSave")->isEnabled();
            // Escape closes the window without saving, which lets show return. The last check then
            // expects no statement.
            QTest::keyClick(box(w, "eNAME"), Qt::Key_Escape);
        }));
        // show blocks until the window has closed. The comparisons below therefore see what the
        // step captured while the window was open.
        show(*window, "new");
        QCOMPARE(shown, prompt);
        QCOMPARE(saveEnabled, prompt.isEmpty());
        QVERIFY(h->statements.isEmpty());
    }

    // The request and the field stand one blank apart in every language,
    // whether or not the request term ends with a blank of its own.
    void promptInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        // One row per language number, named by that number.
        for (int language : {1, 2, 3, 4, 5, 7, 8, 10, 11})
            QTest::addRow("%d", language) << language;
    }

    // Sets the program's language, opens the shared editor for category 5 in new mode, and reads
    // the prompt from Label2. The expected text is built from i18n::term(49) and term(58) with
    // exactly one blank between them.
    void promptInEveryLanguage()
    {
        QFETCH(int, language);
        prog::state().language = std::uint8_t(language);
        h->showCategory(5);
        QString shown;
        ModalScript script;
        script.then(act([&](QDialog& w) {
            shown = prompt(w, "Label2");
            w.reject();
        }));
        // The shared editor is opened directly through h->oneGrid, after showCategory(5) has
        // chosen the gasket category.
        show(*h->oneGrid, "new");
        QCOMPARE(shown, i18n::term(49) + " " + i18n::term(58));
    }

    // One row per editor and mode: the expected window title, the save button's face colour, and
    // one field label written as "objectName=text".
    void captions_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("saveFace");
        QTest::addColumn<QString>("label"); // "Name=text" of one field label
        // The face colour the save button is expected to show in new mode. `edit` below is the
        // colour expected in edit mode.
        const QColor add(166, 202, 240);
        const QColor edit(192, 220, 192);
        QTest::newRow("new reinforcement") << "frmEditUsilitel" << 4 << "new" << 1 << "New: Reinforcement" << add << "Label3=Cutting, mm";
        // With units set to 2, the cutting label's unit changes from "mm" to a double quote, as
        // the label column's text shows.
        QTest::newRow("reinforcement in inches") << "frmEditUsilitel" << 4 << "edit" << 2 << "Edit: Reinforcement" << edit << "Label3=Cutting, \"";
        QTest::newRow("new gasket") << "frmEditOneGrid" << 5 << "new" << 1 << "New: Gasket" << add << "Label6=Selfcost per item";
        // Code 67 goes through the same shared editor as the gasket. The caption names the
        // windowsill, and the compatibility label here is lbID_SOVMEST.
        QTest::newRow("new window sill") << "frmEditOneGrid" << 67 << "new" << 1 << "New: Windowsill" << add << "lbID_SOVMEST=Compatibility ID";
        QTest::newRow("edit hinge") << "frmEditOneGrid" << 11 << "edit" << 1 << "Edit: Hinge" << edit << "Label1=Name";
        QTest::newRow("new PVC fill") << "frmEditPLZAP" << 19 << "new" << 1 << "New: PVC fill" << add << "Label3=Glassbeads";
        QTest::newRow("new glass fill") << "frmEditPRZAP" << 18 << "new" << 1 << "New: Glass fill" << add << "Label1=Glass fill";
        // The drip sill caption joins mode and item with a blank, "New Outflow", where the other
        // editors use "New: ".
        QTest::newRow("new drip sill: a blank, not a colon") << "frmEditOtliv" << 68 << "new" << 1 << "New Outflow" << add << "Label7=Total amount";
        QTest::newRow("edit drip sill") << "frmEditOtliv" << 68 << "edit" << 1 << "Edit Outflow" << edit << "Label1=Name";
        QTest::newRow("new cost item") << "frmEditZATRATI" << 65 << "new" << 1 << "New: Labour content" << add << "Label3=Value";
    }

    // Sets the units before showCategory and opens the editor in the row's mode. Inside the window
    // it captures the title, the save button's start colour and the text of the label named in the
    // row, then closes with reject.
    void captions()
    {
        QFETCH(QString, editor);
        QFETCH(int, code);
        QFETCH(QString, mode);
        QFETCH(int, units);
        QFETCH(QString, caption);
        QFETCH(QColor, saveFace);
        QFETCH(QString, label);

        prog::state().units = std::uint8_t(units);
        h->showCategory(code);
        QDialog* window = h->editor(editor);
        QString title, labelText;
        QColor face;
        ModalScript script;
        script.then(act([&](QDialog& w) {
            title = w.windowTitle();
            face = button(w, "ftSave")->Color_BackGround_START();
            // section('=', 0, 0) is the label's object name. section('=', 1) is everything after
            // the first '=', so label text may itself contain '=' or quotes, as in `Cutting, "`.
            labelText = w.findChild<QLabel*>(label.section('=', 0, 0))->text();
            w.reject();
        }));
        show(*window, mode);
        QCOMPARE(title, caption);
        QCOMPARE(face, saveFace);
        QCOMPARE(labelText, label.section('=', 1));
    }

    // Each row saves once and pins the exact statement text passed to the runner, then the row
    // read back from the catalog. The statement is compared character for character, so column
    // order and spacing matter.
    void statements_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("seed");
        QTest::addColumn<QString>("list");   // the list the editor changes
        QTest::addColumn<int>("key");        // "edit": the row the list stands on; 0: "new"
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QStringList>("picks"); // "button=search text" per picker used, in order
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("name");   // the saved name: the row read back and the list's position
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("row");

        // Columns read back for a reinforcement, in this order. They are joined with '|' in the
        // expected row.
        const QString reinforcementColumns = "ID_KATEGOR,NAME_MAT,PPU,SEBEST,STOIM,TYPE_VALUTA,ID_PROG,ID_SOVMEST";
        // The name typed with blanks around it is saved trimmed. Comma decimals under de_DE are
        // written with a point: "12,5" becomes 12.5 and "3,45" becomes 3.45. With rbEuro in the
        // inputs, TYPE_VALUTA becomes 2.
        QTest::newRow("new reinforcement, comma locale")
            << "frmEditUsilitel" << 4 << "de_DE" << QStringList{} << "MaterialUsilitel" << 0
            << Inputs{{"eNAME", " Steel 1.5 "}, {"ePP", "12,5"}, {"eSEBEST", "1,2"}, {"eSTOIM", "3,45"}, {"rbEuro", "#"}, {"eID_SOVMEST", "7"}}
            << QStringList{}
            << withProg("insert into MATERIAL values (0,4,0,0,0,0,0,0,0,0,'Steel 1.5',0,0,0,0,0,0,12.5,0,0,1.2,3.45,2,'@PROG',7);")
            << "Steel 1.5" << reinforcementColumns << withProg("4|Steel 1.5|12.5|1.2|3.45|2|@PROG|7");
        // Only the name and cutting are typed. The update keeps the seeded selfcost 2.25, total 3,
        // currency 2 and compatibility 5, writes every field back, and ends with two blanks before
        // where.
        QTest::newRow("edit reinforcement, point locale")
            << "frmEditUsilitel" << 4 << "en_US"
            << QStringList{materialRow(10, 4, "Steel old", {{"PPU", "1.5"}, {"SEBEST", "2.25"}, {"STOIM", "3"}, {"TYPE_VALUTA", "2"}, {"ID_SOVMEST", "5"}})}
            << "MaterialUsilitel" << 10 << Inputs{{"eNAME", "Steel new"}, {"ePP", "7"}} << QStringList{}
            << withProg("update MATERIAL set NAME_MAT ='Steel new',PPU=7,SEBEST=2.25,STOIM=3,TYPE_VALUTA=2,ID_PROG='@PROG',ID_SOVMEST=5  where ID_MATERIAL=10;")
            << "Steel new" << reinforcementColumns << withProg("4|Steel new|7|2.25|3|2|@PROG|5");
        // The single quote is doubled inside the SQL literal, giving 'Profile 70 5''', while the
        // row reads back with one quote. Without rbEuro, TYPE_VALUTA is written as 1.
        QTest::newRow("a name with a single quote")
            << "frmEditUsilitel" << 4 << "C" << QStringList{} << "MaterialUsilitel" << 0
            << Inputs{{"eNAME", "Profile 70 5'"}, {"ePP", "0"}, {"eSEBEST", "0"}, {"eSTOIM", "0"}, {"eID_SOVMEST", "0"}}
            << QStringList{}
            << withProg("insert into MATERIAL values (0,4,0,0,0,0,0,0,0,0,'Profile 70 5''',0,0,0,0,0,0,0,0,0,0,0,1,'@PROG',0);")
            << "Profile 70 5'" << "NAME_MAT" << "Profile 70 5'";

        // The read-back columns for the shared editor leave out PPU and ID_PROG.
        const QString simpleColumns = "ID_KATEGOR,NAME_MAT,SEBEST,STOIM,TYPE_VALUTA,ID_SOVMEST";
        // A negative compatibility ID, -1, is accepted and written as is.
        QTest::newRow("new gasket")
            << "frmEditOneGrid" << 5 << "C" << QStringList{} << "MaterialOneGrid" << 0
            << Inputs{{"eNAME", "EPDM 3mm"}, {"eSEBEST", "0.125"}, {"eSTOIM", "0.2"}, {"eID_SOVMEST", "-1"}} << QStringList{}
            << withProg("insert into MATERIAL values (0,5,0,0,0,0,0,0,0,0,'EPDM 3mm',0,0,0,0,0,0,0,0,0,0.125,0.2,1,'@PROG',-1);")
            << "EPDM 3mm" << simpleColumns << "5|EPDM 3mm|0.125|0.2|1|-1";
        // Code 67 is written as ID_KATEGOR 26. The category stored is not the code the list was
        // opened with.
        QTest::newRow("new window sill is category 26")
            << "frmEditOneGrid" << 67 << "C" << QStringList{} << "MaterialOneGrid" << 0
            << Inputs{{"eNAME", "Sill 300"}, {"eSEBEST", "4"}, {"eSTOIM", "5"}, {"eID_SOVMEST", "0"}} << QStringList{}
            << withProg("insert into MATERIAL values (0,26,0,0,0,0,0,0,0,0,'Sill 300',0,0,0,0,0,0,0,0,0,4,5,1,'@PROG',0);")
            << "Sill 300" << simpleColumns << "26|Sill 300|4|5|1|0";
        // Two hinges are seeded and row 20 is focused in MaterialPetli, so edit reads Hinge A's
        // prices. rbEuro then changes the currency from the seeded 1 to 2.
        QTest::newRow("edit hinge, read from the hinge list")
            << "frmEditOneGrid" << 11 << "C"
            << QStringList{materialRow(20, 11, "Hinge A", {{"SEBEST", "1"}, {"STOIM", "1.5"}, {"TYPE_VALUTA", "1"}, {"ID_SOVMEST", "4"}}),
                           materialRow(21, 11, "Hinge C")}
            << "MaterialPetli" << 20 << Inputs{{"eNAME", "Hinge B"}, {"rbEuro", "#"}} << QStringList{}
            << withProg("update MATERIAL set NAME_MAT ='Hinge B',SEBEST=1,STOIM=1.5,TYPE_VALUTA=2,ID_PROG='@PROG',ID_SOVMEST=4  where ID_MATERIAL=20;")
            << "Hinge B" << simpleColumns << "11|Hinge B|1|1.5|2|4";
        // A producer goes into PROIZVODIT_OTKR with only its name and the program value. There is
        // no MATERIAL row.
        QTest::newRow("new producer")
            << "frmEditOneGrid" << 24 << "C" << QStringList{} << "Proiz_Otkr" << 0 << Inputs{{"eNAME", "Maker"}} << QStringList{}
            << withProg("insert into PROIZVODIT_OTKR values (0,'Maker','@PROG');") << "Maker" << "NAME,ID_PROG" << withProg("Maker|@PROG");
        // Editing a producer updates NAME only, so ID_PROG keeps its seeded value 'seed'. This is
        // also why the statement here is not passed through withProg.
        QTest::newRow("edit producer")
            << "frmEditOneGrid" << 24 << "C" << QStringList{"insert into PROIZVODIT_OTKR values (5, 'Maker A', 'seed');"}
            << "Proiz_Otkr" << 5 << Inputs{{"eNAME", "Maker B"}} << QStringList{}
            << "update PROIZVODIT_OTKR set NAME ='Maker B' where ID_PROIZVODIT_OTKR=5;" << "Maker B" << "ID_PROIZVODIT_OTKR,ID_PROG" << "5|seed";

        // Two beads, ids 30 and 31, are seeded in category 6 so the fill editors' pickers have
        // something to choose.
        const QStringList beads = {materialRow(30, 6, "Bead 20"), materialRow(31, 6, "Bead 24")};
        const QString fillColumns = "ID_KATEGOR,ID_SHTAPIK,NAME_MAT,SEBEST,STOIM,TYPE_VALUTA,ID_SOVMEST";
        // The PVC fill's picker is FtSpeedButton3. Searching "bead 24" in lower case is expected
        // to select Bead 24, so 31 is written as the ninth value and read back as ID_SHTAPIK.
        QTest::newRow("new PVC fill with the current code")
            << "frmEditPLZAP" << 19 << "C" << beads << "MaterialPLZAP" << 0
            << Inputs{{"eNAME", "Panel 24"}, {"eSEBEST", "5"}, {"eSTOIM", "6"}, {"eID_SOVMEST", "0"}} << QStringList{"FtSpeedButton3=bead 24"}
            << withProg("insert into MATERIAL values (0,19,0,0,0,0,0,0,31,0,'Panel 24',0,0,0,0,0,0,0,0,0,5,6,1,'@PROG',0);")
            << "Panel 24" << fillColumns << "19|31|Panel 24|5|6|1|0";
        // No picker is used, so the seeded bead 30 is written back unchanged. Only the total
        // amount changes, from 2 to 2.5.
        QTest::newRow("edit PVC fill, bead kept")
            << "frmEditPLZAP" << 19 << "C" << beads + QStringList{materialRow(40, 19, "Panel 10", {{"ID_SHTAPIK", "30"}, {"SEBEST", "1"}, {"STOIM", "2"}})}
            << "MaterialPLZAP" << 40 << Inputs{{"eSTOIM", "2.5"}} << QStringList{}
            << withProg("update MATERIAL set NAME_MAT ='Panel 10',ID_SHTAPIK=30,SEBEST=1,STOIM=2.5,TYPE_VALUTA=1,ID_PROG='@PROG',ID_SOVMEST=0  where ID_MATERIAL=40;")
            << "Panel 10" << fillColumns << "19|30|Panel 10|1|2.5|1|0";
        // The glass fill's picker is FtSpeedButton8. Bead 20 gives ID_SHTAPIK 30, and the row is
        // written with category 18.
        QTest::newRow("new glass fill is category 18 whatever the code")
            << "frmEditPRZAP" << 18 << "C" << beads << "MaterialPRZAP" << 0
            << Inputs{{"eNAME", "4-16-4"}, {"eSEBEST", "10"}, {"eSTOIM", "12"}, {"rbEuro", "#"}, {"eID_SOVMEST", "2"}} << QStringList{"FtSpeedButton8=Bead 20"}
            << withProg("insert into MATERIAL values (0,18,0,0,0,0,0,0,30,0,'4-16-4',0,0,0,0,0,0,0,0,0,10,12,2,'@PROG',2);")
            << "4-16-4" << fillColumns << "18|30|4-16-4|10|12|2|2";
        // The glass-fill update lists SEBEST, STOIM and ID_SHTAPIK before NAME_MAT, unlike the
        // other editors, and has no blank after '='. The exact compare fixes this order.
        QTest::newRow("edit glass fill, another bead")
            << "frmEditPRZAP" << 18 << "C" << beads + QStringList{materialRow(41, 18, "4-10-4", {{"ID_SHTAPIK", "30"}, {"SEBEST", "1"}, {"STOIM", "2"}})}
            << "MaterialPRZAP" << 41 << Inputs{} << QStringList{"FtSpeedButton8=Bead 24"}
            << withProg("update MATERIAL set SEBEST=1,STOIM=2,ID_SHTAPIK=31,NAME_MAT='4-10-4',TYPE_VALUTA=1,ID_PROG='@PROG',ID_SOVMEST=0  where ID_MATERIAL=41;")
            << "4-10-4" << fillColumns << "18|31|4-10-4|1|2|1|0";

        // ID_SHURUP holds the drip sill's unit type. A new sill is written with 5 (square metre),
        // and picking rbMP in the next row changes it to 6.
        const QString dripColumns = "ID_KATEGOR,ID_SHURUP,NAME_MAT,SEBEST,STOIM,TYPE_VALUTA,ID_SOVMEST";
        QTest::newRow("new drip sill per square metre")
            << "frmEditOtliv" << 68 << "C" << QStringList{} << "qrOtliv" << 0
            << Inputs{{"eNAME", "Drip 100"}, {"eSEBEST", "1"}, {"eSTOIM", "2"}, {"eID_SOVMEST", "0"}} << QStringList{}
            << withProg("insert into MATERIAL values (0,27,0,0,0,0,5,0,0,0,'Drip 100',0,0,0,0,0,0,0,0,0,1,2,1,'@PROG',0);")
            << "Drip 100" << dripColumns << "27|5|Drip 100|1|2|1|0";
        QTest::newRow("edit drip sill to per metre")
            << "frmEditOtliv" << 68 << "C" << QStringList{materialRow(50, 27, "Drip 200", {{"ID_SHURUP", "5"}, {"SEBEST", "1"}, {"STOIM", "2"}, {"TYPE_VALUTA", "1"}})}
            << "qrOtliv" << 50 << Inputs{{"rbMP", "#"}} << QStringList{}
            << withProg("update MATERIAL set NAME_MAT ='Drip 200',ID_SHURUP=6,SEBEST=1,STOIM=2,TYPE_VALUTA=1,ID_PROG='@PROG',ID_SOVMEST=0  where ID_MATERIAL=50;")
            << "Drip 200" << dripColumns << "27|6|Drip 200|1|2|1|0";

        const QString costColumns = "ID_KATEGOR,ID_PROIZVODIT_OTKR,ID_USILITEL,NAME_MAT,SEBEST,STOIM,TYPE_VALUTA,ID_PROG,ID_SOVMEST";
        // Code 65 is written as category 28, with ID_PROIZVODIT_OTKR 2 and ID_USILITEL 1. The
        // value "2,5" under de_DE goes into STOIM as 2.5, and SEBEST stays 0.
        QTest::newRow("new cost item, 2,5 under a comma locale")
            << "frmEditZATRATI" << 65 << "de_DE" << QStringList{} << "ZATRATI" << 0
            << Inputs{{"eNAME", "Assembly"}, {"eVALUE", "2,5"}} << QStringList{}
            << withProg("insert into MATERIAL values (0,28,2,1,0,0,0,0,0,0,'Assembly',0,0,0,0,0,0,0,0,0,0,2.5,1,'@PROG',0);")
            << "Assembly" << costColumns << withProg("28|2|1|Assembly|0|2.5|1|@PROG|0");
        // RB1 changes ID_PROIZVODIT_OTKR from 2 to 1. The update touches only those fields, the
        // name, ID_PROG and STOIM, so the TYPE_VALUTA that was absent from the seed reads back as
        // 0.
        QTest::newRow("edit cost item")
            << "frmEditZATRATI" << 65 << "C" << QStringList{materialRow(60, 28, "Glazing work", {{"ID_PROIZVODIT_OTKR", "2"}, {"ID_USILITEL", "1"}, {"STOIM", "4"}})}
            << "ZATRATI" << 60 << Inputs{{"RB1", "#"}, {"eVALUE", "4.75"}} << QStringList{}
            << withProg("update MATERIAL set ID_PROIZVODIT_OTKR=1,ID_USILITEL=1,NAME_MAT='Glazing work',ID_PROG='@PROG',STOIM=4.75  where ID_MATERIAL=60;")
            << "Glazing work" << costColumns << withProg("28|1|1|Glazing work|0|4.75|0|@PROG|0");
    }

    // Seeds the catalog, sets the locale and category, and focuses the row to edit when key is
    // non-zero. The first step types the inputs, clicks each picker button and clicks Save. One
    // choose step per pick answers the picker windows in the same order. The test expects exactly
    // one statement, the matching catalog row, a hidden editor, and the list standing on the saved
    // name.
    void statements()
    {
        QFETCH(QString, editor);
        QFETCH(int, code);
        QFETCH(QString, locale);
        QFETCH(QStringList, seed);
        QFETCH(QString, list);
        QFETCH(int, key);
        QFETCH(Inputs, inputs);
        QFETCH(QStringList, picks);
        QFETCH(QString, statement);
        QFETCH(QString, name);
        QFETCH(QString, columns);
        QFETCH(QString, row);

        QVERIFY2(h->seed(seed), qPrintable(h->failure));
        QLocale::setDefault(QLocale(locale));
        h->showCategory(code);
        // Producers live in PROIZVODIT_OTKR, with their own key and name columns. This flag
        // chooses those names below.
        const bool producer = code == TfrmEditOneGrid::kProducerCode;
        DataSet* rows = h->data->dataSet(list);
        // Edit mode works on the list's current row, so the row with this key must be focused
        // before show.
        if (key)
            QVERIFY(h->focusRow(rows, producer ? "ID_PROIZVODIT_OTKR" : "ID_MATERIAL", key));

        ModalScript script;
        script.then(act([&](QDialog& w) {
            enter(w, inputs);
            // Each click opens a picker window inside this step. The choose steps queued below
            // handle those windows in order before Save is clicked.
            for (const QString& pick : picks)
                QTest::mouseClick(button(w, qPrintable(pick.section('=', 0, 0))), Qt::LeftButton);
            QTest::mouseClick(button(w, "ftSave"), Qt::LeftButton);
        }));
        for (const QString& pick : picks)
            script.then(choose(pick.section('=', 1)));
        show(*h->editor(editor), key ? "edit" : "new");

        QVERIFY(script.finished());
        // Any error the harness collected is joined into the failure message, so an unexpected
        // report shows its text.
        QVERIFY2(h->reported.isEmpty(), qPrintable(h->reported.join('\n')));
        QCOMPARE(h->statements, QStringList{statement});
        // Reads every row carrying the saved name from the right table. Exactly one row with the
        // expected columns must exist, so a second row with that name would fail too.
        QCOMPARE(h->rowsNamed(name, columns, producer ? "PROIZVODIT_OTKR" : "MATERIAL", producer ? "NAME" : "NAME_MAT"),
                 QStringList{row});
        QVERIFY(!h->editor(editor)->isVisible());
        // The list is open again, on the saved row.
        QCOMPARE(rows->fieldText(producer ? "NAME" : "NAME_MAT").trimmed(), name);
    }

    // The frame's commands follow the list once a first row is saved.
    void saveEnablesTheFrameCommands()
    {
        // Category 4 starts with an empty list, so EDIT must be disabled before anything is saved.
        h->showCategory(4);
        ListFrame* frame = h->main->FrameUsilitel1;
        QVERIFY(!frame->EDIT->isEnabled());
        ModalScript script;
        script.then(act([](QDialog& w) {
            enter(w, {{"eNAME", "R1"}, {"ePP", "1"}, {"eSEBEST", "1"}, {"eSTOIM", "1"}, {"eID_SOVMEST", "1"}});
            QTest::mouseClick(button(w, "ftSave"), Qt::LeftButton);
        }));
        show(*h->usilitel, "new");
        // The single saved reinforcement is the list's only record. After that save, EDIT and
        // MenuItem3 are expected to be enabled.
        QCOMPARE(h->data->MaterialUsilitel->recordCount(), 1);
        QVERIFY(frame->EDIT->isEnabled());
        QVERIFY(frame->MenuItem3->isEnabled());
    }

    // One row per name-check case: the seed, the list and key for edit (0 means new), the name to
    // save, whether the save goes through, and the object name expected to hold focus after a
    // refusal.
    void nameCheck_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("seed");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("key"); // 0: new
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<QString>("focusAfterRefusal");

        // A frame profile in category 1 shows that the check spans categories, not just the
        // editor's own list.
        const QStringList frame = {materialRow(10, 1, "Frame 60")};
        QTest::newRow("reinforcement named like a frame profile") << "frmEditUsilitel" << 4 << frame << "MaterialUsilitel" << 0 << "Frame 60" << false << "eNAME";
        // The gasket editor leaves the focus where the user was, eSTOIM. The reinforcement editor
        // above moves it to eNAME.
        QTest::newRow("gasket named like a frame profile, focus stays") << "frmEditOneGrid" << 5 << frame << "MaterialOneGrid" << 0 << "Frame 60" << false << "eSTOIM";
        // "FRAME 60" saves, so the comparison is case-sensitive.
        QTest::newRow("same letters in another case are another name") << "frmEditOneGrid" << 5 << frame << "MaterialOneGrid" << 0 << "FRAME 60" << true << "";
        QTest::newRow("unchanged name saves") << "frmEditUsilitel" << 4 << QStringList{materialRow(11, 4, "R 20")} << "MaterialUsilitel" << 11 << "R 20" << true << "";
        // With two rows named Twin, editing the smaller key 11 is expected to save and editing the
        // larger key 12 to be refused.
        QTest::newRow("shared name, smaller key saves")
            << "frmEditUsilitel" << 4 << QStringList{materialRow(11, 4, "Twin"), materialRow(12, 4, "Twin")} << "MaterialUsilitel" << 11 << "Twin" << true << "";
        QTest::newRow("shared name, larger key refused")
            << "frmEditUsilitel" << 4 << QStringList{materialRow(11, 4, "Twin"), materialRow(12, 4, "Twin")} << "MaterialUsilitel" << 12 << "Twin" << false << "eNAME";
        // The seeded name contains a quote. The check must still find it, so the glass fill is
        // refused.
        QTest::newRow("quoted name found by the check")
            << "frmEditPRZAP" << 18 << QStringList{materialRow(13, 5, "Profile 70 5'")} << "MaterialPRZAP" << 0 << "Profile 70 5'" << false << "eNAME";
        QTest::newRow("cost item leaves the focus") << "frmEditZATRATI" << 65 << frame << "ZATRATI" << 0 << "Frame 60" << false << "eVALUE";
        // A producer is only compared with other producers. A material's name is free, but another
        // producer's name is refused.
        QTest::newRow("producer named like a material") << "frmEditOneGrid" << 24 << frame << "Proiz_Otkr" << 0 << "Frame 60" << true << "";
        QTest::newRow("producer named like a producer")
            << "frmEditOneGrid" << 24 << QStringList{"insert into PROIZVODIT_OTKR values (7, 'Maker', 'seed');"} << "Proiz_Otkr" << 0 << "Maker" << false << "eNAME";
    }

    // Seeds a bead next to the row's seed and opens the editor. The step fills every box that
    // exists and is visible with valid values, picks a bead when the editor has FtSpeedButton8,
    // focuses a box other than the name, and clicks Save. A refusal must show frmMessageOK with
    // kNameTaken, write nothing, and leave the window open with focus on the expected box.
    void nameCheck()
    {
        QFETCH(QString, editor);
        QFETCH(int, code);
        QFETCH(QStringList, seed);
        QFETCH(QString, list);
        QFETCH(int, key);
        QFETCH(QString, name);
        QFETCH(bool, saves);
        QFETCH(QString, focusAfterRefusal);

        // Bead 31 in category 6 gives the glass fill's picker a row to choose. The other editors
        // do not pick it.
        QVERIFY2(h->seed(seed + QStringList{materialRow(31, 6, "Bead")}), qPrintable(h->failure));
        h->showCategory(code);
        if (key)
            QVERIFY(h->focusRow(h->data->dataSet(list), "ID_MATERIAL", key));
        QDialog* window = h->editor(editor);
        bool openAfterSave = false;
        QString focused;
        ModalScript script;
        script.then(act([&](QDialog& w) {
            const Inputs valid = {{"eNAME", name}, {"ePP", "1"}, {"eSEBEST", "1"}, {"eSTOIM", "1"}, {"eID_SOVMEST", "1"}, {"eVALUE", "1"}};
            for (auto it = valid.begin(); it != valid.end(); ++it) {
                // box returns null for boxes the editor does not have. Hidden boxes are skipped,
                // so the producer's price boxes stay untouched.
                if (QLineEdit* b = box(w, it.key()); b && !b->isHidden())
                    b->setText(it.value());
            }
            if (auto* bead = button(w, "FtSpeedButton8"))
                QTest::mouseClick(bead, Qt::LeftButton);
            // The user is somewhere else than the name when saving.
            QLineEdit* last = box(w, "eSTOIM") && !box(w, "eSTOIM")->isHidden() ? box(w, "eSTOIM") : box(w, "eVALUE");
            if (!last)
                last = box(w, "eNAME");
            last->setFocus();
            QTest::mouseClick(button(w, "ftSave"), Qt::LeftButton);
            // When refused, the message window has already been answered by the time the click
            // returns. An open editor therefore means the save did not go through.
            openAfterSave = w.isVisible();
            focused = w.focusWidget() ? w.focusWidget()->objectName() : QString();
            // The refused editor is closed here so that show can return.
            if (openAfterSave)
                w.reject();
        }));
        if (editor == "frmEditPRZAP")
            script.then(choose("Bead"));
        // On a refused save, the message window that opens is answered with kConfirm.
        if (!saves)
            script.answer(modal::kConfirm); // the message window
        show(*window, key ? "edit" : "new");

        QVERIFY(script.finished());
        QCOMPARE(openAfterSave, !saves);
        QCOMPARE(h->statements.size(), saves ? 1 : 0);
        if (!saves) {
            QCOMPARE(script.shown().last(), "frmMessageOK");
            QCOMPARE(script.labelTexts().last(), kNameTaken);
            QCOMPARE(focused, focusAfterRefusal);
        }
    }

    // One row per editor: the boxes that Enter is expected to visit from the first, and whether
    // the final Enter saves.
    void enterChain_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("code");
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QStringList>("chain"); // the boxes Enter walks through, from the first
        QTest::addColumn<bool>("saves");        // Enter in the last one saves

        const Inputs prices = {{"eNAME", "N"}, {"eSEBEST", "1"}, {"eSTOIM", "2"}, {"eID_SOVMEST", "3"}};
        Inputs reinforcement = prices;
        // Reinforcement needs the cutting box on top of the common fields. Its chain has five
        // boxes.
        reinforcement["ePP"] = "4";
        QTest::newRow("reinforcement") << "frmEditUsilitel" << 4 << reinforcement
                                       << QStringList{"eNAME", "ePP", "eSEBEST", "eSTOIM", "eID_SOVMEST"} << true;
        // With only a name, Enter still moves through every box, but the final Enter must leave
        // the window open and write nothing.
        QTest::newRow("reinforcement, invalid: the last Enter does nothing")
            << "frmEditUsilitel" << 4 << Inputs{{"eNAME", "N"}} << QStringList{"eNAME", "ePP", "eSEBEST", "eSTOIM", "eID_SOVMEST"} << false;
        QTest::newRow("gasket") << "frmEditOneGrid" << 5 << prices << QStringList{"eNAME", "eSEBEST", "eSTOIM", "eID_SOVMEST"} << true;
        // The producer has a single visible box, so Enter in the name saves at once.
        QTest::newRow("producer: Enter in the name saves") << "frmEditOneGrid" << 24 << Inputs{{"eNAME", "N"}} << QStringList{"eNAME"} << true;
        QTest::newRow("drip sill") << "frmEditOtliv" << 68 << prices << QStringList{"eNAME", "eSEBEST", "eSTOIM", "eID_SOVMEST"} << true;
        QTest::newRow("cost item: Enter in the name saves") << "frmEditZATRATI" << 65 << Inputs{{"eNAME", "N"}, {"eVALUE", "1"}} << QStringList{"eNAME"} << true;
        // Both cost-item boxes save on Enter; neither passes focus on.
        QTest::newRow("cost item: Enter in the value saves") << "frmEditZATRATI" << 65 << Inputs{{"eNAME", "N"}, {"eVALUE", "1"}} << QStringList{"eVALUE"} << true;
    }

    // Types the inputs, focuses the chain's first box and presses Return once per chain entry.
    // Before each press it records the object name of the focused widget, so the walk must match
    // the chain in order. After the last press the window must be closed exactly when the row
    // expects a save.
    void enterChain()
    {
        QFETCH(QString, editor);
        QFETCH(int, code);
        QFETCH(Inputs, inputs);
        QFETCH(QStringList, chain);
        QFETCH(bool, saves);

        h->showCategory(code);
        QStringList walked;
        bool openAtEnd = false;
        ModalScript script;
        script.then(act([&](QDialog& w) {
            enter(w, inputs);
            box(w, chain.first())->setFocus();
            for (int i = 0; i < chain.size(); ++i) {
                QWidget* at = w.focusWidget();
                walked << (at ? at->objectName() : QString());
                QTest::keyClick(at, Qt::Key_Return);
            }
            openAtEnd = w.isVisible();
            if (openAtEnd)
                w.reject();
        }));
        show(*h->editor(editor), "new");
        QCOMPARE(walked, chain);
        QCOMPARE(!openAtEnd, saves);
        QCOMPARE(h->statements.size(), saves ? 1 : 0);
    }

    // Edits a seeded reinforcement, changes its name and selfcost, then presses Escape in the
    // selfcost box. show must return kCancel, no statement may be recorded, and the row must still
    // read back with its seeded values 1, 2 and 3.
    void escapeWritesNothing()
    {
        QVERIFY(h->seed({materialRow(10, 4, "Steel", {{"PPU", "1"}, {"SEBEST", "2"}, {"STOIM", "3"}})}));
        h->showCategory(4);
        QVERIFY(h->focusRow(h->data->MaterialUsilitel, "ID_MATERIAL", 10));
        ModalScript script;
        script.then(act([](QDialog& w) {
            enter(w, {{"eNAME", "Changed"}, {"eSEBEST", "9"}});
            QTest::keyClick(box(w, "eSEBEST"), Qt::Key_Escape);
        }));
        QCOMPARE(show(*h->usilitel, "edit"), modal::kCancel);
        QVERIFY(h->statements.isEmpty());
        QCOMPARE(h->rowsNamed("Steel", "PPU,SEBEST,STOIM"), QStringList{"1|2|3"});
        QVERIFY(!h->usilitel->isVisible());
    }

    // The shared editor: a producer shows the name only, in a lower window;
    // shown next for a gasket, every field is back.
    void producerLayout()
    {
        int producerHeight = 0;
        // Both flags start true, so a first step that never ran leaves them true and the checks
        // below fail.
        bool pricesShown = true;
        bool currencyShown = true;
        ModalScript script;
        script.then(act([&](QDialog& w) {
            producerHeight = w.height();
            // A price counts as shown if its box is either visible or enabled. The check below
            // therefore needs it both hidden and disabled.
            pricesShown = !box(w, "eSEBEST")->isHidden() || box(w, "eSEBEST")->isEnabled();
            currencyShown = !w.findChild<QGroupBox*>("gbValuta")->isHidden();
            w.reject();
        }));
        int gasketHeight = 0;
        script.then(act([&](QDialog& w) {
            gasketHeight = w.height();
            QVERIFY(!box(w, "eSEBEST")->isHidden() && box(w, "eSEBEST")->isEnabled());
            QVERIFY(!box(w, "eID_SOVMEST")->isHidden());
            QVERIFY(!w.findChild<QGroupBox*>("gbValuta")->isHidden());
            w.reject();
        }));
        // The producer code is set straight on the program state before the first show.
        // showCategory(5) then switches to the gasket for the second show, in the same editor
        // window.
        prog::state().currentCode = TfrmEditOneGrid::kProducerCode;
        show(*h->oneGrid, "new");
        h->showCategory(5);
        show(*h->oneGrid, "new");
        QVERIFY(!pricesShown);
        QVERIFY(!currencyShown);
        // The heights are printed on failure so the two sizes can be compared.
        QVERIFY2(producerHeight < gasketHeight, qPrintable(QString("%1 vs %2").arg(producerHeight).arg(gasketHeight)));
    }

    // Edit fills the boxes from the list's row, prices in the user's locale.
    void editFillsFromTheRow()
    {
        // ID_SHURUP 9 is not a known type, and the step expects the square-metre option for it.
        // The prices check the de_DE formatting.
        QVERIFY(h->seed({materialRow(10, 27, "Drip", {{"ID_SHURUP", "9"}, {"SEBEST", "1234.5"}, {"STOIM", "0.125"}, {"TYPE_VALUTA", "2"}, {"ID_SOVMEST", "12"}})}));
        QLocale::setDefault(QLocale("de_DE"));
        h->showCategory(68);
        QVERIFY(h->focusRow(h->data->qrOtliv, "ID_MATERIAL", 10));
        ModalScript script;
        script.then(act([](QDialog& w) {
            QCOMPARE(box(w, "eNAME")->text(), "Drip");
            // 1234.5 is shown under de_DE as "1234,5", with a comma decimal and no group
            // separator.
            QCOMPARE(box(w, "eSEBEST")->text(), "1234,5");
            QCOMPARE(box(w, "eSTOIM")->text(), "0,125");
            QCOMPARE(box(w, "eID_SOVMEST")->text(), "12");
            QVERIFY(w.findChild<QRadioButton*>("rbEuro")->isChecked());
            QVERIFY(w.findChild<QRadioButton*>("rbMKVA")->isChecked()); // 9 is no type: square metre
            // Opening a valid row in edit mode shows no error text.
            QCOMPARE(prompt(w, "lbERROR"), QString());
            w.reject();
        }));
        show(*h->otliv, "edit");
        QVERIFY(script.finished());
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(TestSimpleEditors)
#include "tst_simpleeditors.moc"
