// The five views whose materials carry additional materials, on a fresh demo
// catalog per test: the code and command states each sub-list brings when it
// gets the focus, what its add and change commands hand to the
// additional-material window, attaching, changing and removing a row end to
// end (the statement and the DOP_MAT rows), the quantity under the user's
// locale, a statement the database refuses, "new" in the window, refresh of a
// sub-list and the mesh view's scrolling lists.

#include "MainWindowHarness.h"
#include "ModalScript.h"

#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "delete/TfrmDEL.h"
#include "dialogs/TfrmMessageOK.h"
#include "editors/RequestText.h"
#include "editors/TfrmDopMat.h"
#include "editors/TfrmEditImpost.h"
#include "editors/TfrmEditOneGrid.h"
#include "editors/TfrmEditPorog.h"
#include "editors/TfrmEditSetka.h"
#include "editors/TfrmEditZamok.h"
#include "frames/DataGrid.h"
#include "frames/SubListFrame.h"
#include "frames/TFrameSetka.h"
#include "i18n/Localization.h"
#include "i18n/Terms.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

namespace {

// The program identifier, read as Latin-1, makes up the last column of every DOP_MAT row these
// tests insert and expect.
const QString kProg = QString::fromLatin1(prog::kProgramIdentifier);

// What the additional-material window showed.
struct Seen {
    // The window title, which add and change both build from the kind's title term.
    QString title;
    // The statement held by the data module's Dop_Mat data set while the window is open, that is,
    // the query for the candidate materials.
    QString statement;
    // The search box Edit1 as it opened; on change it holds the attached material's name.
    QString search;
    // The quantity box Edit2 as it opened, written in the current locale's form, such as "1,5"
    // under German.
    QString quantity;
    QString mode;
    // prog::state().dopMatCategory, the kind of material the window offers.
    int category = 0;
    // prog::state().currentCode while the window is open.
    int code = 0;
};

} // namespace

class TestSubLists : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;

    // Returns null when the page on top of pnlFrame is no SubListFrame; subLists checks for this,
    // and the other tests assume a sub-list view was clicked.
    SubListFrame* front() const { return qobject_cast<SubListFrame*>(h->main->pnlFrame->currentWidget()); }

    void exec(const QString& statement) { QVERIFY2(h->exec(statement), qPrintable(h->failure)); }

    // DOP_MAT rows of a material as "attached|quantity", in key order.
    QStringList attachments(qint64 material)
    {
        QStringList found;
        // Each row is turned into "attached|quantity". QString::number always writes a point, so a
        // stored 1.5 reads "1.5" under any locale.
        for (const QVariantList& row : h->rows("select ID_MAT_DOPOL, KOLVO from DOP_MAT where ID_MATERIAL="
                                            + QString::number(material) + " order by ID_DOP_MAT"))
            found << row[0].toString() + "|" + QString::number(row[1].toDouble());
        return found;
    }

    // Gives a grid the focus as a click does.
    static void focus(QWidget* grid)
    {
        // Clearing the current focus first makes setFocus deliver a focus-in even if the grid
        // already had the focus, so the handler that sets the code and the states always runs.
        if (QWidget* other = QApplication::focusWidget())
            other->clearFocus();
        grid->setFocus(Qt::MouseFocusReason);
    }

    // A step of the additional-material window: records what it showed, then acts.
    static ModalScript::Step window(Seen& seen, std::function<void(TfrmDopMat&)> action)
    {
        // The step captures seen by reference, so the Seen must outlive the script's run.
        return [&seen, action](QDialog& dialog) {
            // The cast assumes the dialog is TfrmDopMat; this step may only be queued where that
            // window is the next one to open.
            auto& w = static_cast<TfrmDopMat&>(dialog);
            seen.title = w.windowTitle();
            seen.statement = app::windows().DataMod->Dop_Mat->statement();
            seen.search = w.Edit1->text();
            seen.quantity = w.Edit2->text();
            seen.mode = prog::state().editorMode;
            seen.category = prog::state().dopMatCategory;
            seen.code = prog::state().currentCode;
            // The action runs after the recording, so seen holds what the window showed on
            // opening, not what the action typed.
            action(w);
            // The dialog's own result goes back, so the action decides between accept and reject.
            return w.result();
        };
    }

    static QList<bool> states(ListFrame* frame)
    {
        // Always in this order: ADD, EDIT, DEL, then MenuItem1 to MenuItem3, to match the
        // six-entry lists compared against it.
        return {frame->ADD->isEnabled(), frame->EDIT->isEnabled(), frame->DEL->isEnabled(),
                frame->MenuItem1->isEnabled(), frame->MenuItem2->isEnabled(), frame->MenuItem3->isEnabled()};
    }

private slots:
    void initTestCase() { QVERIFY(MainWindowHarness::prepareProgram()); }

    void init()
    {
        h = std::make_unique<MainWindowHarness>(CatalogFixture::Demo);
        QVERIFY2(h->ok(), qPrintable(h->failure));
        h->addWindow(&app::Windows::frmEditImpost);
        h->addWindow(&app::Windows::frmEditOneGrid);
        h->addWindow(&app::Windows::frmEditZamok);
        h->addWindow(&app::Windows::frmEditSetka);
        h->addWindow(&app::Windows::frmEditPorog);
        h->addWindow(&app::Windows::frmDopMat);
        h->addWindow(&app::Windows::frmDEL);
        // Sets a fixed size, so that grid geometry and double-click points are the same in every
        // test.
        h->main->resize(900, 700);
        QVERIFY(h->showMain());
    }

    void cleanup()
    {
        h.reset();
        // Some tests set a German or per-row locale; going back to C keeps later tests from
        // parsing quantities under that locale.
        QLocale::setDefault(QLocale::c());
    }

    void subLists_data()
    {
        // Columns: category is the view clicked; captionTerm is the group caption's term; grid
        // names the sub-list; code is the code it claims on focus; kind is the category of
        // materials it attaches; title is the term for its name column and its window title.
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("captionTerm");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("title");
        // A mullion's pieces list, for example, claims code 25 and offers materials of category
        // 10, titled with term 13.
        QTest::newRow("mullion pieces") << 2 << 2 << "DBGrid2" << 25 << 10 << 13;
        QTest::newRow("mullion screws") << 2 << 2 << "DBGrid3" << 26 << 17 << 7;
        QTest::newRow("hinge screws") << 11 << 15 << "DBGrid2" << 31 << 17 << 7;
        QTest::newRow("lock pieces") << 12 << 9 << "DBGrid10" << 27 << 10 << 13;
        QTest::newRow("lock screws") << 12 << 9 << "DBGrid20" << 28 << 17 << 7;
        QTest::newRow("mesh pieces") << 15 << 16 << "DBGrid26" << 32 << 10 << 13;
        QTest::newRow("mesh metre") << 15 << 16 << "DBGrid25" << 33 << 7 << 10;
        QTest::newRow("mesh square metre") << 15 << 16 << "DBGrid27" << 34 << 8 << 11;
        QTest::newRow("mesh screws") << 15 << 16 << "DBGrid28" << 35 << 17 << 7;
        QTest::newRow("mesh hinges") << 15 << 16 << "DBGrid29" << 36 << 11 << 15;
        QTest::newRow("mesh handles") << 15 << 16 << "DBGrid41" << 37 << 14 << 8;
        QTest::newRow("threshold pieces") << 22 << 22 << "DBGrid10" << 40 << 10 << 13;
        QTest::newRow("threshold screws") << 22 << 22 << "DBGrid20" << 41 << 17 << 7;
        QTest::newRow("threshold metre") << 22 << 22 << "DBGrid30" << 42 << 7 << 10;
    }

    // Each sub-list: its code, its kind, the title its dialogs carry and the
    // command states with a filled sub-list, an empty one and no material.
    void subLists()
    {
        QFETCH(int, category);
        QFETCH(int, captionTerm);
        QFETCH(QString, grid);
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(int, title);

        h->main->categoryClick(category);
        SubListFrame* frame = front();
        QVERIFY(frame);
        QCOMPARE(frame->group()->title(), i18n::term(64) + " " + i18n::term(captionTerm));
        auto* subGrid = frame->findChild<DataGrid*>(grid);
        QVERIFY(subGrid);
        DataSet* main = frame->list();
        const qint64 material = main->fieldInteger("ID_MATERIAL");
        // The lowest material ID of the kind is used as a known valid attachment.
        const QVariant attached = h->data->singleValue("select min(ID_MATERIAL) from MATERIAL where ID_KATEGOR=" + QString::number(kind));
        // The material is reset to exactly one attachment with quantity 1, whatever the demo
        // catalog held before.
        exec("delete from DOP_MAT where ID_MATERIAL=" + QString::number(material));
        exec("insert into DOP_MAT values (0," + QString::number(material) + "," + attached.toString() + ",1,'" + kProg + "')");
        // Reopening the main list makes the sub-lists read the new DOP_MAT row.
        main->reopen();

        // Filled: every command.
        focus(subGrid);
        // Focusing the sub-list is what switches the current code to the sub-list's own code.
        QCOMPARE(prog::state().currentCode, code);
        QCOMPARE(subGrid->dataSet()->recordCount(), 1);
        QCOMPARE(subGrid->dataSet()->displayLabel("NAME_MAT"), i18n::term(title));
        QCOMPARE(subGrid->dataSet()->displayLabel("KOLVO"), i18n::term(63));
        QCOMPARE(states(frame), QList<bool>(6, true));
        // The list the commands act on is the one whose row shows in the selection colour.
        QVERIFY(subGrid->palette().color(QPalette::Highlight) != frame->DBGrid1->palette().color(QPalette::Highlight));
        // The focused sub-list keeps the application's selection colour, while the main grid's
        // differs from it.
        QCOMPARE(subGrid->palette().color(QPalette::Highlight), QApplication::palette(subGrid).color(QPalette::Highlight));

        // Add hands over the kind, its candidates and its title; after Cancel
        // the main list stays on the material and the states are the sub-list's.
        Seen added, edited;
        {
            // The script lives only in this block. finished() confirms that both steps were used:
            // Insert for the add, then the double click on the first row for the change.
            ModalScript script;
            script.then(window(added, [](TfrmDopMat& w) { w.reject(); }));
            script.then(window(edited, [](TfrmDopMat& w) { w.reject(); }));
            QTest::keyClick(subGrid, Qt::Key_Insert);
            const QRect firstRow = subGrid->visualRect(subGrid->model()->index(0, 0));
            QTest::mouseDClick(subGrid->viewport(), Qt::LeftButton, {}, firstRow.center());
            QVERIFY(script.finished());
        }
        // The title is request text 50 combined with the kind's title term.
        QCOMPARE(added.title, editors::requestText(50, i18n::term(title)));
        // The candidate statement is compared character for character, including its ordering
        // clause and the closing semicolon.
        QCOMPARE(added.statement, "select id_material, name_mat from MATERIAL where id_kategor=" + QString::number(kind)
                                      + " order by name_mat;");
        QCOMPARE(added.mode, QStringLiteral("new"));
        QCOMPARE(added.category, kind);
        QCOMPARE(edited.title, added.title);
        QCOMPARE(edited.mode, QStringLiteral("edit"));
        // The stored quantity 1 comes back as "1" in the box.
        QCOMPARE(edited.quantity, QStringLiteral("1"));
        QCOMPARE(main->fieldInteger("ID_MATERIAL"), material);
        QCOMPARE(prog::state().currentCode, code);
        // Both windows were cancelled, so no statement was run.
        QVERIFY(h->statements.isEmpty());

        // Empty sub-list: only add; a double click adds.
        exec("delete from DOP_MAT where ID_MATERIAL=" + QString::number(material));
        main->reopen();
        focus(subGrid);
        // Only add and its menu item stay enabled on an empty sub-list.
        QCOMPARE(states(frame), (QList<bool>{true, false, false, true, false, false}));
        {
            ModalScript script;
            Seen clicked;
            script.then(window(clicked, [](TfrmDopMat& w) { w.reject(); }));
            // A single step is queued: the double click on the empty grid uses it up as an add. F2
            // and Delete must then open nothing, since finished() would not hold otherwise.
            QTest::mouseDClick(subGrid->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
            QTest::keyClick(subGrid, Qt::Key_F2);
            QTest::keyClick(subGrid, Qt::Key_Delete);
            QVERIFY(script.finished());
            QCOMPARE(clicked.mode, QStringLiteral("new"));
        }

        // No material at all: nothing.
        exec("delete from MATERIAL where ID_KATEGOR=" + QString::number(category));
        // The view is clicked again so that its main list reads the now empty category.
        h->main->categoryClick(category);
        focus(subGrid);
        // The sub-list still claims its code, though all six commands are disabled.
        QCOMPARE(prog::state().currentCode, code);
        QCOMPARE(states(frame), QList<bool>(6, false));
        // A script with no steps: shown() stays empty only if no key and no direct click opened a
        // window.
        ModalScript none;
        QTest::keyClick(subGrid, Qt::Key_Insert);
        QTest::keyClick(subGrid, Qt::Key_F2);
        QTest::keyClick(subGrid, Qt::Key_Delete);
        frame->ADDClick();
        QVERIFY(none.shown().isEmpty());

        // Back on the main list the category is the code again.
        focus(frame->DBGrid1);
        // Focusing the main grid gives the current code back to the category.
        QCOMPARE(prog::state().currentCode, category);
    }

    // Done from the keyboard as a user does it: attach a screw to the first
    // mullion with 1,5 under a comma locale, change it to 2,25, remove it.
    void attachChangeRemove()
    {
        // German uses a comma as its decimal separator, so "1,5" is a valid quantity here and has
        // to be written to the database as 1.5.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        h->main->categoryClick(2);
        SubListFrame* frame = front();
        DataSet* main = frame->list();
        // The second mullion is used so the test does not depend on the first one's attachments.
        main->setCurrentRow(1);
        const qint64 mullion = main->fieldInteger("ID_MATERIAL");
        const QStringList before = attachments(mullion);
        auto* screws = frame->findChild<DataGrid*>("DBGrid3");
        focus(screws);

        Seen attach;
        ModalScript script;
        script.then(window(attach, [](TfrmDopMat& w) {
            // The search text "sC" is typed and confirmed with Return, then Return on the
            // candidate grid takes the found row and moves on to the quantity.
            QTest::keyClicks(w.Edit1, "sC");
            QTest::keyClick(w.Edit1, Qt::Key_Return);
            QTest::keyClick(w.DBGrid1, Qt::Key_Return);
            QTest::keyClicks(w.Edit2, "1,5");
            QTest::keyClick(w.Edit2, Qt::Key_Return);
        }));
        QTest::keyClick(screws, Qt::Key_Insert);
        QVERIFY(script.finished());
        QCOMPARE(attach.quantity, QString()); // the box starts empty
        // Exactly one insert is written. It holds the material 151 picked by the search and the
        // quantity with a point, whatever the locale.
        QCOMPARE(h->statements, QStringList{"insert into DOP_MAT values(0," + QString::number(mullion) + ",151,1.5,'" + kProg + "');"});
        QCOMPARE(attachments(mullion), before + QStringList{"151|1.5"});
        // The main list stays on the mullion; the new row is the current one.
        QCOMPARE(main->fieldInteger("ID_MATERIAL"), mullion);
        DataSet* list = screws->dataSet();
        QCOMPARE(list->fieldText("NAME_MAT").trimmed(), QStringLiteral("Screw 3.9x19"));
        // The new row's key is kept so the change below can be checked against the same DOP_MAT
        // row.
        const qint64 key = list->fieldInteger("ID_DOP_MAT");
        QCOMPARE(states(frame), QList<bool>(6, true));

        Seen change;
        script.then(window(change, [](TfrmDopMat& w) {
            // Selecting all makes the typed "2,25" replace the shown "1,5" instead of being
            // appended to it.
            w.Edit2->selectAll();
            QTest::keyClicks(w.Edit2, "2,25");
            QTest::keyClick(w.Edit2, Qt::Key_Return);
        }));
        QTest::keyClick(screws, Qt::Key_F2);
        QCOMPARE(change.search, QStringLiteral("Screw 3.9x19"));
        QCOMPARE(change.quantity, QStringLiteral("1,5"));
        // The update names both the attached material and the quantity, and it targets the row by
        // its key.
        QCOMPARE(h->statements.last(), "update DOP_MAT set ID_MAT_DOPOL=151,KOLVO=2.25 where ID_DOP_MAT=" + QString::number(key) + ";");
        QCOMPARE(attachments(mullion), before + QStringList{"151|2.25"});
        QCOMPARE(list->fieldInteger("ID_DOP_MAT"), key);

        // This step presses the real delete dialog's FtSpeedButton1 and returns the dialog's own
        // result.
        script.then([](QDialog& dialog) {
            emit dialog.findChild<TFtSpeedButton*>("FtSpeedButton1")->clicked();
            return dialog.result();
        });
        QTest::keyClick(screws, Qt::Key_Delete);
        QVERIFY(script.finished());
        QCOMPARE(attachments(mullion), before);
        QCOMPARE(main->fieldInteger("ID_MATERIAL"), mullion);
        // After the delete the current code is still 26, the mullion screws' code.
        QCOMPARE(prog::state().currentCode, 26);
        QVERIFY2(h->reported.isEmpty(), qPrintable(h->reported.join('\n')));
    }

    void quantity_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        // Each row is refused, leaving the prompt shown and no statement run, or else written as
        // the value in this column.
        QTest::addColumn<QString>("written"); // empty: refused with the prompt
        QTest::newRow("comma under a comma locale") << "de_DE" << "1,5" << "1.5";
        QTest::newRow("comma under a point locale") << "en_US" << "1,5" << "";
        QTest::newRow("point under a point locale") << "en_US" << "1.5" << "1.5";
        QTest::newRow("group separator") << "de_DE" << "1.500" << "";
        QTest::newRow("zero") << "en_US" << "0" << "0";
        QTest::newRow("negative") << "de_DE" << " -2,125 " << "-2.125";
        // 0.0005 and a 16-digit integer are refused for exceeding the column. Fifteen integer
        // digits with three decimals still pass.
        QTest::newRow("more places than the column keeps") << "en_US" << "0.0005" << "";
        QTest::newRow("more digits than the column keeps") << "en_US" << "1234567890123456" << "";
        QTest::newRow("fifteen digits") << "en_US" << "123456789012345.999" << "123456789012345.999";
        QTest::newRow("infinity") << "en_US" << "inf" << "";
        QTest::newRow("not a number") << "en_US" << "nan" << "";
        QTest::newRow("exponent") << "en_US" << "1e3" << "";
        QTest::newRow("empty") << "en_US" << "" << "";
    }

    // The quantity check under the user's locale, and what reaches the statement.
    void quantity()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QLocale::setDefault(QLocale(locale));
        // The window is driven directly through Insert_dopol_mat, without going through a
        // sub-list.
        TfrmDopMat& dialog = *app::windows().frmDopMat;
        bool prompt = false;
        bool select = false;
        QString promptText;
        ModalScript script;
        script.then([&](QDialog&) {
            // The prompt and the button state are read right after setText and before Return, so
            // the check runs while the text changes.
            dialog.Edit2->setText(typed);
            prompt = dialog.Label3->isVisible();
            promptText = dialog.Label3->text();
            select = dialog.FtSpeedButton1->isEnabled();
            QTest::keyClick(dialog.Edit2, Qt::Key_Return);
            // A refused quantity leaves the window open; rejecting it here lets the call return.
            if (dialog.isVisible())
                dialog.reject();
            return dialog.result();
        });
        // Opens with title term 7, the candidates of kind 17 and material 232; the result is
        // written only if the quantity passes.
        dialog.Insert_dopol_mat(i18n::term(7), SubListFrame::candidatesStatement(17), 232, {});
        QCOMPARE(prompt, written.isEmpty());
        QCOMPARE(select, !written.isEmpty());
        if (prompt)
            QCOMPARE(promptText, QStringLiteral("Please, enter  Amount"));
        const QStringList expected = written.isEmpty()
            ? QStringList{}
            : QStringList{"insert into DOP_MAT values(0,232,151," + written + ",'" + kProg + "');"};
        QCOMPARE(h->statements, expected);
    }

    // A quantity the database refuses: the window comes back as typed, the
    // user corrects it, and only the corrected row is written.
    void refusedStatementKeepsTyping()
    {
        // The constraint makes the database refuse any quantity of 100 or more, so 150 fails while
        // 15 passes.
        exec("alter table DOP_MAT add constraint CK_TEST_KOLVO check (KOLVO < 100)");
        h->main->categoryClick(12);
        SubListFrame* frame = front();
        const qint64 lock = frame->list()->fieldInteger("ID_MATERIAL");
        const QStringList before = attachments(lock);
        focus(frame->findChild<DataGrid*>("DBGrid20"));
        Seen first, again;
        ModalScript script;
        // The first step asks for 150, which the database refuses. The window then opens a second
        // time with the same typing.
        script.then(window(first, [](TfrmDopMat& w) {
            w.Edit1->setText("screw 4");
            w.Edit2->setText("150");
            w.FtSpeedButton1Click();
        }));
        script.then(window(again, [](TfrmDopMat& w) {
            w.Edit2->setText("15");
            w.FtSpeedButton1Click();
        }));
        frame->ADDClick();
        QVERIFY(script.finished());
        // One refusal is reported. Both statements were run, and only the second, corrected one
        // left a row.
        QCOMPARE(h->reported.size(), 1);
        QCOMPARE(again.search, QStringLiteral("screw 4"));
        QCOMPARE(again.quantity, QStringLiteral("150"));
        QCOMPARE(h->statements.size(), 2);
        // Material 152 is the one found by "screw 4", stored with the corrected quantity 15.
        QCOMPARE(attachments(lock), before + QStringList{"152|15"});
    }

    // A stored quantity with decimals comes back as stored; confirmed
    // unchanged, the row keeps its material and its exact quantity.
    void changeKeepsTheStoredQuantity()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        h->main->categoryClick(15);
        SubListFrame* frame = front();
        QVERIFY(frame->list()->locate("ID_MATERIAL", 131));
        auto* metre = frame->findChild<DataGrid*>("DBGrid25");
        focus(metre);
        const qint64 key = metre->dataSet()->fieldInteger("ID_DOP_MAT");
        Seen seen;
        ModalScript script;
        script.then(window(seen, [](TfrmDopMat& w) { QTest::keyClick(w.Edit2, Qt::Key_Return); }));
        // The change window opens for the focused row of DBGrid25, as the recorded search and
        // quantity show.
        frame->subListDblClick(1);
        QCOMPARE(seen.search, QStringLiteral("Mesh frame profile"));
        // The stored 1.1 is shown as "1,1" under German. Confirmed unchanged, it is written back
        // as 1.1 with material 45.
        QCOMPARE(seen.quantity, QStringLiteral("1,1"));
        QCOMPARE(h->statements, QStringList{"update DOP_MAT set ID_MAT_DOPOL=45,KOLVO=1.1 where ID_DOP_MAT=" + QString::number(key) + ";"});
        QVERIFY(attachments(131).contains("45|1.1"));
    }

    // Another workstation changes the attachment while its window is open: the
    // change is refused and told, the typing stays, and the other value stands
    // until the user saves again on purpose.
    void changeMadeMeanwhileIsNotOverwritten()
    {
        // The refusal is shown through frmMessageOK, which has to be registered for its step to
        // receive it.
        h->addWindow(&app::Windows::frmMessageOK);
        h->main->categoryClick(15);
        SubListFrame* frame = front();
        QVERIFY(frame->list()->locate("ID_MATERIAL", 131));
        auto* metre = frame->findChild<DataGrid*>("DBGrid25");
        focus(metre);
        const qint64 key = metre->dataSet()->fieldInteger("ID_DOP_MAT");
        const QString other = "update DOP_MAT set KOLVO=7 where ID_DOP_MAT=" + QString::number(key);
        Seen first, again;
        QString told;
        ModalScript script;
        script.then(window(first, [&](TfrmDopMat& w) {
            // The other workstation's update runs while the window is open, before the user's own
            // save.
            exec(other);
            w.Edit2->setText("2.5");
            w.FtSpeedButton1Click();
        }));
        // This step records the message text and confirms the message; the window then comes back
        // for the third step.
        script.then([&](QDialog& message) {
            told = message.findChild<QLabel*>("Label1")->text();
            return modal::kConfirm;
        });
        // Cancelled on its second showing, so the user's 2.5 is never saved over the 7.
        script.then(window(again, [](TfrmDopMat& w) { w.reject(); }));
        frame->subListDblClick(1);
        QVERIFY(script.finished());
        QCOMPARE(again.quantity, QStringLiteral("2.5"));
        QVERIFY2(told.startsWith(i18n::term(328)), qPrintable(told));
        QVERIFY(attachments(131).contains("45|7"));
        // The refusal went through the message window, not through the harness's reported errors.
        QVERIFY(h->reported.isEmpty());
    }

    // "New" opens the kind's editor over the kind's category, then puts the
    // editor mode and the current code back and lists what was made.
    void newOpensTheKindsEditor()
    {
        h->main->categoryClick(15);
        SubListFrame* frame = front();
        focus(frame->findChild<DataGrid*>("DBGrid41"));
        QString editor, mode;
        int code = 0;
        int editorCode = 0;
        int listed = 0;
        Seen seen;
        ModalScript script;
        script.then(window(seen, [&](TfrmDopMat& w) {
            // FtSpeedButton3 opens the kind's editor as the second step. The code and mode read
            // right after it show what the window puts back once the editor closes.
            QTest::mouseClick(w.FtSpeedButton3, Qt::LeftButton);
            code = prog::state().currentCode;
            mode = prog::state().editorMode;
            listed = h->data->Dop_Mat->recordCount();
            w.reject();
        }));
        script.then([&](QDialog& w) {
            editor = w.objectName();
            w.findChild<QLineEdit*>("eNAME")->setText("Aaa mesh handle");
            // The three number boxes are filled so that the save passes; the name box gets the new
            // handle's name.
            for (const char* box : {"eSEBEST", "eSTOIM", "eID_SOVMEST"})
                w.findChild<QLineEdit*>(box)->setText("1");
            // Inside the editor the current code is the kind's category 14, not the sub-list's
            // code 37.
            editorCode = prog::state().currentCode;
            emit w.findChild<TFtSpeedButton*>("ftSave")->clicked();
            return w.result();
        });
        const int before = h->data->singleValue("select count(*) from MATERIAL where ID_KATEGOR=14").toInt();
        QTest::keyClick(frame->findChild<DataGrid*>("DBGrid41"), Qt::Key_Insert);
        QVERIFY(script.finished());
        QCOMPARE(editor, QStringLiteral("frmEditOneGrid"));
        QCOMPARE(editorCode, 14);
        QCOMPARE(code, 37);
        QCOMPARE(mode, QStringLiteral("new"));
        // The window's candidate list has one row more afterwards, so it was read again after the
        // save.
        QCOMPARE(listed, before + 1);
    }

    // F5 on a sub-list reads that sub-list again, in every view.
    void refreshReadsTheFocusedSubList_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("kind");
        QTest::newRow("mullion") << 2 << "DBGrid3" << 17;
        QTest::newRow("hinge") << 11 << "DBGrid2" << 17;
        QTest::newRow("lock") << 12 << "DBGrid10" << 10;
        QTest::newRow("mesh") << 15 << "DBGrid41" << 14;
        QTest::newRow("threshold") << 22 << "DBGrid30" << 7;
    }

    void refreshReadsTheFocusedSubList()
    {
        QFETCH(int, category);
        QFETCH(QString, grid);
        QFETCH(int, kind);
        h->main->categoryClick(category);
        SubListFrame* frame = front();
        auto* subGrid = frame->findChild<DataGrid*>(grid);
        focus(subGrid);
        // The code is taken after focusing, so the check below shows that F5 leaves the sub-list's
        // code in place.
        const int code = prog::state().currentCode;
        const int before = subGrid->dataSet()->recordCount();
        // A row is attached with quantity 3, using the lowest material of the kind.
        exec("insert into DOP_MAT values (0," + QString::number(frame->list()->fieldInteger("ID_MATERIAL"))
             + ",(select min(ID_MATERIAL) from MATERIAL where ID_KATEGOR=" + QString::number(kind) + "),3,'" + kProg + "')");
        QTest::keyClick(subGrid, Qt::Key_F5);
        QCOMPARE(subGrid->dataSet()->recordCount(), before + 1);
        QCOMPARE(prog::state().currentCode, code);
        // After the refresh the sub-list has a row, so edit is enabled.
        QVERIFY(frame->EDIT->isEnabled());
    }

    // In every language each sub-list's caption fits its name column, in the
    // mesh view also while its lists scroll (the group grows when needed);
    // the main list keeps most of the window.
    void captionsFitInEveryLanguage()
    {
        // A low, narrow window forces the tightest layout, in which the mesh view's lists scroll.
        h->main->resize(980, 480);
        for (int language : {1, 2, 3, 4, 5, 7, 8, 10, 11}) {
            i18n::languageSwitch().switchTo(language);
            for (int category : {11, 12, 15, 22}) {
                h->main->categoryClick(category);
                auto* frame = qobject_cast<SubListFrame*>(front());
                QVERIFY(frame);
                QCoreApplication::processEvents();
                // Every sub-list of the view is checked, in every language in the list.
                for (const SubListFrame::SubList& sub : frame->subLists()) {
                    const QString where = QString("language %1, category %2, %3: %4 < %5")
                                              .arg(language).arg(category).arg(sub.grid->objectName())
                                              .arg(sub.grid->columnWidth(0)).arg(sub.grid->captionWidth(0));
                    QVERIFY2(sub.grid->columnWidth(0) >= sub.grid->captionWidth(0), qPrintable(where));
                }
                // The main list must stay wider than the group of sub-lists.
                QVERIFY(frame->DBGrid1->width() > frame->group()->width());
            }
        }
        // Language 1 is switched back on, so later tests start in that language.
        i18n::languageSwitch().switchTo(1);
    }

    // The mesh view's six lists share a tall area and scroll in a low one.
    void meshListsScrollWhenLow()
    {
        h->main->categoryClick(15);
        auto* frame = qobject_cast<TFrameSetka*>(front());
        QVERIFY(frame);
        // Layout is applied through events, so QTRY waits until the grids reach kScrolledHeight
        // and the scroll area gets a range.
        h->main->resize(900, 480);
        QTRY_COMPARE(frame->DBGrid41->height(), TFrameSetka::kScrolledHeight);
        QTRY_VERIFY(frame->ScrollBox1->verticalScrollBar()->maximum() > 0);
        h->main->resize(900, 1100);
        QTRY_VERIFY(frame->DBGrid26->height() > TFrameSetka::kScrolledHeight);
        // In a tall window all six lists share the height equally, and nothing scrolls.
        QCOMPARE(frame->DBGrid41->height(), frame->DBGrid26->height());
        QTRY_COMPARE(frame->ScrollBox1->verticalScrollBar()->maximum(), 0);
        // The name column leaves the quantity its room.
        QCOMPARE(frame->DBGrid26->columnWidth(0), frame->DBGrid26->width() - frame->DBGrid26->columnWidth(1) - 23);
    }
};

QTEST_MAIN(TestSubLists)
#include "tst_sublists.moc"
