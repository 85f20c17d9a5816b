// The category list frames on a fresh demo catalog per test: the command-state
// rule, commands that a disabled button forbids, the editors and the delete
// dialog each command opens, the rules of single frames (glass fill, cost
// items, the shared simple-category frame), refresh, the profile pictures and
// the grid itself.

#include "MainWindowHarness.h"
#include "ModalScript.h"

#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "delete/TfrmDEL.h"
#include "editors/TfrmEditImpost.h"
#include "editors/TfrmEditOneGrid.h"
#include "editors/TfrmEditOtliv.h"
#include "editors/TfrmEditPorog.h"
#include "editors/TfrmEditSetka.h"
#include "editors/TfrmEditZamok.h"
#include "editors/TfrmEditPLZAP.h"
#include "editors/TfrmEditPRZAP.h"
#include "editors/TfrmEditRama.h"
#include "editors/TfrmEditStvorka.h"
#include "editors/TfrmEditUsilitel.h"
#include "editors/TfrmEditZATRATI.h"
#include "frames/DataGrid.h"
#include "frames/ListFrame.h"
#include "frames/ProfilePicture.h"
#include "frames/TFrameOtliv.h"
#include "frames/TFrameRama.h"
#include "frames/TFrameStvorka.h"
#include "frames/TFrameZATRATI.h"
#include "i18n/Terms.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>

namespace {

// What a modal step saw: the window and the editor mode at that moment.
struct Seen {
    QString window;
    QString mode;
};

} // namespace

class TestFrames : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;

    ListFrame* frame(const QString& name) const { return h->main->findChild<ListFrame*>(name); }
    // Returns null when the page on top of pnlFrame is no ListFrame; the tests dereference it
    // straight away, so each one calls categoryClick first.
    ListFrame* front() const { return qobject_cast<ListFrame*>(h->main->pnlFrame->currentWidget()); }

    // A step that records what it saw and answers.
    static ModalScript::Step record(Seen& seen, int answer)
    {
        // The step captures seen by reference, so the Seen must outlive the script's run. It
        // records the object name and the editor mode while the dialog is executing, then hands
        // back answer as the dialog's result.
        return [&seen, answer](QDialog& window) {
            seen = {window.objectName(), prog::state().editorMode};
            return answer;
        };
    }

    // A failed QVERIFY2 returns only from this helper, so the calling test goes on after the
    // failure is recorded; the harness's failure text is printed with it.
    void exec(const QString& statement) { QVERIFY2(h->exec(statement), qPrintable(h->failure)); }

private slots:
    void initTestCase() { QVERIFY(MainWindowHarness::prepareProgram()); }

    void init()
    {
        // Each test gets its own demo catalog, so rows deleted or inserted through exec never
        // reach the next test.
        h = std::make_unique<MainWindowHarness>(CatalogFixture::Demo);
        QVERIFY2(h->ok(), qPrintable(h->failure));
        // Registers each editor window and the delete dialog that a command under test may open,
        // so that ModalScript steps receive them when they run.
        h->addWindow(&app::Windows::frmEditRama);
        h->addWindow(&app::Windows::frmEditImpost);
        h->addWindow(&app::Windows::frmEditStvorka);
        h->addWindow(&app::Windows::frmEditUsilitel);
        h->addWindow(&app::Windows::frmEditOneGrid);
        h->addWindow(&app::Windows::frmEditPRZAP);
        h->addWindow(&app::Windows::frmEditPLZAP);
        h->addWindow(&app::Windows::frmEditOtliv);
        h->addWindow(&app::Windows::frmEditZATRATI);
        h->addWindow(&app::Windows::frmEditZamok);
        h->addWindow(&app::Windows::frmEditSetka);
        h->addWindow(&app::Windows::frmEditPorog);
        h->addWindow(&app::Windows::frmDEL);
        QVERIFY(h->showMain());
    }

    // Destroys the harness and its catalog; the next init builds both again.
    void cleanup() { h.reset(); }

    void commandStates_data()
    {
        // code is the category passed to categoryClick; rows is whether the demo catalog has rows
        // for it. For example, glass (20) is empty.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("rows");
        QTest::newRow("gaskets") << 5 << true;
        QTest::newRow("glass: empty") << 20 << false;
        QTest::newRow("frame profiles") << 1 << true;
    }

    // Add and its menu item stay enabled in every case. Edit, delete and the second and third menu
    // items follow rows, and the grid holds the focus after the click.
    void commandStates()
    {
        QFETCH(int, code);
        QFETCH(bool, rows);
        h->main->categoryClick(code);
        ListFrame* shown = front();
        QCOMPARE(shown->list()->recordCount() > 0, rows);
        QVERIFY(shown->ADD->isEnabled());
        QVERIFY(shown->MenuItem1->isEnabled());
        // The loop reads the Qt property "enabled", so one loop serves every kind of object in the
        // list.
        for (QObject* command : std::initializer_list<QObject*>{shown->EDIT, shown->DEL, shown->MenuItem2, shown->MenuItem3})
            QCOMPARE(command->property("enabled").toBool(), rows);
        QCOMPARE(shown->DBGrid1, QApplication::focusWidget());

        // The rule follows the list it is given: a closed list has no row.
        shown->ADD->setEnabled(false);
        // ADD was switched off just before this call, so this checks that OnEnterDBGrid turns it
        // back on. The states come from the MaterialSetka data set passed here, not from the
        // frame's own list.
        h->main->OnEnterDBGrid(shown->ADD, shown->EDIT, shown->DEL, h->data->MaterialSetka, shown->MenuItem1,
                              shown->MenuItem2, shown->MenuItem3);
        QVERIFY(shown->ADD->isEnabled());
        QVERIFY(!shown->EDIT->isEnabled());
        QVERIFY(!shown->MenuItem2->isEnabled());
    }

    // Insert, F2, Enter and Delete on an empty list: only Insert opens a window.
    void disabledCommandsDoNothing()
    {
        h->main->categoryClick(20);
        ListFrame* shown = front();
        ModalScript script;
        Seen seen;
        // Only one step is queued. Had F2, Enter, Delete or the direct clicks opened a window,
        // that step would be used up and shown() would not be empty.
        script.then(record(seen, modal::kCancel));
        QTest::keyClick(shown->DBGrid1, Qt::Key_F2);
        QTest::keyClick(shown->DBGrid1, Qt::Key_Return);
        QTest::keyClick(shown->DBGrid1, Qt::Key_Delete);
        shown->EDITClick();
        shown->DELClick();
        QVERIFY(script.shown().isEmpty());
        // Insert is the one command allowed on an empty list, and it uses up the queued step in
        // mode "new".
        QTest::keyClick(shown->DBGrid1, Qt::Key_Insert);
        QCOMPARE(seen.window, QStringLiteral("frmEditOneGrid"));
        QCOMPARE(seen.mode, QStringLiteral("new"));

        // A disabled add button forbids add as well.
        shown->ADD->setEnabled(false);
        // ADDClick is called directly, so the handler itself must check the button state; the
        // count of shown windows stays at 1.
        shown->ADDClick();
        QCOMPARE(script.shown().size(), 1);
    }

    void commandsOpenTheCategoryEditor_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("editor");
        // Screws (17) and hinges (11) both open the shared frmEditOneGrid; every other code opens
        // an editor of its own.
        QTest::newRow("frame") << 1 << "frmEditRama";
        QTest::newRow("mullion") << 2 << "frmEditImpost";
        QTest::newRow("sash") << 3 << "frmEditStvorka";
        QTest::newRow("reinforcement") << 4 << "frmEditUsilitel";
        QTest::newRow("screws") << 17 << "frmEditOneGrid";
        QTest::newRow("hinges") << 11 << "frmEditOneGrid";
        QTest::newRow("locks") << 12 << "frmEditZamok";
        QTest::newRow("insect mesh") << 15 << "frmEditSetka";
        QTest::newRow("thresholds") << 22 << "frmEditPorog";
        QTest::newRow("glass fill") << 18 << "frmEditPRZAP";
        QTest::newRow("PVC fill") << 19 << "frmEditPLZAP";
        QTest::newRow("cost items") << 65 << "frmEditZATRATI";
        QTest::newRow("drip sills") << 68 << "frmEditOtliv";
    }

    void commandsOpenTheCategoryEditor()
    {
        QFETCH(int, code);
        QFETCH(QString, editor);
        h->main->categoryClick(code);
        ListFrame* shown = front();
        Seen added, edited, entered, doubleClicked;
        ModalScript script;
        // The four steps are used in order: Insert, F2, Enter, then the double click. Each step
        // cancels, so no row changes between them.
        script.then(record(added, modal::kCancel))
            .then(record(edited, modal::kCancel))
            .then(record(entered, modal::kCancel))
            .then(record(doubleClicked, modal::kCancel));
        QTest::keyClick(shown->DBGrid1, Qt::Key_Insert);
        QTest::keyClick(shown->DBGrid1, Qt::Key_F2);
        // Enter on the focused row edits it, as F2 does.
        QTest::keyClick(shown->DBGrid1, Qt::Key_Return);
        // The double click lands on the centre of the first row's first cell, so it hits a real
        // row. Every category in the data has rows in the demo catalog.
        const QRect firstRow = shown->DBGrid1->visualRect(shown->DBGrid1->model()->index(0, 0));
        QTest::mouseDClick(shown->DBGrid1->viewport(), Qt::LeftButton, {}, firstRow.center());
        QCOMPARE(added.window, editor);
        QCOMPARE(added.mode, QStringLiteral("new"));
        QCOMPARE(edited.window, editor);
        QCOMPARE(edited.mode, QStringLiteral("edit"));
        QCOMPARE(entered.window, editor);
        QCOMPARE(entered.mode, QStringLiteral("edit"));
        // For the double click only the mode is compared; its window is not checked.
        QCOMPARE(doubleClicked.mode, QStringLiteral("edit"));
        // The category code stays current after all four commands, whichever editor they opened.
        QCOMPARE(prog::state().currentCode, code);
    }

    // Confirmed delete: the list starts again from its first row and the command
    // states are evaluated again; a cancelled one leaves the list alone.
    void deletePaths_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("answer");
        // Each category appears twice, once with the confirming answer and once with the
        // cancelling one. The test below needs at least two rows in each.
        for (int code : {1, 3, 4, 5, 18, 19, 65, 68}) {
            QTest::addRow("%d confirmed", code) << code << int(modal::kConfirm);
            QTest::addRow("%d cancelled", code) << code << int(modal::kCancel);
        }
    }

    void deletePaths()
    {
        QFETCH(int, code);
        QFETCH(int, answer);
        h->main->categoryClick(code);
        ListFrame* shown = front();
        DataSet* list = shown->list();
        // At least two rows are needed so that row 1 can be told apart from the first row a
        // confirmed delete goes back to.
        QVERIFY(list->recordCount() >= 2);
        list->setCurrentRow(1);
        shown->EDIT->setEnabled(false); // a stale state that only a new evaluation puts right
        Seen seen;
        ModalScript script;
        script.then(record(seen, answer));
        QTest::keyClick(shown->DBGrid1, Qt::Key_Delete);
        QCOMPARE(seen.window, QStringLiteral("frmDEL"));
        QCOMPARE(seen.mode, QStringLiteral("del"));
        // Confirmed, the list reopens at row 0; cancelled, it stays on row 1, where the test put
        // it.
        QCOMPARE(list->currentRow(), answer == modal::kConfirm ? 0 : 1);
        // EDIT was switched off above, so it is enabled again only if the states were evaluated
        // after the confirmed delete.
        QCOMPARE(shown->EDIT->isEnabled(), answer == modal::kConfirm);
        QCOMPARE(shown->DBGrid1->currentIndex().row(), list->currentRow());
    }

    // The real delete dialog removes the only cost item: the list is empty and
    // edit and delete are disabled.
    void deletingTheOnlyRowDisablesEditAndDelete()
    {
        // Leaves exactly one id_kategor=28 row, the lowest id_material. The check that follows
        // shows that this row is the cost-item list's only row.
        exec(QStringLiteral("delete from MATERIAL where id_kategor=28 and id_material <> "
                            "(select min(id_material) from MATERIAL where id_kategor=28)"));
        h->main->categoryClick(65);
        ListFrame* shown = front();
        QCOMPARE(shown->list()->recordCount(), 1);
        QVERIFY(shown->DEL->isEnabled());
        ModalScript script;
        // This step presses the real dialog's FtSpeedButton1 and returns whatever result the
        // dialog set itself, so the dialog's own handler does the delete.
        script.then([](QDialog& dialog) {
            emit dialog.findChild<TFtSpeedButton*>(QStringLiteral("FtSpeedButton1"))->clicked();
            return dialog.result();
        });
        shown->DELClick();
        QCOMPARE(script.shown(), QStringList{QStringLiteral("frmDEL")});
        QCOMPARE(shown->list()->recordCount(), 0);
        QVERIFY(!shown->EDIT->isEnabled());
        QVERIFY(!shown->DEL->isEnabled());
        QVERIFY(!shown->MenuItem3->isEnabled());
        // Add stays enabled on the emptied list, so a new cost item can still be made.
        QVERIFY(shown->ADD->isEnabled());
    }

    void glassFillActsOnlyOnItsOwnCode()
    {
        h->main->categoryClick(18);
        ListFrame* shown = front();
        ModalScript script;
        // The glass fill frame (18) is on top, but the current code is set to 38, so none of its
        // three commands may open a window.
        prog::state().currentCode = 38;
        shown->ADDClick();
        shown->EDITClick();
        shown->DELClick();
        QVERIFY(script.shown().isEmpty());
        // The three calls still leave a mode behind: DELClick, the last of them, set "del"
        // although no window ran.
        QCOMPARE(prog::state().editorMode, QStringLiteral("del"));
        prog::state().currentCode = 18;
        Seen seen;
        script.then(record(seen, modal::kCancel));
        shown->EDITClick();
        QCOMPARE(seen.window, QStringLiteral("frmEditPRZAP"));
    }

    void costItemDoubleClick_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("mode");
        // With items, a double click edits; on an empty list it adds, even though the click is on
        // no row.
        QTest::newRow("with items: edit") << false << "edit";
        QTest::newRow("without items: add") << true << "new";
    }

    void costItemDoubleClick()
    {
        QFETCH(bool, empty);
        QFETCH(QString, mode);
        if (empty)
            exec(QStringLiteral("delete from MATERIAL where id_kategor=28"));
        h->main->categoryClick(65);
        ListFrame* shown = front();
        Seen seen;
        ModalScript script;
        script.then(record(seen, modal::kCancel));
        // Below the last row: no cell, still the list.
        const QPoint below(10, shown->DBGrid1->viewport()->height() - 5);
        QTest::mouseDClick(shown->DBGrid1->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(seen.window, QStringLiteral("frmEditZATRATI"));
        QCOMPARE(seen.mode, mode);
    }

    // Entering the grid: most frames claim their code, the shared simple-category
    // frame and the drip sills keep the one chosen in the menu.
    void enteringTheGrid_data()
    {
        QTest::addColumn<int>("code");
        // afterEnter 999 means the frame left alone the sentinel that the test sets before
        // focusing; any other value is the code the frame claimed.
        QTest::addColumn<int>("afterEnter");
        QTest::newRow("frame") << 1 << 1;
        QTest::newRow("cost items") << 65 << 65;
        QTest::newRow("kilogram components") << 9 << 999;
        QTest::newRow("drip sills") << 68 << 999;
    }

    void enteringTheGrid()
    {
        QFETCH(int, code);
        QFETCH(int, afterEnter);
        h->main->categoryClick(code);
        ListFrame* shown = front();
        prog::state().currentCode = 999;
        // Clearing the focus first makes setFocus deliver a fresh focus-in, even when the grid
        // already had the focus after categoryClick.
        shown->DBGrid1->clearFocus();
        shown->DBGrid1->setFocus(Qt::MouseFocusReason);
        QCOMPARE(prog::state().currentCode, afterEnter);
    }

    void refreshShowsTheCategoryAgain()
    {
        h->main->categoryClick(7);
        ListFrame* shown = front();
        const int before = shown->list()->recordCount();
        exec(QStringLiteral("insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT) values (0, 7, 'Aaa new profile tape')"));
        // Label1 is emptied so that only the F5 handler can put the caption text back.
        h->main->Label1->setText(QString());
        QTest::keyClick(shown->DBGrid1, Qt::Key_F5);
        QCOMPARE(shown->list()->recordCount(), before + 1);
        // The caption is term 10 with two spaces on each side.
        QCOMPARE(h->main->Label1->text(), "  " + i18n::term(10) + "  ");
        QCOMPARE(prog::state().currentCode, 7);
        QCOMPARE(QApplication::focusWidget(), shown->DBGrid1);
        // Refresh is no item of the popup; only its shortcut reaches it.
        QVERIFY(!shown->popupMenu->actions().contains(shown->Refresh1));
        // Every frame here carries a popup menu with its own object name, and F2 is MenuItem2's
        // shortcut.
        QCOMPARE(shown->popupMenu->objectName(), QStringLiteral("PopupMenuEditRow"));
    }

    void popupMenuNames()
    {
        QCOMPARE(h->main->FrameOtliv1->popupMenu->objectName(), QStringLiteral("PopupMenuEditOneGR"));
        QCOMPARE(h->main->FrameZATRATI1->popupMenu->objectName(), QStringLiteral("PopupMenuEditRowTYPE"));
        QCOMPARE(h->main->FrameRama1->MenuItem2->shortcut(), QKeySequence(Qt::Key_F2));
    }

    void pictureStaysCentred_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("even") << 700;
        QTest::newRow("odd") << 951;
        QTest::newRow("narrow") << 640;
    }

    void pictureStaysCentred()
    {
        QFETCH(int, width);
        // Both frame (1) and sash (3) are checked at each width; each has its own band height and
        // picture size.
        for (int code : {1, 3}) {
            h->main->categoryClick(code);
            h->main->resize(width, 600);
            QCoreApplication::processEvents();
            QWidget* band = front()->findChild<QWidget*>(QStringLiteral("Panel2"));
            auto* picture = band->findChild<ProfilePicture*>();
            // Each half is rounded down on its own. For example, a band 701 wide with a picture
            // 178 wide gives 350 − 89 = 261.
            QCOMPARE(picture->x(), band->width() / 2 - picture->width() / 2);
            QCOMPARE(band->height(), code == 1 ? 184 : 241);
            QCOMPARE(picture->size(), code == 1 ? QSize(178, 176) : QSize(178, 233));
        }
    }

    // Each picture draws its profile (dark outline) and its dimension lines (navy) inside its own size.
    void picturesShowTheProfileAndItsSizes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("frame") << int(ProfilePicture::Kind::Frame) << QSize(178, 176);
        QTest::newRow("sash") << int(ProfilePicture::Kind::Sash) << QSize(178, 233);
        QTest::newRow("mullion") << int(ProfilePicture::Kind::Mullion) << QSize(178, 249);
    }

    void picturesShowTheProfileAndItsSizes()
    {
        QFETCH(int, kind);
        QFETCH(QSize, size);
        ProfilePicture picture(ProfilePicture::Kind(kind), size);
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // The widget is painted into a white image of exactly its own size, so anything drawn
        // outside that size is clipped and can't be counted.
        picture.render(&image);
        int navy = 0, outline = 0, edge = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts as navy when its blue exceeds both red and green by more than 60.
                // Dark pixels that are not blue count as outline.
                const bool blue = c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
                navy += blue;
                outline += !blue && c.red() < 100 && c.green() < 100 && c.blue() < 110;
                // The outermost 2 pixels on every side must stay white, which shows the drawing
                // keeps inside the picture's size.
                const bool border = x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2;
                edge += border && c != QColor(Qt::white);
            }
        }
        QVERIFY2(navy > 100, qPrintable(QString::number(navy)));
        QVERIFY2(outline > 200, qPrintable(QString::number(outline)));
        QCOMPARE(edge, 0);
    }

    // The grid and its data set keep one current row, whichever side moves it.
    void gridFollowsTheCursor()
    {
        h->main->categoryClick(10);
        ListFrame* shown = front();
        DataGrid* grid = shown->DBGrid1;
        DataSet* list = shown->list();
        QVERIFY(list->recordCount() >= 4);
        // Moving the data set moves the grid's current index and selects that row. Key_Up on the
        // grid then moves the data set, which checks the other direction.
        list->setCurrentRow(3);
        QCOMPARE(grid->currentIndex().row(), 3);
        QVERIFY(grid->selectionModel()->isRowSelected(3, {}));
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(list->currentRow(), 2);
        // Reopening the data set puts both sides back on row 0.
        list->reopen();
        QCOMPARE(grid->currentIndex().row(), 0);
        // Row heights are fixed and cells can't be edited in place; changes go through the
        // editors.
        QCOMPARE(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        QVERIFY(grid->editTriggers() == QAbstractItemView::NoEditTriggers);
    }

    void emptyGridShowsNoDataText_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("Russian") << 2;
    }

    void emptyGridShowsNoDataText()
    {
        QFETCH(int, language);
        // The language is set before categoryClick, so the empty grid paints in that language.
        prog::state().language = quint8(language);
        h->main->categoryClick(20);
        DataGrid* grid = front()->DBGrid1;
        QCOMPARE(grid->model()->rowCount(), 0);
        // The text is painted: the top of an empty grid is not blank.
        const QImage image = grid->viewport()->grab().toImage();
        // The background is sampled near the bottom-left corner, away from the top band the check
        // looks at.
        const QColor background = image.pixelColor(2, image.height() - 3);
        int inked = 0;
        // The check counts pixels in the top 40 rows, or fewer in a lower viewport, that differ
        // from the background; more than 20 means something was painted there.
        for (int y = 0; y < std::min(image.height(), 40); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixelColor(x, y) != background;
        QVERIFY(inked > 20);
        // Also requires term 227 to be non-empty in the language under test.
        QVERIFY(!i18n::term(227, language).trimmed().isEmpty());
    }
};

// QTEST_MAIN builds the application object and runs every private slot above in declaration order.
// Each test function is wrapped in init and cleanup, and each data row counts as one run.
QTEST_MAIN(TestFrames)
#include "tst_frames.moc"
