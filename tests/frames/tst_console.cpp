// The console view on a fresh demo catalog per test: choosing a position's
// material in the picker, changing its tolerance in the tolerance editor, the
// statements each sends and what the catalog then holds, a position whose
// CONSOLE row is missing, and a tolerance the catalog refuses.

#include "MainWindowHarness.h"
#include "ModalScript.h"

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "dialogs/TfrmMessageOK.h"
#include "editors/TfrmEditDOPUSK.h"
#include "editors/TfrmListMat.h"
#include "frames/TFrameConsole.h"
#include "i18n/Terms.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// init builds a fresh harness on a new demo catalog and cleanup drops it. Each slot therefore
// starts from the demo rows with an empty h->statements.
class TestConsole : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;
    // Kept from init so slots can check the picker's "new" button and title after it closes.
    TfrmListMat* m_picker = nullptr;

    TFrameConsole& console() const { return *h->main->FrameConsole1; }

    QList<QVariantList> rows(const QString& statement) const { return h->rows(statement); }

    void exec(const QString& statement) { QVERIFY2(h->exec(statement), qPrintable(h->failure)); }

    // A picker step that chooses the named material.
    static ModalScript::Step choose(const QString& name, bool* newShown = nullptr)
    {
        // The step locates the name in the shared data module's List_Mat, then accepts with
        // FtSpeedButton1. If newShown is given, it records whether FtSpeedButton3 was visible
        // while the picker was up.
        return [name, newShown](QDialog& window) {
            auto& picker = static_cast<TfrmListMat&>(window);
            if (newShown)
                *newShown = picker.FtSpeedButton3->isVisible();
            app::windows().DataMod->List_Mat->locate(QStringLiteral("NAME_MAT"), name);
            picker.FtSpeedButton1Click();
            return picker.result();
        };
    }

    // A tolerance editor step that types the text and presses Enter.
    static ModalScript::Step typeTolerance(const QString& text)
    {
        return [text](QDialog& window) {
            auto& editor = static_cast<TfrmEditDOPUSK&>(window);
            editor.eDOPUSK->clear();
            QTest::keyClicks(editor.eDOPUSK, text);
            QTest::keyClick(editor.eDOPUSK, Qt::Key_Return);
            // If Enter leaves the editor with result 0, the step reports modal::kCancel to the
            // script instead.
            return editor.result() == 0 ? modal::kCancel : editor.result();
        };
    }

private slots:
    void initTestCase() { QVERIFY(MainWindowHarness::prepareProgram()); }

    void init()
    {
        h = std::make_unique<MainWindowHarness>(CatalogFixture::Demo);
        QVERIFY2(h->ok(), qPrintable(h->failure));
        // Registers the three windows the console can open. Only the picker is kept.
        m_picker = h->addWindow(&app::Windows::frmListMat);
        h->addWindow(&app::Windows::frmEditDOPUSK);
        h->addWindow(&app::Windows::frmMessageOK);
        // Catalog errors go through app::showMessage. This is why a refused tolerance shows
        // frmMessageOK.
        h->data->setErrorReporter(&app::showMessage);
        // Showing category 49 loads the console frame from CONSOLE before each slot.
        h->main->categoryClick(49);
    }

    void cleanup() { h.reset(); }

    // Double click, button and Enter each reach the same command; the
    // picker lists metre components and the category-0 entries, without "new".
    void choosingAMaterial_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("how");
        QTest::newRow("1, button") << 1 << "button";
        QTest::newRow("2, double click") << 2 << "double click";
        QTest::newRow("3, Enter") << 3 << "enter";
    }

    void choosingAMaterial()
    {
        QFETCH(int, position);
        QFETCH(QString, how);
        const QList<QVariantList> metre =
            rows("select id_material, trim(name_mat) from MATERIAL where id_kategor=7 order by id_material desc");
        QVERIFY(!metre.isEmpty());
        const int key = metre[0][0].toInt();
        const QString name = metre[0][1].toString();

        bool newShown = true;
        ModalScript script;
        script.then(choose(name, &newShown));
        // Positions 1 to 3 map to Edit1..Edit3 and to ftPODOK, ftADAPTER and ftPILNIK. The
        // position is also the ID_CONSOLE key.
        QLineEdit* boxes[] = {console().Edit1, console().Edit2, console().Edit3};
        TFtSpeedButton* buttons[] = {console().ftPODOK, console().ftADAPTER, console().ftPILNIK};
        QLineEdit* box = boxes[position - 1];
        if (how == "button")
            emit buttons[position - 1]->clicked();
        else if (how == "double click")
            QTest::mouseDClick(box, Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Return);

        QCOMPARE(script.shown(), QStringList{"frmListMat"});
        // FtSpeedButton3 is hidden while choosing here, and it is shown again on the picker once
        // it closes.
        QVERIFY(!newShown);
        QVERIFY(m_picker->FtSpeedButton3->isVisibleTo(m_picker));
        QCOMPARE(m_picker->windowTitle(), i18n::term(50) + " " + i18n::term(10));
        QCOMPARE(h->data->List_Mat->statement(),
                 "select id_material, name_mat from MATERIAL where id_kategor=7 or id_kategor=0 order by name_mat;");
        // Exactly one statement is sent. The double space after "set" is part of the expected
        // text.
        QCOMPARE(h->statements,
                 QStringList{QStringLiteral("update CONSOLE set  ID_MATERIAL=%1 where ID_CONSOLE=%2").arg(key).arg(position)});
        QCOMPARE(box->text(), name);
        QCOMPARE(rows(QStringLiteral("select id_material from CONSOLE where id_console=%1").arg(position)).value(0).value(0).toInt(),
                 key);
    }

    void russianHints()
    {
        prog::state().language = 2;
        // Category 49 is shown again after the language change so the frame takes the Russian
        // texts.
        h->main->categoryClick(49);
        QCOMPARE(console().ftADAPTER->Hint(), QStringLiteral("Выбрать"));
        QCOMPARE(console().FtSpeedButton2->Hint(), QStringLiteral("Изменить"));
        QCOMPARE(console().Label3->text(), i18n::term(123, 2));
    }

    void cancelledPickerChangesNothing()
    {
        const QString before = console().Edit2->text();
        ModalScript script;
        // The picker is answered with cancel. No statement is sent, the box keeps its text, and
        // the picker's "new" button is visible again.
        script.answer(modal::kCancel);
        console().ftADAPTERClick();
        QVERIFY(h->statements.isEmpty());
        QCOMPARE(console().Edit2->text(), before);
        QVERIFY(m_picker->FtSpeedButton3->isVisibleTo(m_picker));
    }

    // A catalog that lost a position's row gets it back with its key.
    void missingRowIsMadeAgain()
    {
        // With position 2's row gone, the frame shows an empty material and a tolerance of "0".
        exec("delete from CONSOLE where ID_CONSOLE=2");
        h->main->categoryClick(49);
        QCOMPARE(console().Edit2->text(), QString());
        QCOMPARE(console().Edit5->text(), "0");
        const QList<QVariantList> metre =
            rows("select first 1 id_material, trim(name_mat) from MATERIAL where id_kategor=7 order by name_mat");
        ModalScript script;
        script.then(choose(metre[0][1].toString()));
        console().ftADAPTERClick();
        // With no row to update, the choice inserts one with key 2, KOLVO 1 and DOPUSK 0.
        QCOMPARE(h->statements,
                 QStringList{QStringLiteral("insert into CONSOLE (ID_CONSOLE, ID_MATERIAL, KOLVO, DOPUSK) values (2, %1, 1, 0)")
                                 .arg(metre[0][0].toInt())});
        QCOMPARE(rows("select id_console, id_material from CONSOLE where id_console=2"),
                 (QList<QVariantList>{{2, metre[0][0].toInt()}}));
        QCOMPARE(console().Edit2->text(), metre[0][1].toString());
        // Only the picker appeared, so the insert raised no error message.
        QVERIFY(script.shown() == QStringList{"frmListMat"}); // no error message
    }

    void toleranceIsSaved()
    {
        ModalScript script;
        script.then(typeTolerance("5"));
        console().FtSpeedButton3Click();
        // FtSpeedButton3 edits position 3 and records it in consolePosition. This statement ends
        // with ";", unlike the material update.
        QCOMPARE(prog::state().consolePosition, 3);
        QCOMPARE(h->statements, QStringList{"update CONSOLE set DOPUSK=5 where ID_CONSOLE=3;"});
        QCOMPARE(console().Edit6->text(), "5");
        QCOMPARE(rows("select dopusk from CONSOLE where id_console=3").value(0).value(0).toInt(), 5);
    }

    // A position without a material still shows and edits its tolerance.
    void toleranceWithoutMaterial()
    {
        // Position 1 gets material 0 and tolerance 7. The step only reads the editor's box and
        // cancels.
        exec("update CONSOLE set ID_MATERIAL=0, DOPUSK=7 where ID_CONSOLE=1");
        h->main->categoryClick(49);
        QCOMPARE(console().Edit1->text(), QString());
        QCOMPARE(console().Edit4->text(), "7");
        QString shown;
        ModalScript script;
        script.then([&shown](QDialog& window) {
            shown = static_cast<TfrmEditDOPUSK&>(window).eDOPUSK->text();
            return modal::kCancel;
        });
        // A double click on Edit4 also opens position 1's tolerance editor.
        QTest::mouseDClick(console().Edit4, Qt::LeftButton);
        QCOMPARE(shown, "7");
        QVERIFY(h->statements.isEmpty());
    }

    // The catalog refuses a value beyond a small integer: the runner's message,
    // and the box shows what the catalog holds, not the refused value.
    void refusedToleranceShowsTheStoredOne()
    {
        const QString stored = console().Edit5->text();
        ModalScript script;
        // After the editor, the error message is answered with confirm.
        script.then(typeTolerance("99999")).answer(modal::kConfirm);
        console().FtSpeedButton2Click();
        QCOMPARE(script.shown(), (QStringList{"frmEditDOPUSK", "frmMessageOK"}));
        // The statement is sent and the catalog refuses it. Edit5 then still shows the value read
        // before.
        QCOMPARE(h->statements, QStringList{"update CONSOLE set DOPUSK=99999 where ID_CONSOLE=2;"});
        QCOMPARE(console().Edit5->text(), stored);
    }

    void promptBlocksSaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        // Only optionally negative whole numbers are valid. Empty text, blanks, decimals and
        // letters are invalid.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "  " << false;
        QTest::newRow("decimal") << "1.5" << false;
        QTest::newRow("letters") << "5a" << false;
        QTest::newRow("whole") << "12" << true;
        QTest::newRow("negative") << "-3" << true;
    }

    void promptBlocksSaving()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        bool promptShown = false;
        bool saveEnabled = false;
        QString prompt;
        ModalScript script;
        script.then([&](QDialog& window) {
            auto& editor = static_cast<TfrmEditDOPUSK&>(window);
            editor.eDOPUSK->setText(typed);
            // Label2 is shown with the prompt only while the text is invalid, and ftSave is
            // enabled only while it is valid.
            promptShown = !editor.Label2->isHidden();
            prompt = editor.Label2->text();
            saveEnabled = editor.ftSave->isEnabled();
            QTest::keyClick(editor.eDOPUSK, Qt::Key_Return);
            return editor.result() == 0 ? modal::kCancel : editor.result();
        });
        console().FtSpeedButton1Click();
        QCOMPARE(promptShown, !valid);
        QCOMPARE(saveEnabled, valid);
        if (!valid) {
            QCOMPARE(prompt, i18n::term(49) + " " + i18n::term(97) + ", " + i18n::term(148));
            QVERIFY(h->statements.isEmpty());
        } else {
            // A valid value sends exactly one statement.
            QCOMPARE(h->statements.size(), 1);
        }
    }

    void editorTexts_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("suffix");
        // In language 2, millimetres use term 148 as the suffix. Inches use a double-quote sign.
        QTest::newRow("millimetres") << int(prog::kMillimetres) << i18n::term(148, 2);
        QTest::newRow("inches") << int(prog::kInches) << "\"";
    }

    void editorTexts()
    {
        QFETCH(int, units);
        QFETCH(QString, suffix);
        prog::state().language = 2;
        // Language and units are set in the state before the editor opens, and the editor builds
        // its title and caption from them.
        prog::state().units = std::uint8_t(units);
        QString title, caption, save, cancel;
        ModalScript script;
        script.then([&](QDialog& window) {
            auto& editor = static_cast<TfrmEditDOPUSK&>(window);
            title = editor.windowTitle();
            caption = editor.Label1->text();
            save = editor.ftSave->Caption();
            cancel = editor.ftCancel->Caption();
            return modal::kCancel;
        });
        console().FtSpeedButton1Click();
        QCOMPARE(title, i18n::term(26) + " " + i18n::term(97) + ", " + suffix);
        QCOMPARE(caption, i18n::term(97) + ", " + suffix);
        QCOMPARE(save, i18n::term(54));
        QCOMPARE(cancel, i18n::term(52));
    }
};

QTEST_MAIN(TestConsole)
#include "tst_console.moc"
