// The frame, mullion and sash editors against a real catalog: the prompt for
// what is typed and picked (the order of the checks decides which field is
// named), the exact statements and rows for new and edited profiles, the
// pickers reached by button, F2 and double click, the sash type both ways,
// and the list with the focus after a save.

#include "EditorHarness.h"

#include "frames/TFrameRama.h"

#include <QStackedWidget>

using namespace editortest;

namespace {

// The materials a profile refers to.
const QStringList kParts = {
    materialRow(101, 4, "Steel 1.5"), materialRow(102, 5, "EPDM black"), materialRow(103, 5, "EPDM grey"),
    materialRow(104, 17, "Screw 4x16"), materialRow(105, 16, "Cap white"),
};

// Picks of every reference of the frame editor.
const QStringList kFramePicks = {"FtSpeedButton3=steel", "FtSpeedButton4=EPDM b", "FtSpeedButton5=epdm g",
                                 "FtSpeedButton6=sc", "FtSpeedButton7=cap"};

// Tests the frame, mullion and sash profile editors against a seeded catalogue. runEditor opens an
// editor in a mode, fills the boxes named in an Inputs map, makes the picks given as
// "button=type-ahead text", and hands the window to a callback that saves, rejects or inspects it.
// Results are read from the prompt label Label14, the Save button's state, the SQL statements the
// harness records, the stored rows and the list data sets. init seeds kParts into a fresh Harness
// for every test.
const Inputs kFrameInputs = {{"eNAME", "Frame 60"}, {"eA", "60"}, {"eB", "40"}, {"eKOL_SHUR", "300"},
                             {"ePS", "3"}, {"ePP", "2"}, {"ePPU", "1"}, {"eVYVIS", "4"}, {"eVYVIS_POROG", "5"},
                             {"eSEBEST", "10"}, {"eSTOIM", "12"}, {"eID_SOVMEST", "0"}};

// Adds eC, which a mullion stores as R5 (20 in the new-mullion insert), and has no threshold
// allowance.
const Inputs kMullionInputs = {{"eNAME", "Mullion 80"}, {"eA", "80"}, {"eB", "40"}, {"eC", "20"}, {"eKOL_SHUR", "300"},
                               {"ePS", "3"}, {"ePP", "2"}, {"ePPU", "1"}, {"eVYVIS", "4"}, {"eSEBEST", "10"},
                               {"eSTOIM", "12"}, {"eID_SOVMEST", "0"}};

// Returns a copy of inputs with each key of changes set to its value; keys not yet present, such
// as the radio buttons, are added.
Inputs but(Inputs inputs, const Inputs& changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        inputs[it.key()] = it.value();
    return inputs;
}

// Drops the pick for one button so that reference stays unpicked; the "=" keeps the match to that
// button's own entries.
QStringList without(QStringList picks, const QString& button)
{
    picks.removeIf([&](const QString& pick) { return pick.startsWith(button + "="); });
    return picks;
}

// The columns rowsNamed reads, in the order of the expected rows' "|"-separated values: 22 columns
// for 22 values.
const QString kRowColumns = "ID_KATEGOR,ID_USILITEL,ID_UP_PR,ID_UP_ST,ID_SHURUP,ID_KAPELNIC,ID_SHTAPIK,NAME_MAT,"
                            "R3,R4,R5,KOL_SHR_PM,PS,PP,PPU,VYVIS,VYVIS_POROG,SEBEST,STOIM,TYPE_VALUTA,ID_PROG,ID_SOVMEST";

} // namespace

class TestProfileEditors : public QObject {
    Q_OBJECT

    std::unique_ptr<Harness> h;

private slots:
    void init()
    {
        h = std::make_unique<Harness>();
        QVERIFY2(h->ok(), qPrintable(h->failure));
        QVERIFY2(h->seed(kParts), qPrintable(h->failure));
    }

    void cleanup() { h.reset(); }

    void prompts_data()
    {
        QTest::addColumn<QString>("editor");
        // units goes into prog::state().units; with 2 the threshold prompt ends in an inch sign
        // instead of the mm the other rows show.
        QTest::addColumn<int>("units");
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QStringList>("picks");
        // prompt is the expected Label14 text, empty when every field is valid.
        QTest::addColumn<QString>("prompt");

        QTest::newRow("new frame opens asking for its name") << "frmEditRama" << 1 << Inputs{} << QStringList{} << pleaseEnter("Frame");
        QTest::newRow("frame complete") << "frmEditRama" << 1 << kFrameInputs << kFramePicks << "";
        QTest::newRow("only the reinforcement missing") << "frmEditRama" << 1 << kFrameInputs << without(kFramePicks, "FtSpeedButton3")
                                                        << pleaseEnter("Reinforcement");
        // When several fields fail, the prompt names the one checked last: the reinforcement is
        // missing too, yet size a is named.
        QTest::newRow("reinforcement and size a missing: size a is later")
            << "frmEditRama" << 1 << but(kFrameInputs, {{"eA", ""}}) << without(kFramePicks, "FtSpeedButton3") << pleaseEnter("Size a, mm");
        QTest::newRow("size a of 12.5 is no whole number") << "frmEditRama" << 1 << but(kFrameInputs, {{"eA", "12.5"}}) << kFramePicks
                                                           << pleaseEnter("Size a, mm");
        QTest::newRow("drip cap missing") << "frmEditRama" << 1 << kFrameInputs << without(kFramePicks, "FtSpeedButton7")
                                          << pleaseEnter("Water drainage");
        QTest::newRow("threshold allowance in inches") << "frmEditRama" << 2 << but(kFrameInputs, {{"eVYVIS_POROG", "x"}}) << kFramePicks
                                                       << pleaseEnter("Subtract size at a threshold, \"");
        // A KOL_SHUR of "1,5" fails as well, but without the screw pick the screw is named, so the
        // screw check comes after the distance check.
        QTest::newRow("the screw is checked after the distance between screws")
            << "frmEditRama" << 1 << but(kFrameInputs, {{"eKOL_SHUR", "1,5"}}) << without(kFramePicks, "FtSpeedButton6")
            << pleaseEnter("Screw");
        QTest::newRow("distance between screws") << "frmEditRama" << 1 << but(kFrameInputs, {{"eKOL_SHUR", "1,5"}}) << kFramePicks
                                                 << pleaseEnter("Distance between screws, mm");

        const Inputs mullion = kMullionInputs;
        // A mullion has no drip cap, so its picks are the frame's without FtSpeedButton7.
        const QStringList mullionPicks = without(kFramePicks, "FtSpeedButton7");
        QTest::newRow("mullion complete") << "frmEditImpost" << 1 << mullion << mullionPicks << "";
        QTest::newRow("size c's message has no unit") << "frmEditImpost" << 1 << but(mullion, {{"eC", "x"}}) << mullionPicks
                                                      << pleaseEnter("Size c");
        QTest::newRow("mullion without glass joint") << "frmEditImpost" << 1 << mullion << without(mullionPicks, "FtSpeedButton5")
                                                     << pleaseEnter("Glass joint");
        QTest::newRow("mullion without name") << "frmEditImpost" << 1 << but(mullion, {{"eNAME", ""}}) << mullionPicks << pleaseEnter("Mullion");

        // The sash takes the mullion's inputs without size c.
        Inputs sash = mullion;
        sash.remove("eC");
        QTest::newRow("sash complete") << "frmEditStvorka" << 1 << sash << mullionPicks << "";
        // A name of a single space counts as missing.
        QTest::newRow("sash without name") << "frmEditStvorka" << 1 << but(sash, {{"eNAME", " "}}) << mullionPicks << pleaseEnter("Sash");
        QTest::newRow("sash cutting") << "frmEditStvorka" << 1 << but(sash, {{"ePP", "-"}}) << mullionPicks << pleaseEnter("Cutting, mm");
    }

    void prompts()
    {
        QFETCH(QString, editor);
        QFETCH(int, units);
        QFETCH(Inputs, inputs);
        QFETCH(QStringList, picks);
        QFETCH(QString, prompt);

        // Set before the editor opens, since the prompt texts depend on the units.
        prog::state().units = std::uint8_t(units);
        QString shown;
        bool saveEnabled = false;
        // The callback only reads the prompt and Save's state; nothing is saved, so no statement
        // may be recorded.
        runEditor(*h->editor(editor), "new", inputs, picks, [&](QDialog& w) {
            shown = editortest::prompt(w, "Label14");
            saveEnabled = button(w, "ftSave")->isEnabled();
        });
        QCOMPARE(shown, prompt);
        // Save is enabled exactly when the prompt is empty.
        QCOMPARE(saveEnabled, prompt.isEmpty());
        QVERIFY(h->statements.isEmpty());
    }

    void statements_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("seed");
        QTest::addColumn<int>("key"); // 0: new
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QStringList>("picks");
        // statement is the one SQL text expected; row is the stored values in kRowColumns order.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("row");

        // Under de_DE, "2,5" and "10,125" are read with a comma decimal and written as 2.5 and
        // 10.125. The frame is inserted as category 1 with TYPE_VALUTA 1, since no currency button
        // is given.
        QTest::newRow("new frame, allowances with a comma")
            << "frmEditRama" << "de_DE" << QStringList{} << 0
            << but(kFrameInputs, {{"ePP", "2,5"}, {"eSEBEST", "10,125"}}) << kFramePicks
            << withProg("insert into MATERIAL values (0,1,0,101,102,103,104,105,0,0,'Frame 60',60,40,0,300,3,2.5,1,4,5,10.125,12,1,'@PROG',0);")
            << "Frame 60" << withProg("1|101|102|103|104|105|0|Frame 60|60|40|0|300|3|2.5|1|4|5|10.125|12|1|@PROG|0");
        // "(none)" is the category-0 entry; choosing it stores its id 900 as ID_KAPELNIC.
        QTest::newRow("new frame, the category-0 entry as drip cap")
            << "frmEditRama" << "C" << QStringList{} << 0 << kFrameInputs
            << QStringList(kFramePicks.mid(0, 4)) + QStringList{"FtSpeedButton7=(none)"}
            << withProg("insert into MATERIAL values (0,1,0,101,102,103,104,900,0,0,'Frame 60',60,40,0,300,3,2,1,4,5,10,12,1,'@PROG',0);")
            << "Frame 60" << withProg("1|101|102|103|104|900|0|Frame 60|60|40|0|300|3|2|1|4|5|10|12|1|@PROG|0");
        // A stored frame whose ID_UP_ST is 102, so the edit below shows glass joint 103 replacing
        // it while the other values are written back unchanged.
        const QString frameRow = materialRow(200, 1, "Frame 70", {{"ID_USILITEL", "101"}, {"ID_UP_PR", "102"}, {"ID_UP_ST", "102"},
            {"ID_SHURUP", "104"}, {"ID_KAPELNIC", "105"}, {"R3", "70"}, {"R4", "50"}, {"KOL_SHR_PM", "250"}, {"PS", "3"},
            {"PP", "2.5"}, {"PPU", "1"}, {"VYVIS", "4"}, {"VYVIS_POROG", "6"}, {"SEBEST", "9.5"}, {"STOIM", "11"},
            {"TYPE_VALUTA", "2"}, {"ID_SOVMEST", "8"}});
        // The frame update sets neither R5 nor ID_SHTAPIK, and keeps TYPE_VALUTA 2 and ID_SOVMEST
        // 8 from the stored row.
        QTest::newRow("edit frame: another glass joint, a longer name")
            << "frmEditRama" << "C" << QStringList{frameRow} << 200 << Inputs{{"eNAME", "Frame 70 plus"}} << QStringList{"FtSpeedButton5=epdm g"}
            << withProg("update MATERIAL set ID_USILITEL=101,ID_UP_PR=102,ID_UP_ST=103,ID_SHURUP=104,ID_KAPELNIC=105,NAME_MAT='Frame 70 plus',"
                        "R3=70,R4=50,KOL_SHR_PM=250,PS=3,PP=2.5,PPU=1,VYVIS=4,VYVIS_POROG=6,SEBEST=9.5,STOIM=11,TYPE_VALUTA=2,"
                        "ID_PROG='@PROG',ID_SOVMEST=8  where ID_MATERIAL=200;")
            << "Frame 70 plus" << withProg("1|101|102|103|104|105|0|Frame 70 plus|70|50|0|250|3|2.5|1|4|6|9.5|11|2|@PROG|8");

        // rbEuro makes TYPE_VALUTA 2, and eID_SOVMEST 3 is stored as ID_SOVMEST, as the insert
        // shows.
        const Inputs mullion = but(kMullionInputs, {{"rbEuro", "#"}, {"eID_SOVMEST", "3"}});
        const QStringList mullionPicks = without(kFramePicks, "FtSpeedButton7");
        // A mullion stores ID_KAPELNIC and VYVIS_POROG as 0, and its eC of 20 as R5.
        QTest::newRow("new mullion")
            << "frmEditImpost" << "C" << QStringList{} << 0 << mullion << mullionPicks
            << withProg("insert into MATERIAL values (0,2,0,101,102,103,104,0,0,0,'Mullion 80',80,40,20,300,3,2,1,4,0,10,12,2,'@PROG',3);")
            << "Mullion 80" << withProg("2|101|102|103|104|0|0|Mullion 80|80|40|20|300|3|2|1|4|0|10|12|2|@PROG|3");
        const QString mullionRow = materialRow(210, 2, "Mullion 90", {{"ID_USILITEL", "101"}, {"ID_UP_PR", "102"}, {"ID_UP_ST", "103"},
            {"ID_SHURUP", "104"}, {"R3", "90"}, {"R4", "45"}, {"R5", "22"}, {"KOL_SHR_PM", "400"}, {"PS", "3"}, {"PP", "2"},
            {"PPU", "1"}, {"VYVIS", "4"}, {"SEBEST", "5"}, {"STOIM", "6"}, {"TYPE_VALUTA", "1"}});
        // Only R5 changes, from 22 to 24; ID_SOVMEST is written as 0 because the seeded row gives
        // none.
        QTest::newRow("edit mullion: size c")
            << "frmEditImpost" << "C" << QStringList{mullionRow} << 210 << Inputs{{"eC", "24"}} << QStringList{}
            << withProg("update MATERIAL set ID_USILITEL=101,ID_UP_PR=102,ID_UP_ST=103,ID_SHURUP=104,NAME_MAT='Mullion 90',R3=90,R4=45,R5=24,"
                        "KOL_SHR_PM=400,PS=3,PP=2,PPU=1,VYVIS=4,SEBEST=5,STOIM=6,TYPE_VALUTA=1,ID_PROG='@PROG',ID_SOVMEST=0  where ID_MATERIAL=210;")
            << "Mullion 90" << withProg("2|101|102|103|104|0|0|Mullion 90|90|45|24|400|3|2|1|4|0|5|6|1|@PROG|0");

        // The mullion's inputs with rbOuter checked, without size c or rbEuro: the sash keeps the
        // name "Mullion 80" and stores ID_SHTAPIK 2 and TYPE_VALUTA 1.
        Inputs sash = but(mullion, {{"rbOuter", "#"}});
        sash.remove("eC");
        sash.remove("rbEuro");
        QTest::newRow("new outer sash")
            << "frmEditStvorka" << "C" << QStringList{} << 0 << sash << mullionPicks
            << withProg("insert into MATERIAL values (0,3,0,101,102,103,104,0,2,0,'Mullion 80',80,40,0,300,3,2,1,4,0,10,12,1,'@PROG',3);")
            << "Mullion 80" << withProg("3|101|102|103|104|0|2|Mullion 80|80|40|0|300|3|2|1|4|0|10|12|1|@PROG|3");
        const QString sashRow = materialRow(220, 3, "Sash 77", {{"ID_USILITEL", "101"}, {"ID_UP_PR", "102"}, {"ID_UP_ST", "103"},
            {"ID_SHURUP", "104"}, {"ID_SHTAPIK", "2"}, {"R3", "77"}, {"R4", "55"}, {"KOL_SHR_PM", "300"}, {"SEBEST", "7"},
            {"STOIM", "8"}, {"TYPE_VALUTA", "1"}});
        // Checking rbInner writes ID_SHTAPIK 1; the sash update sets no ID_KAPELNIC, R5 or
        // VYVIS_POROG.
        QTest::newRow("edit outer sash to inner")
            << "frmEditStvorka" << "C" << QStringList{sashRow} << 220 << Inputs{{"rbInner", "#"}} << QStringList{}
            << withProg("update MATERIAL set ID_USILITEL=101,ID_UP_PR=102,ID_UP_ST=103,ID_SHURUP=104,ID_SHTAPIK=1,NAME_MAT='Sash 77',R3=77,R4=55,"
                        "KOL_SHR_PM=300,PS=0,PP=0,PPU=0,VYVIS=0,SEBEST=7,STOIM=8,TYPE_VALUTA=1,ID_PROG='@PROG',ID_SOVMEST=0  where ID_MATERIAL=220;")
            << "Sash 77" << withProg("3|101|102|103|104|0|1|Sash 77|77|55|0|300|0|0|0|0|0|7|8|1|@PROG|0");
    }

    void statements()
    {
        QFETCH(QString, editor);
        QFETCH(QString, locale);
        QFETCH(QStringList, seed);
        QFETCH(int, key);
        QFETCH(Inputs, inputs);
        QFETCH(QStringList, picks);
        QFETCH(QString, statement);
        QFETCH(QString, name);
        QFETCH(QString, row);

        QVERIFY2(h->seed(seed), qPrintable(h->failure));
        // Every row sets the default locale itself, so no row inherits another row's decimal
        // separator.
        QLocale::setDefault(QLocale(locale));
        QDialog* window = h->editor(editor);
        // The editor name gives the category, 1 frame, 2 mullion, 3 sash, which decides the
        // category shown and the list whose cursor is checked.
        const int code = editor == "frmEditRama" ? 1 : editor == "frmEditImpost" ? 2 : 3;
        h->showCategory(code);
        DataSet* list = h->data->dataSet(code == 1 ? "MaterialRama" : code == 2 ? "MaterialImpost" : "MaterialStvorka");
        // For an edit the cursor is first put on the seeded row, because the editor opens on the
        // row the list stands on.
        if (key)
            QVERIFY(h->focusRow(list, "ID_MATERIAL", key));
        runEditor(*window, key ? "edit" : "new", inputs, picks,
            [](QDialog& w) { QTest::mouseClick(button(w, "ftSave"), Qt::LeftButton); });

        QVERIFY2(h->reported.isEmpty(), qPrintable(h->reported.join('\n')));
        QCOMPARE(h->statements, QStringList{statement});
        QCOMPARE(h->rowsNamed(name, kRowColumns), QStringList{row});
        // Save closes the editor and leaves the list's cursor on the saved row.
        QVERIFY(!window->isVisible());
        QCOMPARE(list->fieldText("NAME_MAT").trimmed(), name);
    }

    // A sash stored as outer opens as outer; any other stored type opens as inner.
    void sashTypeOnOpening_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("checked");
        QTest::newRow("outer") << 2 << "rbOuter";
        QTest::newRow("inner") << 1 << "rbInner";
        QTest::newRow("unknown type") << 7 << "rbInner";
    }

    void sashTypeOnOpening()
    {
        QFETCH(int, stored);
        QFETCH(QString, checked);
        QVERIFY(h->seed({materialRow(220, 3, "Sash", {{"ID_USILITEL", "101"}, {"ID_UP_PR", "102"}, {"ID_UP_ST", "103"},
                                                      {"ID_SHURUP", "104"}, {"ID_SHTAPIK", QString::number(stored)}})}));
        h->showCategory(3);
        QVERIFY(h->focusRow(h->data->MaterialStvorka, "ID_MATERIAL", 220));
        h->stvorka->rbOuter->setChecked(stored != 2); // the opposite of what the row says
        bool isChecked = false;
        runEditor(*h->stvorka, "edit", {}, {}, [&](QDialog& w) { isChecked = w.findChild<QRadioButton*>(checked)->isChecked(); });
        QVERIFY(isChecked);
    }

    // The reference boxes open their pickers by button, F2 and double click;
    // a cancelled pick leaves the box as it was.
    void pickerWays()
    {
        QStringList titles;
        ModalScript script;
        // F2, a double click and a button each open a picker, which the next queued step handles
        // before the editor step goes on.
        script.then(act([](QDialog& w) {
            QTest::keyClick(box(w, "eUSILITEL"), Qt::Key_F2);
            QTest::mouseDClick(box(w, "eUP_PR"), Qt::LeftButton);
            QTest::mouseClick(button(w, "FtSpeedButton7"), Qt::LeftButton);
            // The two chosen names appear in their boxes; the drip-cap pick was cancelled, so
            // eKAPEL stays empty.
            QCOMPARE(box(w, "eUSILITEL")->text(), "Steel 1.5");
            QCOMPARE(box(w, "eUP_PR")->text(), "EPDM black");
            QCOMPARE(box(w, "eKAPEL")->text(), "");
            w.reject();
        }));
        // titled wraps a step so that it first records the picker's title and label, then runs the
        // step and returns its result.
        auto titled = [&titles](ModalScript::Step step) {
            return [&titles, step](QDialog& w) {
                titles << w.windowTitle() + " / " + static_cast<TfrmListMat&>(w).Label1->text();
                return step(w);
            };
        };
        script.then(titled(choose("steel")));
        script.then(titled(choose("epdm")));
        script.then(titled([](QDialog& w) {
            QTest::keyClick(static_cast<TfrmListMat&>(w).Edit1, Qt::Key_Escape);
            return w.result();
        }));
        show(*h->rama, "new");
        QVERIFY(script.finished());
        QCOMPARE(titles, (QStringList{"Please, choose  Reinforcement / Name", "Please, choose  Gasket / Name",
                                      "Please, choose  Water drainage / Name"}));
        // List_Mat still holds the last picker's query: drip caps (category 16) with the
        // category-0 entry, sorted by name.
        QCOMPARE(h->data->List_Mat->statement(),
                 "select id_material, name_mat from MATERIAL where id_kategor=16 or id_kategor=0 order by name_mat;");
    }

    // "new" empties the reference boxes but the ids stay: a reference must be picked again.
    void newNeedsTheReferencesAgain()
    {
        // The first run picks every mullion reference and is then rejected, so nothing is saved.
        runEditor(*h->impost, "new", {}, without(kFramePicks, "FtSpeedButton7"), [](QDialog& w) { w.reject(); });
        QString shown;
        runEditor(*h->impost, "new", kMullionInputs, {}, [&](QDialog& w) {
            QCOMPARE(box(w, "eUSILITEL")->text(), "");
            shown = prompt(w, "Label14");
        });
        QCOMPARE(shown, pleaseEnter("Reinforcement"));
        // The id from the earlier pick is still held, although the box is empty and the check asks
        // for the reinforcement.
        QCOMPARE(h->impost->referenceId(h->impost->eUSILITEL), 101);
    }

    // The frame's add and edit commands open the editor; what it saves is in
    // the list, and edit opens on the row the list stands on.
    void frameCommandsOpenTheEditor()
    {
        h->showCategory(1);
        ModalScript script;
        script.then(act([](QDialog& w) {
            QCOMPARE(w.windowTitle(), "New: Frame");
            enter(w, kFrameInputs);
            // Each click opens a picker; the choose steps queued below handle them in kFramePicks
            // order.
            for (const char* picker : {"FtSpeedButton3", "FtSpeedButton4", "FtSpeedButton5", "FtSpeedButton6", "FtSpeedButton7"})
                QTest::mouseClick(button(w, picker), Qt::LeftButton);
            // Return in the last box saves the new frame, as the single row in the list afterwards
            // shows.
            QTest::keyClick(box(w, "eID_SOVMEST"), Qt::Key_Return);
        }));
        for (const QString& pick : kFramePicks)
            script.then(choose(pick.section('=', 1)));
        QTest::mouseClick(h->main->FrameRama1->ADD, Qt::LeftButton);
        QVERIFY(script.finished());
        QCOMPARE(h->data->MaterialRama->recordCount(), 1);

        QString name;
        script.then(act([&name](QDialog& w) {
            name = box(w, "eNAME")->text();
            QCOMPARE(box(w, "eKAPEL")->text(), "Cap white");
            w.reject();
        }));
        // EDIT opens on the row the list stands on, the frame just saved.
        QTest::mouseClick(h->main->FrameRama1->EDIT, Qt::LeftButton);
        QVERIFY(script.finished());
        QCOMPARE(name, "Frame 60");
    }

    // After a save the frame list stands on the saved profile and has the focus.
    void listHasTheFocusAfterSave()
    {
        // A second frame is seeded so that standing on Frame 60 afterwards means the cursor moved
        // to the saved row, not that it is the only row.
        QVERIFY(h->seed({materialRow(199, 1, "Frame 10", {{"ID_USILITEL", "101"}, {"ID_UP_PR", "102"}, {"ID_UP_ST", "103"},
                                                          {"ID_SHURUP", "104"}, {"ID_KAPELNIC", "105"}})}));
        h->showCategory(1);
        h->main->FrameRama1->ADD->setFocus(); // somewhere else
        h->main->pnlFrame->setFocus();
        runEditor(*h->rama, "new", kFrameInputs, kFramePicks, [](QDialog& w) { QTest::mouseClick(button(w, "ftSave"), Qt::LeftButton); });
        QCOMPARE(h->data->MaterialRama->fieldText("NAME_MAT").trimmed(), "Frame 60");
        // The focus ends on the frame list's grid, not on the button or panel that held it before.
        QCOMPARE(h->main->focusWidget(), static_cast<QWidget*>(h->main->FrameRama1->DBGrid1));
    }
};

QTEST_MAIN(TestProfileEditors)
#include "tst_profileeditors.moc"
