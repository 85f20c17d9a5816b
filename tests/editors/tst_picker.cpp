// The material picker: type-ahead that moves the list without hiding rows,
// the keys and the double click that choose or cancel, an empty list, and the
// "new" command (an editor for the listed category, or nothing), which must
// neither lose the caller's mode and category nor redirect an open editor's
// update to another row.

#include "EditorHarness.h"

#include "frames/DataGrid.h"
#include "frames/TFrameRama.h"

#include <QHeaderView>

using namespace editortest;

namespace {

// Drives the material picker through Harness. Each test queues steps on a ModalScript and then
// calls chooseFromCategory; each step gets the modal window that appears next (the picker, or an
// editor it opens) and returns the dialog result. Outcomes are read from prog::state() and from
// the List_Mat data set behind the grid. init builds a fresh Harness and seeds kScrews for every
// test, and cleanup destroys it. kScrews gives category 17 four screws and category 5 one gasket,
// so a category-17 list holds the four screws plus the category-0 entry.
const QStringList kScrews = {materialRow(301, 17, "Sash bolt"), materialRow(302, 17, "Screw 4x16"),
                             materialRow(303, 17, "screw 5x40"), materialRow(304, 17, "Seal clip"),
                             materialRow(305, 5, "Screen gasket")};

// The name at the list's cursor, trimmed so padding around the stored name does not affect the
// comparisons.
QString current(const DataSet& list)
{
    return list.fieldText("NAME_MAT").trimmed();
}

} // namespace

class TestPicker : public QObject {
    Q_OBJECT

    std::unique_ptr<Harness> h;

private slots:
    void init()
    {
        h = std::make_unique<Harness>();
        // A failing QVERIFY2 here fails the test with the harness's own failure text instead of
        // running it on a half-built catalogue.
        QVERIFY2(h->ok(), qPrintable(h->failure));
        QVERIFY2(h->seed(kScrews), qPrintable(h->failure));
    }

    void cleanup() { h.reset(); }

    void typeAhead_data()
    {
        QTest::addColumn<QStringList>("typed"); // texts typed one after the other, each replacing the last
        // at is the name the cursor stands on after the last text; picked is the id chosen by the
        // two Returns.
        QTest::addColumn<QString>("at");
        QTest::addColumn<int>("picked");
        QTest::newRow("sc finds Screw 4x16") << QStringList{"sc"} << "Screw 4x16" << 302;
        QTest::newRow("case does not matter") << QStringList{"SCREW 5"} << "screw 5x40" << 303;
        QTest::newRow("no name begins so: the list stays") << QStringList{"sc", "scx"} << "Screw 4x16" << 302;
        // Empty text puts the cursor on the first row, the category-0 entry "(none)", whose id is
        // kNone.
        QTest::newRow("empty text: first row") << QStringList{"se", ""} << "(none)" << kNone;
        // keyClicks types "s", "sc", "scr", "scre" and "scree" in turn; Screen gasket is category
        // 5 and not listed, so "scree" matches nothing and the cursor stays on Screw 4x16, found
        // at "sc".
        QTest::newRow("a gasket is not listed: the list stays on the last match") << QStringList{"screen"} << "Screw 4x16" << 302;
    }

    void typeAhead()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, at);
        QFETCH(int, picked);

        QString position;
        int rows = 0;
        ModalScript script;
        script.then([&](QDialog& w) {
            auto& picker = static_cast<TfrmListMat&>(w);
            // Each text is typed key by key into a cleared box, so every prefix moves the list:
            // for "scx" the cursor reaches Screw 4x16 at "sc" and stays there when "x" finds no
            // name.
            for (const QString& text : typed) {
                picker.Edit1->clear();
                QTest::keyClicks(picker.Edit1, text);
            }
            // Read before Return, so position and row count show the type-ahead alone and not the
            // choice.
            position = current(*h->data->List_Mat);
            rows = h->data->List_Mat->recordCount();
            // The first Return only moves the focus from the search box to the grid; the grid's
            // Return is what chooses.
            QTest::keyClick(picker.Edit1, Qt::Key_Return); // to the grid
            QTest::keyClick(picker.DBGrid1, Qt::Key_Return); // chooses
            return w.result();
        });
        QVERIFY(h->picker->chooseFromCategory(17, 7));
        QCOMPARE(position, at);
        QCOMPARE(rows, 5); // four screws and the category-0 entry; nothing hidden
        QCOMPARE(prog::state().pickedMaterial, picked);
        // After the picker closes, the list cursor still stands on the chosen row and
        // pickerCategory holds the category it was opened for.
        QCOMPARE(current(*h->data->List_Mat), at);
        QCOMPARE(prog::state().pickerCategory, 17);
    }

    void texts()
    {
        QStringList seen;
        ModalScript script;
        script.then([&](QDialog& w) {
            auto& picker = static_cast<TfrmListMat&>(w);
            // The grid's single column header carries the category name, the same name that ends
            // the window title.
            seen << w.windowTitle() << picker.Label1->text() << picker.FtSpeedButton1->Caption()
                 << picker.FtSpeedButton2->Caption() << picker.FtSpeedButton3->Caption()
                 << picker.DBGrid1->model()->headerData(0, Qt::Horizontal).toString();
            return modal::kCancel;
        });
        h->picker->chooseFromCategory(17, 7);
        QCOMPARE(seen, (QStringList{"Please, choose  Screw", "Name", "Select", "Cancel", "New", "Screw"}));
    }

    void cancelAndChooseWays_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("Escape in the search box") << "search escape" << false;
        QTest::newRow("Escape in the grid") << "grid escape" << false;
        QTest::newRow("cancel button") << "cancel" << false;
        QTest::newRow("close box") << "close" << false;
        QTest::newRow("select button") << "select" << true;
        QTest::newRow("double click on a row") << "double click" << true;
    }

    void cancelAndChooseWays()
    {
        QFETCH(QString, way);
        QFETCH(bool, chosen);

        // Set to -1 first, so that a cancelled pick, which must leave pickedMaterial as it is, can
        // be told apart from a choice.
        prog::state().pickedMaterial = -1;
        ModalScript script;
        script.then([&](QDialog& w) {
            auto& picker = static_cast<TfrmListMat&>(w);
            // Typing "seal" moves the cursor to Seal clip (304), the row that every choosing way
            // must return.
            QTest::keyClicks(picker.Edit1, "seal");
            if (way == "search escape")
                QTest::keyClick(picker.Edit1, Qt::Key_Escape);
            else if (way == "grid escape")
                QTest::keyClick(picker.DBGrid1, Qt::Key_Escape);
            else if (way == "cancel")
                QTest::mouseClick(picker.FtSpeedButton2, Qt::LeftButton);
            else if (way == "close")
                picker.close();
            else if (way == "select")
                QTest::mouseClick(picker.FtSpeedButton1, Qt::LeftButton);
            else {
                // Row index 4 is the fifth row in name order: the category-0 entry, Sash bolt,
                // Screw 4x16, screw 5x40, then Seal clip.
                const QRect cell = picker.DBGrid1->visualRect(picker.DBGrid1->model()->index(4, 0));
                QTest::mouseDClick(picker.DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
            }
            // The dialog result is whatever the chosen way left on it: rejected for the four
            // cancelling ways, accepted for select and double click.
            return w.result();
        });
        // chooseFromCategory returns true only when the picker was accepted.
        QCOMPARE(h->picker->chooseFromCategory(17, 7), chosen);
        QCOMPARE(prog::state().pickedMaterial, chosen ? 304 : -1);
    }

    // The picker's border is fixed: the window cannot be made larger or smaller.
    void fixedBorder()
    {
        QSize minimum, maximum, size;
        ModalScript script;
        script.then([&](QDialog& w) {
            minimum = w.minimumSize();
            maximum = w.maximumSize();
            size = w.size();
            return modal::kCancel;
        });
        h->picker->chooseFromCategory(17, 7);
        QCOMPARE(minimum, size);
        QCOMPARE(maximum, size);
    }

    void emptyListGivesKeyZero()
    {
        ModalScript script;
        script.then([](QDialog& w) {
            QTest::keyClick(static_cast<TfrmListMat&>(w).DBGrid1, Qt::Key_Return);
            return w.result();
        });
        // Category 9 has no seeded material, so the list holds only the category-0 entry, and
        // Return on the grid chooses it.
        QVERIFY(h->picker->chooseFromCategory(9, 12) == true);
        QCOMPARE(h->data->List_Mat->recordCount(), 1); // category 0 only
        // Without even the category-0 entry the list is empty.
        QVERIFY(h->db->exec("delete from MATERIAL where ID_KATEGOR=0"));
        script.then([](QDialog& w) {
            // With no row left at all, the select handler is called directly; it still accepts,
            // and the picked id is 0.
            static_cast<TfrmListMat&>(w).FtSpeedButton1Click();
            return w.result();
        });
        QVERIFY(h->picker->chooseFromCategory(9, 12));
        QCOMPARE(prog::state().pickedMaterial, 0);
    }

    // "new" opens the category's editor in mode "new" for that category; the
    // material saved there is in the list afterwards; mode, current code and
    // the category in front are as before.
    void newOpensTheCategoryEditor_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("editor"); // empty: none opens
        QTest::addColumn<QString>("caption");
        QTest::newRow("reinforcement") << 4 << "frmEditUsilitel" << "New: Reinforcement";
        // Categories 5 and 17 share frmEditOneGrid, whose caption follows the listed category;
        // category 7 has no editor, so "new" opens nothing.
        QTest::newRow("gasket, shared editor") << 5 << "frmEditOneGrid" << "New: Gasket";
        QTest::newRow("screw, shared editor") << 17 << "frmEditOneGrid" << "New: Screw";
        QTest::newRow("components of metre: no editor") << 7 << "" << "";
    }

    void newOpensTheCategoryEditor()
    {
        QFETCH(int, category);
        QFETCH(QString, editor);
        QFETCH(QString, caption);

        // The main window stands on category 1 in edit mode before the picker opens, so the test
        // can see that the picker's "new" puts both back.
        h->showCategory(1);
        prog::state().editorMode = "edit";
        const QString heading = h->main->Label1->text();

        QString editorCaption, editorMode;
        int editorCode = 0;
        bool listedAfter = false;
        bool pickerStayed = false;
        int rowsBefore = 0;
        ModalScript script;
        script.then([&](QDialog& w) {
            auto& picker = static_cast<TfrmListMat&>(w);
            // Counted before "new", so the no-editor case can show that the list did not change.
            rowsBefore = h->data->List_Mat->recordCount();
            QTest::mouseClick(picker.FtSpeedButton3, Qt::LeftButton);
            // The modal editor has closed by the time the click returns, so locate shows whether
            // its saved row was added to the picker's list.
            listedAfter = h->data->List_Mat->locate("NAME_MAT", "Made on the spot");
            pickerStayed = picker.isVisible();
            return modal::kCancel;
        });
        if (!editor.isEmpty()) {
            script.then(act([&](QDialog& w) {
                editorCaption = w.windowTitle();
                editorMode = prog::state().editorMode;
                editorCode = prog::state().currentCode;
                enter(w, {{"eNAME", "Made on the spot"}, {"eSEBEST", "1"}, {"eSTOIM", "2"}, {"eID_SOVMEST", "0"}});
                // Only some editors have a cutting box; the if skips those without an ePP box.
                if (QLineEdit* cutting = box(w, "ePP"))
                    cutting->setText("3");
                QTest::mouseClick(button(w, "ftSave"), Qt::LeftButton);
            }));
        }
        h->picker->chooseFromCategory(category, 7);

        QVERIFY(script.finished());
        // The picker alone, or the picker followed by the category's editor.
        QCOMPARE(script.shown().size(), editor.isEmpty() ? 1 : 2);
        QVERIFY(pickerStayed);
        if (!editor.isEmpty()) {
            QCOMPARE(script.shown().at(1), editor);
            QCOMPARE(editorCaption, caption);
            QCOMPARE(editorMode, "new");
            // While the editor is open, currentCode holds the listed category, not the 1 the main
            // window shows.
            QCOMPARE(editorCode, category);
            QVERIFY(listedAfter);
            // The saved row belongs to the listed category, not to the category shown behind the
            // picker.
            QCOMPARE(h->rowsNamed("Made on the spot", "ID_KATEGOR"), QStringList{QString::number(category)});
        } else {
            // With no editor, no statement was run and the list kept its row count.
            QVERIFY(h->statements.isEmpty());
            QCOMPARE(h->data->List_Mat->recordCount(), rowsBefore);
        }
        // Mode, code and heading are back as they were in both cases, and List_Mat is left open.
        QCOMPARE(prog::state().editorMode, "edit");
        QCOMPARE(prog::state().currentCode, 1);
        QCOMPARE(h->main->Label1->text(), heading);
        QVERIFY(h->data->List_Mat->isOpen());
    }

    // A frame profile is being changed; its reinforcement is made on the spot
    // through the picker's "new", which shows the frame list again behind the
    // editor (its cursor goes to the first row). The update still goes to the
    // profile the editor was opened for.
    void newBehindAnOpenEditorKeepsItsRow()
    {
        // Every reference of both frames points at 900, so the reinforcement is the only value
        // that changes; Frame A keeping 900 shows that no other row was updated.
        QMap<QString, QVariant> parts = {{"ID_USILITEL", "900"}, {"ID_UP_PR", "900"}, {"ID_UP_ST", "900"},
                                        {"ID_SHURUP", "900"}, {"ID_KAPELNIC", "900"}, {"R3", "1"}, {"R4", "1"}};
        QVERIFY(h->seed({materialRow(400, 1, "Frame A", parts), materialRow(401, 1, "Frame B", parts)}));
        h->showCategory(1);
        // The frame editor is opened for Frame B (401); the update must still name 401 after the
        // list is shown again behind it.
        QVERIFY(h->focusRow(h->data->MaterialRama, "ID_MATERIAL", 401));

        ModalScript script;
        // Steps run in the order the windows appear: the frame editor, the reinforcement picker it
        // opens, then the editor opened by the picker's "new". The picker's choose runs only after
        // that nested editor has saved.
        script.then(act([](QDialog& w) {
            QTest::mouseClick(button(w, "FtSpeedButton3"), Qt::LeftButton);
            // Checked after the picker has returned: the newly made material is in the
            // reinforcement box.
            QCOMPARE(box(w, "eUSILITEL")->text(), "Steel new");
            QTest::mouseClick(button(w, "ftSave"), Qt::LeftButton);
        }));
        script.then([](QDialog& w) {
            auto& picker = static_cast<TfrmListMat&>(w);
            QTest::mouseClick(picker.FtSpeedButton3, Qt::LeftButton);
            // The nested editor has saved by now, so the type-ahead "steel n" finds the new row
            // and chooses it.
            return choose("steel n")(w);
        });
        script.then(act([](QDialog& w) {
            enter(w, {{"eNAME", "Steel new"}, {"ePP", "1"}, {"eSEBEST", "1"}, {"eSTOIM", "1"}, {"eID_SOVMEST", "0"}});
            QTest::mouseClick(button(w, "ftSave"), Qt::LeftButton);
        }));
        show(*h->rama, "edit");

        QVERIFY(script.finished());
        QVERIFY2(h->reported.isEmpty(), qPrintable(h->reported.join('\n')));
        // The new material's id is read back by name, since the test does not set it.
        const QString steel = h->db->value("select ID_MATERIAL from MATERIAL where NAME_MAT='Steel new'").toString();
        QCOMPARE(h->rowsNamed("Frame B", "ID_USILITEL"), QStringList{steel});
        QCOMPARE(h->rowsNamed("Frame A", "ID_USILITEL"), QStringList{"900"});
        // The frame's update is the last statement recorded and names Frame B's id.
        QVERIFY(h->statements.last().endsWith(" where ID_MATERIAL=401;"));
        QCOMPARE(h->data->MaterialRama->fieldText("NAME_MAT").trimmed(), "Frame B");
    }
};

QTEST_MAIN(TestPicker)
#include "tst_picker.moc"
