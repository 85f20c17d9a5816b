// Two workstations on one catalog. This program's windows work on the harness's
// data module; the other workstation is a second data module connected to the
// same catalog, sending what its program would send. Each case takes the two
// sides' steps in the order that loses or corrupts data when nothing guards it,
// then reads the catalog back: nothing lost, no reference to a deleted row, no
// second row with one name, and what each user was told.

#include "EditorHarness.h"

#include "delete/TfrmDEL.h"
#include "editors/TfrmDiap_Otkr.h"
#include "editors/TfrmEditDOPUSK.h"
#include "frames/TFrameConsole.h"
#include "i18n/Terms.h"

#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <thread>

using namespace editortest;

namespace {

const QStringList kParts = {
    materialRow(101, 4, "Steel 1.5"), materialRow(102, 5, "EPDM black"), materialRow(103, 5, "EPDM grey"),
    materialRow(104, 17, "Screw 4x16"), materialRow(105, 16, "Cap white"), materialRow(106, 4, "Steel 2.0"),
    materialRow(107, 10, "Plug"),
};

const QString kFrame = materialRow(200, 1, "Frame 70", {{"ID_USILITEL", "101"}, {"ID_UP_PR", "102"}, {"ID_UP_ST", "103"},
    {"ID_SHURUP", "104"}, {"ID_KAPELNIC", "105"}, {"R3", "70"}, {"R4", "50"}, {"SEBEST", "9.5"}, {"STOIM", "11"},
    {"TYPE_VALUTA", "1"}});
// A fitting with one opening range, and a console position's material.
const QStringList kFitting = {withProg("insert into PROIZVODIT_OTKR values (8,'Vento','@PROG');"),
    materialRow(501, 13, "Vento tilt-turn", {{"ID_PROIZVODIT_OTKR", "8"}, {"ID_SHURUP", "104"}}),
    withProg("insert into DIAPAZON_OTKR values (71,501,400,800,300,600,6,2,'@PROG');"),
    materialRow(108, 7, "Sill 200")};
const QString kRangeValues = "select VISOTA_OT||'|'||VISOTA_DO||'|'||TIP_OTKR||'|'||KOLVO from DIAPAZON_OTKR";

const QString kMullion = materialRow(210, 2, "Mullion 90", {{"ID_USILITEL", "101"}, {"ID_UP_PR", "102"},
    {"ID_UP_ST", "103"}, {"ID_SHURUP", "104"}});

// The other workstation's program: its own connection, lists and statement runner.
struct OtherWorkstation {
    explicit OtherWorkstation(const QString& catalog)
    {
        connected = data.connectTo(catalog);
        data.setErrorReporter([this](const QString& text) { reported << text; });
    }

    // Its editor or dialog saves the row as its list showed it when it opened, with a change.
    struct OpenRow {
        RowBasis basis;
        QString table;
        QString keyColumn;
    };
    OpenRow openRow(DataSet* list, const QString& table, const QString& keyColumn, int key, const QStringList& fields)
    {
        list->reopen();
        list->locate(keyColumn, key);
        RowBasis basis(table, keyColumn, key);
        for (const QString& field : fields)
            basis.add(*list, field);
        return {basis, table, keyColumn};
    }
    OpenRow openFrame(int key)
    {
        return openRow(data.MaterialRama, "MATERIAL", "ID_MATERIAL", key,
                       {"NAME_MAT", "ID_USILITEL", "SEBEST", "STOIM", "TYPE_VALUTA"});
    }
    TDataMod::WriteResult save(const OpenRow& row, const QString& assignments)
    {
        return data.runChecked({"update " + row.table + " set " + assignments + " where " + row.keyColumn + "="
                                + QString::number(row.basis.key()) + ";"},
                               &row.basis);
    }
    TDataMod::WriteResult run(const QString& statement) { return data.runChecked({statement}); }

    TDataMod data;
    bool connected = false;
    QStringList reported;
};

// The message window's text as shown, when the step is a message window.
ModalScript::Step readMessage(QString& text)
{
    return [&text](QDialog& window) {
        text = window.findChild<QLabel*>("Label1")->text();
        return modal::kConfirm;
    };
}

QString frameValues(Harness& h)
{
    return h.rowsNamed("Frame 70", "ID_USILITEL,SEBEST,STOIM").join(';');
}

} // namespace

class TestTwoWorkstations : public QObject {
    Q_OBJECT

    std::unique_ptr<Harness> h;
    std::unique_ptr<OtherWorkstation> other;

    // Shows the frame editor on the frame in "edit", then runs the steps while it is open.
    void editFrame(ModalScript& script, std::function<void(QDialog&)> steps)
    {
        h->showCategory(1);
        QVERIFY(h->focusRow(h->data->MaterialRama, "ID_MATERIAL", 200));
        script.then(act([steps](QDialog& w) {
            steps(w);
            if (w.isVisible())
                w.reject();
        }));
    }

    std::unique_ptr<TfrmDiap_Otkr> range;
    std::unique_ptr<TfrmEditDOPUSK> tolerance;

    // Shows the range editor on range 71 or the console's tolerance editor on position 2 for a
    // change, as their views do, and runs the steps while it is open; the windows it shows
    // meanwhile take the further steps.
    void showDialog(const QString& dialog, std::function<void(QDialog&)> steps,
                    const QList<ModalScript::Step>& meanwhile = {})
    {
        ModalScript script;
        script.then(act([steps](QDialog& w) {
            steps(w);
            if (w.isVisible())
                w.reject();
        }));
        for (const ModalScript::Step& step : meanwhile)
            script.then(step);
        if (dialog == "range") {
            QVERIFY(h->data->Proiz_Otkr->reopen());
            QVERIFY(h->focusRow(h->data->Diap_otkriv, "ID_DIAPAZON_OTKR", 71));
            show(*range, "edit");
        } else {
            h->showCategory(49);
            h->main->FrameConsole1->FtSpeedButton2Click();
        }
        QVERIFY(script.finished());
    }

    // The other workstation's dialog on the same row, opened now.
    OtherWorkstation::OpenRow otherOpens(const QString& dialog)
    {
        if (dialog == "range") {
            other->data.Proiz_Otkr->open();
            return other->openRow(other->data.Diap_otkriv, "DIAPAZON_OTKR", "ID_DIAPAZON_OTKR", 71,
                                  {"VISOTA_OT", "VISOTA_DO", "SHIRINA_OT", "SHIRINA_DO", "TIP_OTKR", "KOLVO"});
        }
        return other->openRow(other->data.Console2, "CONSOLE", "ID_CONSOLE", 2, {"DOPUSK"});
    }

private slots:
    void init()
    {
        h = std::make_unique<Harness>();
        QVERIFY2(h->ok(), qPrintable(h->failure));
        QVERIFY2(h->seed(kParts + QStringList{kFrame, kMullion} + kFitting), qPrintable(h->failure));
        other = std::make_unique<OtherWorkstation>(h->catalog->path());
        QVERIFY(other->connected);
        range = std::make_unique<TfrmDiap_Otkr>();
        app::windows().frmDiap_Otkr = range.get();
        tolerance = std::make_unique<TfrmEditDOPUSK>();
        app::windows().frmEditDOPUSK = tolerance.get();
        prog::state().currentFitting = 501;
    }

    void cleanup()
    {
        app::windows().frmDiap_Otkr = nullptr;
        app::windows().frmEditDOPUSK = nullptr;
        range.reset();
        tolerance.reset();
        other.reset();
        h.reset();
    }

    // A saves the cost while B's editor, opened before, is still open: B's later save of
    // the price is refused and A's cost stands; B then sees A's values and may save again
    // on purpose.
    void lostUpdateEditorSavesSecond()
    {
        QString told;
        bool openAfterRefusal = false;
        QString typedAfterRefusal;
        QString between;
        ModalScript script;
        editFrame(script, [&](QDialog& w) {
            QVERIFY(other->save(other->openFrame(200), "SEBEST=20").saved);
            enter(w, {{"eSTOIM", "15"}});
            h->rama->ftSaveClick();
            openAfterRefusal = w.isVisible();
            typedAfterRefusal = box(w, "eSTOIM")->text();
            between = frameValues(*h);
            h->rama->ftSaveClick(); // deliberately, having seen the other values
        });
        script.then(readMessage(told));
        show(*h->rama, "edit");
        QVERIFY(script.finished());

        QVERIFY(told.startsWith(i18n::term(320)));
        QVERIFY2(told.contains(i18n::term(33) + ": 20"), qPrintable(told));
        QVERIFY2(!told.contains(i18n::term(34) + ":"), qPrintable(told)); // the price did not change there
        QVERIFY(told.endsWith(i18n::term(322)));
        QVERIFY(openAfterRefusal);
        QCOMPARE(typedAfterRefusal, QString("15"));
        QCOMPARE(between, QString("101|20|11")); // the other workstation's change stood
        QCOMPARE(frameValues(*h), QString("101|9.5|15")); // then the second save overwrote it
        QCOMPARE(h->reported, QStringList{});
    }

    // B's editor is open; A's editor saves first: B's save is refused, A's change stands.
    void lostUpdateOtherSavesSecond()
    {
        const OtherWorkstation::OpenRow opened = other->openFrame(200);
        ModalScript script;
        editFrame(script, [&](QDialog& w) {
            enter(w, {{"eSTOIM", "15"}});
            h->rama->ftSaveClick();
        });
        show(*h->rama, "edit");
        QVERIFY(script.finished());
        const TDataMod::WriteResult second = other->save(opened, "SEBEST=20");
        QVERIFY(!second.saved);
        QCOMPARE(second.refusal.kind, catalogrule::Kind::RowChanged);
        QCOMPARE(frameValues(*h), QString("101|9.5|15"));
    }

    // The range and tolerance dialogs, each in both orders. When the dialog saves second it
    // writes nothing, tells the other value, keeps the typing and the list behind shows the
    // other value; when the other workstation saves second, its save is refused.
    void lostUpdateInDialog_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("dialogSecond");
        QTest::addColumn<QString>("otherChange");
        QTest::addColumn<QString>("typed");     // box|text|save button
        QTest::addColumn<QString>("otherShown"); // list|field|value behind the dialog after the refusal
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("stored");
        const QString rangeRead = kRangeValues + " where ID_DIAPAZON_OTKR=71";
        const QString toleranceRead = "select DOPUSK from CONSOLE where ID_CONSOLE=2";
        QTest::newRow("range, dialog saves second") << "range" << true << "KOLVO=5" << "Edit2|900|FtSpeedButton1"
                                                    << "Diap_otkriv|KOLVO|5" << rangeRead << "400|800|6|5";
        QTest::newRow("range, other saves second") << "range" << false << "KOLVO=5" << "Edit2|900|FtSpeedButton1"
                                                   << "" << rangeRead << "400|900|6|2";
        QTest::newRow("tolerance, dialog saves second") << "tolerance" << true << "DOPUSK=7" << "eDOPUSK|9|ftSave"
                                                        << "Console2|DOPUSK|7" << toleranceRead << "7";
        QTest::newRow("tolerance, other saves second") << "tolerance" << false << "DOPUSK=7" << "eDOPUSK|9|ftSave"
                                                       << "" << toleranceRead << "9";
    }
    void lostUpdateInDialog()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, dialogSecond);
        QFETCH(QString, otherChange);
        QFETCH(QString, typed);
        QFETCH(QString, otherShown);
        QFETCH(QString, read);
        QFETCH(QString, stored);
        const QStringList input = typed.split('|');
        const QStringList shown = otherShown.split('|');
        std::optional<OtherWorkstation::OpenRow> opened;
        if (!dialogSecond)
            opened = otherOpens(dialog);
        QString told;
        bool openAfterSave = false;
        QString typedAfterSave;
        QString listed;
        QString otherValueLine;
        showDialog(dialog, [&](QDialog& w) {
            // What the dialog names the other workstation's change by, before the message covers it.
            otherValueLine = dialog == "range" ? w.findChild<QLabel*>("Label1")->text() + ": 5"
                                               : w.findChild<QLabel*>("Label1")->text() + ": 7";
            if (dialogSecond)
                QVERIFY(other->save(otherOpens(dialog), otherChange).saved);
            box(w, input[0])->setText(input[1]);
            QTest::mouseClick(button(w, qPrintable(input[2])), Qt::LeftButton);
            openAfterSave = w.isVisible();
            typedAfterSave = box(w, input[0])->text();
            if (dialogSecond) {
                DataSet* list = h->data->dataSet(shown[0]);
                listed = list->fieldText(shown[1]).trimmed();
            }
        }, dialogSecond ? QList<ModalScript::Step>{readMessage(told)} : QList<ModalScript::Step>{});
        QCOMPARE(openAfterSave, dialogSecond);
        if (dialogSecond) {
            QVERIFY2(told.startsWith(i18n::term(328) + "\n\n" + i18n::term(321) + "\n" + otherValueLine + "\n\n"),
                     qPrintable(told));
            QVERIFY(told.endsWith(i18n::term(322)));
            QCOMPARE(typedAfterSave, input[1]);
            QCOMPARE(listed, shown[2]);
        } else {
            const TDataMod::WriteResult second = other->save(*opened, otherChange);
            QVERIFY(!second.saved);
            QCOMPARE(second.refusal.kind, catalogrule::Kind::RowChanged);
        }
        QCOMPARE(h->db->value(read).toString(), stored);
        QCOMPARE(h->reported, QStringList{});
        if (dialog == "tolerance") // the console view shows what the catalog holds
            QCOMPARE(h->main->FrameConsole1->Edit5->text(), stored);
    }

    // The range is deleted while its editor is open: nothing is written, the entries stay,
    // and the next save adds the range again to the fitting.
    void rangeDeletedMeanwhile()
    {
        QString told;
        QString caption;
        int listedBetween = -1;
        showDialog("range", [&](QDialog& w) {
            QVERIFY(other->run("delete from DIAPAZON_OTKR where ID_DIAPAZON_OTKR=71;").saved);
            box(w, "Edit2")->setText("900");
            range->FtSpeedButton1Click();
            caption = w.windowTitle();
            listedBetween = h->data->Diap_otkriv->recordCount();
            QCOMPARE(box(w, "Edit2")->text(), QString("900"));
            range->FtSpeedButton1Click();
        }, {readMessage(told)});
        QCOMPARE(told, i18n::term(329) + "\n\n" + i18n::term(330));
        QVERIFY(caption.startsWith(i18n::term(25)));
        QCOMPARE(listedBetween, 0);
        QCOMPARE(h->db->rows(kRangeValues + " where ID_MATERIAL=501").size(), 1);
        QCOMPARE(h->db->value(kRangeValues + " where ID_MATERIAL=501").toString(), QString("400|900|6|2"));
        QCOMPARE(h->reported, QStringList{});
    }

    // The other workstation chooses the position's material after this console view showed
    // it: this view's choice is refused, names the other material and shows it.
    void positionChosenMeanwhile()
    {
        h->showCategory(49);
        QVERIFY(other->save(otherOpens("tolerance"), "ID_MATERIAL=107").saved);
        QString told;
        ModalScript script;
        script.then(choose("Sill 200"));
        script.then(readMessage(told));
        h->main->FrameConsole1->ftADAPTERClick();
        QVERIFY(script.finished());
        QCOMPARE(told, i18n::term(328) + "\n\n" + i18n::term(321) + "\n" + i18n::term(122) + ": Plug");
        QCOMPARE(h->main->FrameConsole1->Edit2->text(), QString("Plug"));
        QCOMPARE(h->db->value("select ID_MATERIAL from CONSOLE where ID_CONSOLE=2").toInt(), 107);
    }

    // The row is deleted while the editor is open: nothing is written, the entries stay,
    // and the next save adds them as a new material.
    void rowDeletedMeanwhile()
    {
        QString told;
        QString caption;
        ModalScript script;
        editFrame(script, [&](QDialog& w) {
            QVERIFY(other->run("DELETE FROM MATERIAL WHERE ID_MATERIAL=200;").saved);
            enter(w, {{"eSTOIM", "15"}});
            h->rama->ftSaveClick();
            caption = w.windowTitle();
            QCOMPARE(h->count("NAME_MAT='Frame 70'"), 0);
            h->rama->ftSaveClick();
        });
        script.then(readMessage(told));
        show(*h->rama, "edit");
        QVERIFY(script.finished());
        QCOMPARE(told, i18n::term(323) + "\n\n" + i18n::term(324));
        QVERIFY(caption.startsWith(i18n::term(25)));
        QCOMPARE(frameValues(*h), QString("101|9.5|15"));
        QCOMPARE(h->count("NAME_MAT='Frame 70' and ID_MATERIAL<>200"), 1);
    }

    // A picks a reinforcement that B deletes before A saves: A's save is refused naming
    // it, and the profile keeps the reinforcement it had.
    void pickedMaterialDeletedMeanwhile()
    {
        QString told;
        QString boxAfter;
        ModalScript script;
        editFrame(script, [&](QDialog& w) {
            QTest::mouseClick(button(w, "FtSpeedButton3"), Qt::LeftButton);
            QCOMPARE(box(w, "eUSILITEL")->text(), QString("Steel 2.0"));
            QVERIFY(other->run("DELETE FROM MATERIAL WHERE ID_MATERIAL=106;").saved);
            h->rama->ftSaveClick();
            boxAfter = box(w, "eUSILITEL")->text();
        });
        script.then(choose("Steel 2"));
        script.then(readMessage(told));
        show(*h->rama, "edit");
        QVERIFY(script.finished());
        QVERIFY2(told.startsWith(i18n::term(325) + "\n" + i18n::term(4)), qPrintable(told));
        QVERIFY(told.endsWith(": Steel 2.0"));
        QCOMPARE(boxAfter, QString()); // asks for another choice
        QCOMPARE(frameValues(*h), QString("101|9.5|11"));
        QCOMPARE(h->count("ID_MATERIAL=106"), 0);
    }

    // The delete dialog found nothing using the material; before it is confirmed, the other
    // workstation starts using it. The delete is refused, the material and its user stay.
    void referenceAppearsBeforeDelete_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("use");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("user");
        QTest::newRow("picked as a frame's reinforcement")
            << 4 << "MaterialUsilitel" << 106 << "update MATERIAL set ID_USILITEL=106 where ID_MATERIAL=200;"
            << i18n::term(64) + " " + i18n::term(1) << "select count(*) from MATERIAL where ID_USILITEL=106";
        QTest::newRow("attached to a mullion as an additional material")
            << 10 << "MaterialOneGrid" << 107
            << withProg("insert into DOP_MAT values(0,210,107,2,'@PROG');") << i18n::term(64)
            << "select count(*) from DOP_MAT where ID_MAT_DOPOL=107";
    }
    void referenceAppearsBeforeDelete()
    {
        QFETCH(int, code);
        QFETCH(QString, list);
        QFETCH(int, key);
        QFETCH(QString, use);
        QFETCH(QString, reason);
        QFETCH(QString, user);
        TfrmDEL dialog;
        app::windows().frmDEL = &dialog;
        h->showCategory(code);
        QVERIFY(h->focusRow(h->data->dataSet(list), "ID_MATERIAL", key));
        QString told;
        ModalScript script;
        script.then(act([&](QDialog&) {
            QVERIFY(dialog.FtSpeedButton1->isEnabled()); // nothing used it yet
            QVERIFY(other->run(use).saved);
            QTest::mouseClick(dialog.FtSpeedButton1, Qt::LeftButton);
        }));
        script.then(readMessage(told));
        modal::showModal(dialog);
        app::windows().frmDEL = nullptr;
        QVERIFY(script.finished());
        QCOMPARE(told, i18n::term(326) + "\n" + reason);
        QCOMPARE(h->count("ID_MATERIAL=" + QString::number(key)), 1);
        QCOMPARE(h->db->value(user).toInt(), 1);
    }

    // The other workstation deletes a material first; attaching it afterwards is refused and
    // leaves no row pointing at nothing.
    void attachAfterDelete()
    {
        QVERIFY(other->run("DELETE FROM MATERIAL WHERE ID_MATERIAL=107;").saved);
        QVERIFY(!h->data->ZAPROS_SQL(withProg("insert into DOP_MAT values(0,210,107,2,'@PROG');")));
        QCOMPARE(h->reported, QStringList{i18n::term(325)});
        QCOMPARE(h->db->value("select count(*) from DOP_MAT").toInt(), 0);
    }

    // The other workstation stores the name after this editor's name check passed and
    // before its statement runs: term 73, the editor stays open, one row has the name.
    void sameNameMeanwhile_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("otherInsert");
        QTest::addColumn<QString>("named"); // the rows with the name, and those with the edited row's name
        const QString gasket = materialRow(0, 5, "EPDM white");
        const QString producer = withProg("insert into PROIZVODIT_OTKR values (0,'EPDM white','@PROG');");
        QTest::newRow("insert") << "new" << 5 << gasket << "MATERIAL|NAME_MAT|EPDM black";
        QTest::newRow("rename") << "edit" << 5 << gasket << "MATERIAL|NAME_MAT|EPDM black";
        QTest::newRow("producer insert") << "new" << 24 << producer << "PROIZVODIT_OTKR|NAME|Maker";
        QTest::newRow("producer rename") << "edit" << 24 << producer << "PROIZVODIT_OTKR|NAME|Maker";
    }
    void sameNameMeanwhile()
    {
        QFETCH(QString, mode);
        QFETCH(int, code);
        QFETCH(QString, otherInsert);
        QFETCH(QString, named);
        const QStringList table = named.split('|');
        if (code == 24) {
            QVERIFY(h->seed({withProg("insert into PROIZVODIT_OTKR values (7,'Maker','@PROG');")}));
            prog::state().currentCode = code;
            QVERIFY(h->focusRow(h->data->Proiz_Otkr, "ID_PROIZVODIT_OTKR", 7));
        } else {
            h->showCategory(code);
            QVERIFY(h->focusRow(h->data->MaterialOneGrid, "ID_MATERIAL", 102));
        }
        const auto meanwhile = QObject::connect(h->data.get(), &TDataMod::statementRun, [&] {
            QVERIFY(other->run(otherInsert).saved);
        });
        QString told;
        bool open = false;
        ModalScript script;
        script.then(act([&](QDialog& w) {
            enter(w, {{"eNAME", "EPDM white"}, {"eSEBEST", "1"}, {"eSTOIM", "2"}, {"eID_SOVMEST", "0"}});
            h->oneGrid->ftSaveClick();
            open = w.isVisible();
            QObject::disconnect(meanwhile);
            w.reject();
        }));
        script.then(readMessage(told));
        show(*h->oneGrid, mode);
        QVERIFY(script.finished());
        QCOMPARE(told, kNameTaken);
        QVERIFY(open);
        QCOMPARE(h->rowsNamed("EPDM white", "1", table[0], table[1]).size(), 1);
        QCOMPARE(h->rowsNamed(table[2], "1", table[0], table[1]).size(), 1);
    }

    // Both saves in flight at once: the second waits for the first transaction, then is
    // refused when it commits. (The outcome is the same whichever reaches the server first.)
    void simultaneousSaves_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("check"); // must count 1 afterwards
        QTest::newRow("same name") << materialRow(0, 5, "EPDM white") << materialRow(0, 16, "EPDM white")
                                   << "select count(*) from MATERIAL where NAME_MAT='EPDM white'";
        QTest::newRow("delete versus pick")
            << "DELETE FROM MATERIAL WHERE ID_MATERIAL=106;" << "update MATERIAL set ID_USILITEL=106 where ID_MATERIAL=200;"
            << "select count(*) from MATERIAL where ID_USILITEL=101 and ID_MATERIAL=200";
        QTest::newRow("delete versus attach")
            << "DELETE FROM MATERIAL WHERE ID_MATERIAL=107;" << withProg("insert into DOP_MAT values(0,210,107,2,'@PROG');")
            << "select count(*) + 1 from DOP_MAT";
    }
    void simultaneousSaves()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, check);
        QSqlDatabase otherDb = QSqlDatabase::database(other->data.connectionName());
        QVERIFY(otherDb.transaction());
        QSqlQuery query(otherDb);
        QVERIFY2(query.exec(first), qPrintable(query.lastError().text()));

        TDataMod::WriteResult result;
        const QString path = h->catalog->path();
        std::thread saving([&] {
            TDataMod third;
            if (third.connectTo(path))
                result = third.runChecked({second});
        });
        QThread::msleep(500); // most likely waiting on the first transaction by now
        QVERIFY(otherDb.commit());
        saving.join();
        QVERIFY(!result.saved);
        QVERIFY2(result.refusal.kind != catalogrule::Kind::None, "refused by the catalog's rules");
        QCOMPARE(h->db->value(check).toInt(), 1);
    }

    // A catalog made before these rules, holding a duplicate name and a dangling reference,
    // upgrades (twice, without harm) and opens; the name stays with the smaller key, and
    // only new duplicates are refused.
    void upgradeOfCatalogWithDuplicateNames()
    {
        h.reset();
        other.reset();
        CatalogFixture catalog;
        QVERIFY2(catalog.isValid(), qPrintable(catalog.errorString()));
        const QString before = "select ID_MATERIAL||'|'||trim(NAME_MAT)||'|'||ID_USILITEL||'|'||SEBEST from MATERIAL order by 1";
        QList<QVariantList> rows;
        {
            CatalogConnection old(catalog.path());
            for (const char* drop :
                 {"drop trigger MATERIAL_BIU_REFERENCES", "drop trigger MATERIAL_BD_IN_USE", "drop trigger MATERIAL_AIU_NAME",
                  "drop trigger MATERIAL_AD_NAME", "drop trigger DOP_MAT_BIU_REFERENCES",
                  "drop trigger DIAPAZON_OTKR_BIU_REFERENCES", "drop trigger CONSOLE_BIU_REFERENCES",
                  "drop trigger PROIZVODIT_OTKR_BD_IN_USE", "drop trigger PROIZVODIT_OTKR_AIU_NAME",
                  "drop trigger PROIZVODIT_OTKR_AD_NAME", "drop table PROIZVODIT_NAME", "drop procedure CATALOG_HOLD_MATERIAL",
                  "drop procedure CATALOG_HOLD_PRODUCER", "drop exception CATALOG_REFERENCE_GONE",
                  "drop exception CATALOG_IN_USE", "drop exception CATALOG_NAME_TAKEN", "drop table MATERIAL_NAME"})
                QVERIFY2(old.exec(drop), qPrintable(old.errorString()));
            for (const QString& row : {materialRow(7, 5, "Twin"), materialRow(3, 17, "Twin"),
                                       materialRow(9, 1, "Orphan frame", {{"ID_USILITEL", "555"}})})
                QVERIFY2(old.exec(row), qPrintable(old.errorString()));
            rows = old.rows(before);
        }
        for (int run = 0; run < 2; ++run) {
            QProcess upgrade;
            upgrade.setProcessChannelMode(QProcess::MergedChannels);
            upgrade.start(CatalogFixture::sourceDir() + "/scripts/upgrade-catalog", {catalog.path()});
            QVERIFY(upgrade.waitForFinished(120000));
            QVERIFY2(upgrade.exitCode() == 0, upgrade.readAll().constData());
        }

        OtherWorkstation program(catalog.path());
        QVERIFY(program.connected);
        QVERIFY(program.data.MaterialOneGrid->open());
        QCOMPARE(program.data.MaterialOneGrid->recordCount(), 3);
        CatalogConnection reader(catalog.path());
        QCOMPARE(reader.rows(before), rows);
        QCOMPARE(reader.value("select ID_MATERIAL from MATERIAL_NAME where NAME_MAT='Twin'").toInt(), 3);

        QCOMPARE(program.run(materialRow(0, 8, "Twin")).refusal.kind, catalogrule::Kind::NameTaken);
        QVERIFY(program.run("update MATERIAL set SEBEST=4 where ID_MATERIAL=7;").saved); // another program's change
        QVERIFY(program.run("update MATERIAL set SEBEST=5 where ID_MATERIAL=9;").saved); // its reference is not touched
        QVERIFY(program.run("DELETE FROM MATERIAL WHERE ID_MATERIAL=3;").saved);
        QCOMPARE(reader.value("select ID_MATERIAL from MATERIAL_NAME where NAME_MAT='Twin'").toInt(), 7);
        QCOMPARE(program.run(materialRow(0, 8, "Twin")).refusal.kind, catalogrule::Kind::NameTaken);
        QCOMPARE(reader.value("select count(*) from MATERIAL").toInt(), 2);
    }
};

QTEST_MAIN(TestTwoWorkstations)
#include "tst_twoworkstations.moc"
