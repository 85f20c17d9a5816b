// Rules every editor has through the shared machinery, each checked across the
// editors against a real catalog: a number must fit its column; a save the
// database refuses keeps the editor open with what was typed; a name check
// that cannot run shows only its failure; a stored choice no button stands for
// selects the group's default; leaving a profile editor gives its list the focus.

#include "EditorHarness.h"

#include "frames/TFrameImpost.h"
#include "frames/TFrameRama.h"
#include "frames/TFrameStvorka.h"

#include <QSqlDatabase>
#include <QStackedWidget>

using namespace editortest;

namespace {

const QString kSmallInt = " (from -32768 to 32767)";
const QString kInteger = " (from -2147483648 to 2147483647)";
QString places(int count)
{
    return QString(" (decimal places: at most %1)").arg(count);
}
QString digits(int count)
{
    return QString(" (digits before the decimal point: at most %1)").arg(count);
}

// What each editor needs for a save, with that name (the reference boxes are
// filled as a pick would fill them; their ids are those of earlier picks).
Inputs complete(const QString& editor, const QString& name)
{
    const Inputs prices = {{"eNAME", name}, {"eSEBEST", "1"}, {"eSTOIM", "2"}, {"eID_SOVMEST", "0"}};
    const Inputs profile = {{"eNAME", name}, {"eA", "60"}, {"eB", "40"}, {"eKOL_SHUR", "300"}, {"ePS", "3"},
                            {"ePP", "2"}, {"ePPU", "1"}, {"eVYVIS", "4"}, {"eSEBEST", "10"}, {"eSTOIM", "12"},
                            {"eID_SOVMEST", "0"}, {"eUSILITEL", "(none)"}, {"eUP_PR", "(none)"},
                            {"eUP_ST", "(none)"}, {"eSHURUP", "(none)"}};
    Inputs inputs;
    if (editor == "frmEditUsilitel")
        (inputs = prices)["ePP"] = "12.5";
    else if (editor == "frmEditPLZAP" || editor == "frmEditPRZAP")
        (inputs = prices)["eSHTAPIK"] = "(none)";
    else if (editor == "frmEditZATRATI")
        inputs = {{"eNAME", name}, {"eVALUE", "2.5"}};
    else if (editor == "frmEditRama")
        inputs = profile, inputs["eKAPEL"] = "(none)", inputs["eVYVIS_POROG"] = "5";
    else if (editor == "frmEditImpost")
        (inputs = profile)["eC"] = "20";
    else if (editor == "frmEditStvorka")
        inputs = profile;
    else
        inputs = prices;
    return inputs;
}

// Every editor with the current code it is shown for, and the category its rows carry.
struct Member {
    const char* editor;
    int code;
    int category;
};
const Member kMembers[] = {{"frmEditUsilitel", 4, 4}, {"frmEditOneGrid", 5, 5}, {"frmEditPLZAP", 19, 19},
                           {"frmEditPRZAP", 18, 18}, {"frmEditOtliv", 68, 27}, {"frmEditZATRATI", 65, 28},
                           {"frmEditRama", 1, 1}, {"frmEditImpost", 2, 2}, {"frmEditStvorka", 3, 3}};

} // namespace

class TestEditorRules : public QObject {
    Q_OBJECT

    std::unique_ptr<Harness> h;

    // The list an editor fills its boxes from in "edit".
    DataSet* listOf(const QString& editor) const
    {
        TDataMod& d = *h->data;
        const QMap<QString, DataSet*> lists = {
            {"frmEditUsilitel", d.MaterialUsilitel}, {"frmEditOneGrid", d.MaterialOneGrid}, {"frmEditPLZAP", d.MaterialPLZAP},
            {"frmEditPRZAP", d.MaterialPRZAP},       {"frmEditOtliv", d.qrOtliv},           {"frmEditZATRATI", d.ZATRATI},
            {"frmEditRama", d.MaterialRama},         {"frmEditImpost", d.MaterialImpost},   {"frmEditStvorka", d.MaterialStvorka}};
        return lists.value(editor);
    }

    static void membersAsRows()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("category");
        for (const Member& member : kMembers)
            QTest::newRow(member.editor) << QString(member.editor) << member.code << member.category;
    }

    // A material of the category whose references all point at the category-0 entry.
    static QString rowOf(int key, int category, const QString& name, QMap<QString, QVariant> columns = {})
    {
        for (const char* reference : {"ID_USILITEL", "ID_UP_PR", "ID_UP_ST", "ID_SHURUP", "ID_KAPELNIC", "ID_SHTAPIK"})
            if (!columns.contains(reference) && !(category == 27 && QLatin1String(reference) == "ID_SHURUP"))
                columns[reference] = kNone;
        return materialRow(key, category, name, columns);
    }

private slots:
    void init()
    {
        h = std::make_unique<Harness>();
        QVERIFY2(h->ok(), qPrintable(h->failure));
    }

    void cleanup() { h.reset(); }

    // A number its column cannot hold keeps saving off, and the prompt says what fits.
    void numbersFitTheirColumn_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("prompt"); // empty: it fits, saving allowed

        QTest::newRow("size a over a SMALLINT") << "frmEditRama" << 1 << "C" << "eA" << "40000" << pleaseEnter("Size a, mm") + kSmallInt;
        QTest::newRow("size a at the top of a SMALLINT") << "frmEditRama" << 1 << "C" << "eA" << "32767" << "";
        QTest::newRow("size b at the bottom of a SMALLINT") << "frmEditStvorka" << 3 << "C" << "eB" << "-32768" << "";
        QTest::newRow("size c below a SMALLINT (its message has no unit)") << "frmEditImpost" << 2 << "C" << "eC" << "-32769"
                                                                            << pleaseEnter("Size c") + kSmallInt;
        QTest::newRow("distance between screws over an INTEGER") << "frmEditStvorka" << 3 << "C" << "eKOL_SHUR" << "2147483648"
                                                                  << pleaseEnter("Distance between screws, mm") + kInteger;
        QTest::newRow("compatibility id over an INTEGER") << "frmEditUsilitel" << 4 << "C" << "eID_SOVMEST" << "3000000000"
                                                           << pleaseEnter("Compatibility ID") + kInteger;
        QTest::newRow("allowance with two places in NUMERIC(18,1)") << "frmEditRama" << 1 << "C" << "ePS" << "2.55"
                                                                     << pleaseEnter("Tolerance of welding, mm") + places(1);
        QTest::newRow("allowance, comma locale") << "frmEditImpost" << 2 << "de_DE" << "eVYVIS" << "2,55"
                                                  << pleaseEnter("Subtract size a filling, mm") + places(1);
        QTest::newRow("allowance with one place") << "frmEditRama" << 1 << "C" << "ePS" << "2.5" << "";
        QTest::newRow("cutting with two places") << "frmEditUsilitel" << 4 << "C" << "ePP" << "1.25" << pleaseEnter("Cutting, mm") + places(1);
        QTest::newRow("price with four places in NUMERIC(18,3)") << "frmEditOneGrid" << 5 << "C" << "eSEBEST" << "1.2345"
                                                                  << pleaseEnter("Selfcost per item") + places(3);
        QTest::newRow("price with three places") << "frmEditOneGrid" << 5 << "C" << "eSEBEST" << "1.234" << "";
        QTest::newRow("price of sixteen digits") << "frmEditPLZAP" << 19 << "C" << "eSTOIM" << "1000000000000000"
                                                 << pleaseEnter("Total amount") + digits(15);
        QTest::newRow("price of fifteen digits") << "frmEditPRZAP" << 18 << "C" << "eSTOIM" << "999999999999999" << "";
        QTest::newRow("negative price beyond") << "frmEditOtliv" << 68 << "C" << "eSEBEST" << "-1e15"
                                               << pleaseEnter("Selfcost per item") + digits(15);
        QTest::newRow("cost item value 1e16") << "frmEditZATRATI" << 65 << "C" << "eVALUE" << "1e16" << pleaseEnter("Value") + digits(15);
    }

    void numbersFitTheirColumn()
    {
        QFETCH(QString, editor);
        QFETCH(int, code);
        QFETCH(QString, locale);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, prompt);

        QLocale::setDefault(QLocale(locale));
        h->showCategory(code);
        Inputs inputs = complete(editor, "Fits");
        inputs[box] = typed;
        QString shown;
        bool saveEnabled = false;
        ModalScript script;
        script.then(act([&](QDialog& w) {
            enter(w, inputs);
            shown = editortest::prompt(w, promptName(editor));
            saveEnabled = button(w, "ftSave")->isEnabled();
            QTest::keyClick(editortest::box(w, box), Qt::Key_Return); // Enter in the last box does not save either
            w.reject();
        }));
        show(*h->editor(editor), "new");
        QCOMPARE(shown, prompt);
        QCOMPARE(saveEnabled, prompt.isEmpty());
        QVERIFY(h->reported.isEmpty());
    }

    // The database refuses a new row: the runner says why, the editor stays
    // open with everything typed, and the corrected input saves.
    void refusedInsertKeepsTheInput_data() { membersAsRows(); }

    void refusedInsertKeepsTheInput()
    {
        QFETCH(QString, editor);
        QFETCH(int, code);
        QFETCH(int, category);
        QVERIFY2(h->db->exec("alter table MATERIAL add constraint CK_TEST_REFUSED check (NAME_MAT not starting with 'Refused')"),
                 qPrintable(h->db->errorString()));
        QVERIFY(h->data->connectTo(h->catalog->path())); // an attachment that knows the new check
        h->showCategory(code);
        const Inputs typed = complete(editor, "Refused 1");
        Inputs kept;
        bool openAfterRefusal = false;
        bool openAfterCorrection = true;
        ModalScript script;
        script.then(act([&](QDialog& w) {
            enter(w, typed);
            QTest::mouseClick(button(w, "ftSave"), Qt::LeftButton);
            openAfterRefusal = w.isVisible();
            for (auto it = typed.begin(); it != typed.end(); ++it)
                kept[it.key()] = box(w, it.key())->text();
            box(w, "eNAME")->setText("Accepted 1");
            QTest::mouseClick(button(w, "ftSave"), Qt::LeftButton);
            openAfterCorrection = w.isVisible();
        }));
        show(*h->editor(editor), "new");
        QVERIFY(script.finished());
        QCOMPARE(h->reported.size(), 1);
        QVERIFY(openAfterRefusal);
        QCOMPARE(kept, typed);
        QVERIFY(!openAfterCorrection);
        QCOMPARE(h->count(QString("NAME_MAT='Accepted 1' and ID_KATEGOR=%1").arg(category)), 1);
        QCOMPARE(h->count("NAME_MAT starting with 'Refused'"), 0);
    }

    // The row being changed was deleted at another workstation: the update
    // finds no row, the user is told, and the editor keeps what was typed.
    void updateOfADeletedRowKeepsTheInput_data() { membersAsRows(); }

    void updateOfADeletedRowKeepsTheInput()
    {
        QFETCH(QString, editor);
        QFETCH(int, code);
        QFETCH(int, category);
        QVERIFY2(h->seed({rowOf(50, category, "Old name")}), qPrintable(h->failure));
        h->showCategory(code);
        QVERIFY(h->focusRow(listOf(editor), "ID_MATERIAL", 50));
        Inputs kept;
        bool open = false;
        const Inputs typed = complete(editor, "New name");
        ModalScript script;
        script.then(act([&](QDialog& w) {
            QCOMPARE(box(w, "eNAME")->text(), "Old name");
            enter(w, typed);
            QVERIFY(h->db->exec("delete from MATERIAL where ID_MATERIAL=50"));
            QTest::mouseClick(button(w, "ftSave"), Qt::LeftButton);
            open = w.isVisible();
            for (auto it = typed.begin(); it != typed.end(); ++it)
                kept[it.key()] = box(w, it.key())->text();
            w.reject();
        })).answer(modal::kConfirm); // the editor says the row is gone
        show(*h->editor(editor), "edit");
        QVERIFY(script.finished());
        QCOMPARE(script.shown(), (QStringList{h->editor(editor)->objectName(), "frmMessageOK"}));
        QVERIFY(open);
        QCOMPARE(kept, typed);
        QCOMPARE(h->count("NAME_MAT='New name'"), 0);
    }

    // When the name check itself cannot run, the user sees that failure only,
    // not "already available", and the editor stays open.
    void nameCheckThatCannotRunShowsOnlyItsFailure()
    {
        h->showCategory(4);
        bool open = false;
        ModalScript script;
        script.then(act([&](QDialog& w) {
            enter(w, complete("frmEditUsilitel", "Steel 2"));
            // The catalog goes away: the connection is lost and cannot be made
            // again (no other attachment keeps the file open in the engine).
            const QString path = h->catalog->path();
            h->db->close();
            QSqlDatabase::database(h->data->connectionName(), false).close();
            QVERIFY(QFile::rename(path, path + ".away"));
            QTest::mouseClick(button(w, "ftSave"), Qt::LeftButton);
            QVERIFY(QFile::rename(path + ".away", path));
            h->db = std::make_unique<CatalogConnection>(path);
            open = w.isVisible();
            w.reject();
        }));
        show(*h->usilitel, "new");
        QCOMPARE(script.shown(), QStringList{"frmEditUsilitel"}); // no message window with term 73
        QCOMPARE(h->reported.size(), 1);
        QVERIFY(!h->reported.first().contains(kNameTaken));
        QVERIFY(open);
        QVERIFY(h->statements.isEmpty());
    }

    // A stored value that no button of a group stands for selects the group's
    // default, not what the previous showing left checked.
    void unknownStoredChoiceSelectsTheDefault_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("category");
        QTest::addColumn<QVariantMap>("known");    // shown first: checks the other buttons
        QTest::addColumn<QVariantMap>("unknown");
        QTest::addColumn<QStringList>("checked"); // then checked
        QTest::newRow("reinforcement currency") << "frmEditUsilitel" << 4 << 4 << QVariantMap{{"TYPE_VALUTA", 2}}
                                                << QVariantMap{{"TYPE_VALUTA", 7}} << QStringList{"rbUSD"};
        QTest::newRow("gasket currency 0") << "frmEditOneGrid" << 5 << 5 << QVariantMap{{"TYPE_VALUTA", 2}}
                                           << QVariantMap{{"TYPE_VALUTA", 0}} << QStringList{"rbUSD"};
        QTest::newRow("frame currency") << "frmEditRama" << 1 << 1 << QVariantMap{{"TYPE_VALUTA", 2}}
                                        << QVariantMap{{"TYPE_VALUTA", 3}} << QStringList{"rbUSD"};
        QTest::newRow("cost item groups") << "frmEditZATRATI" << 65 << 28
                                          << QVariantMap{{"ID_PROIZVODIT_OTKR", 1}, {"ID_USILITEL", 2}}
                                          << QVariantMap{{"ID_PROIZVODIT_OTKR", 5}, {"ID_USILITEL", 9}}
                                          << QStringList{"RB2", "RB3"};
    }

    void unknownStoredChoiceSelectsTheDefault()
    {
        QFETCH(QString, editor);
        QFETCH(int, code);
        QFETCH(int, category);
        QFETCH(QVariantMap, known);
        QFETCH(QVariantMap, unknown);
        QFETCH(QStringList, checked);
        QVERIFY2(h->seed({rowOf(60, category, "Known", known), rowOf(61, category, "Unknown", unknown)}),
                 qPrintable(h->failure));
        h->showCategory(code);
        QStringList seen;
        ModalScript script;
        script.then(act([](QDialog& w) { w.reject(); }));
        script.then(act([&](QDialog& w) {
            for (const QString& name : checked)
                if (w.findChild<QRadioButton*>(name)->isChecked())
                    seen << name;
            w.reject();
        }));
        QVERIFY(h->focusRow(listOf(editor), "ID_MATERIAL", 60));
        show(*h->editor(editor), "edit");
        QVERIFY(h->focusRow(listOf(editor), "ID_MATERIAL", 61));
        show(*h->editor(editor), "edit");
        QVERIFY(script.finished());
        QCOMPARE(seen, checked);
    }

    // Escape, the cancel button and the close box leave a profile editor with the focus on its list.
    void leavingAProfileEditorFocusesItsList_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("way");
        for (const char* way : {"Escape", "cancel", "close box"}) {
            QTest::addRow("frame, %s", way) << "frmEditRama" << 1 << way;
            QTest::addRow("mullion, %s", way) << "frmEditImpost" << 2 << way;
            QTest::addRow("sash, %s", way) << "frmEditStvorka" << 3 << way;
        }
    }

    void leavingAProfileEditorFocusesItsList()
    {
        QFETCH(QString, editor);
        QFETCH(int, code);
        QFETCH(QString, way);
        h->showCategory(code);
        h->main->pnlFrame->setFocus(); // somewhere else
        ModalScript script;
        script.then(act([&](QDialog& w) {
            if (way == "Escape")
                QTest::keyClick(box(w, "eB"), Qt::Key_Escape);
            else if (way == "cancel")
                QTest::mouseClick(button(w, "ftCancel"), Qt::LeftButton);
            else
                w.close();
        }));
        show(*h->editor(editor), "new");
        QVERIFY(script.finished());
        const QMap<int, QWidget*> grids = {{1, h->main->FrameRama1->DBGrid1}, {2, h->main->FrameImpost1->DBGrid1},
                                           {3, h->main->FrameStvorka1->DBGrid1}};
        QCOMPARE(h->main->focusWidget(), grids.value(code));
    }
};

QTEST_MAIN(TestEditorRules)
#include "tst_editorrules.moc"
