// Finding things in the catalog, on the demo catalog through the main window:
// where a material is used (every kind of reference, attachments, console
// positions; codes held in reference columns never count), going there,
// finding a material from anywhere, the status bar and what is remembered
// between runs.

#include "CatalogFixture.h"
#include "ModalScript.h"

#include "app/CatalogStatus.h"
#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/ViewMemory.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "data/GridModel.h"
#include "finding/Finder.h"
#include "finding/GoTo.h"
#include "finding/TfrmFindMaterial.h"
#include "finding/TfrmWhereUsed.h"
#include "frames/DataGrid.h"
#include "frames/ListFrame.h"
#include "frames/TFrameFurnitura.h"
#include "i18n/Terms.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

// All slots share one demo catalog and one main window, both built once in initTestCase. A slot
// that writes rows undoes them itself. View state such as the shown category carries over from one
// slot to the next.
class TestFinding : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    // The demo catalog fixture. Its path is opened twice: by m_db for direct SQL checks and by
    // m_data for the window under test.
    std::unique_ptr<CatalogFixture> m_catalog;
    // A direct connection that picks test rows and reads expected values without going through the
    // main window.
    std::unique_ptr<CatalogConnection> m_db;
    // The data module the main window reads through. It is released in cleanupTestCase, after the
    // window that was given it.
    std::unique_ptr<TDataMod> m_data;
    std::unique_ptr<TfrmMain> m_main;

    // "Category|name|use|quantity" per where-used row.
    QStringList whereUsed(qint64 key)
    {
        // Reuses the finder's one where-used window. prepare refills its grid for the given key,
        // and the rows are read back from that grid's data set.
        TfrmWhereUsed& window = *m_main->finder()->whereUsedWindow();
        window.prepare(*m_data, key, "target");
        const DataSet& list = *window.DBGrid1->dataSet();
        QStringList rows;
        for (int row = 0; row < list.recordCount(); ++row) {
            const auto text = [&](const char* field) { return list.text(row, list.fieldIndex(field)).trimmed(); };
            // A null KOLVO becomes an empty fourth field. Reference rows therefore end in "|",
            // while attachment and console rows carry their quantity, as in
            // "Console|Adapter|Console|1.25".
            const QString quantity = list.isNull(row, list.fieldIndex("KOLVO")) ? QString() : QString::number(list.numeric(row, list.fieldIndex("KOLVO")));
            rows << QStringList{text("name_kategor"), text("name_ref"), text("name_use"), quantity}.join('|');
        }
        return rows;
    }

    // Trimmed so it compares equal to the trimmed name_ref column that whereUsed reports. The key
    // is formatted straight into the statement.
    QString nameOf(qint64 key) { return m_db->value(QString("select NAME_MAT from MATERIAL where ID_MATERIAL=%1").arg(key)).toString().trimmed(); }

    // The shown view's main list and its focused material.
    ListFrame* shownFrame() { return qobject_cast<ListFrame*>(m_main->pnlFrame->currentWidget()); }
    // Reads ID_MATERIAL from the current row of the shown view's list, so navigation slots compare
    // keys rather than names.
    qint64 focusedKey() { return shownFrame()->list()->fieldInteger("ID_MATERIAL"); }

private slots:
    void initTestCase()
    {
        // The dimension terms are filled and the default locale is fixed before any window exists,
        // so locale-dependent texts do not follow the machine's settings.
        i18n::zapolnenie_dimension();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_folder = std::make_unique<QTemporaryDir>();
        // The current directory moves into the temporary folder. rememberedBetweenRuns looks for
        // Materials.ini there and writes view.ini there.
        QVERIFY(QDir::setCurrent(m_folder->path())); // the settings files go here
        m_catalog = std::make_unique<CatalogFixture>(CatalogFixture::Demo);
        QVERIFY2(m_catalog->isValid(), qPrintable(m_catalog->errorString()));
        m_db = std::make_unique<CatalogConnection>(m_catalog->path());
        m_data = std::make_unique<TDataMod>();
        QVERIFY2(m_data->connectTo(m_catalog->path()), qPrintable(m_data->lastConnectError()));
        // Language 1 is set before the window is built. statusBar expects the "Rows:" text under
        // it and switches back to it at the end.
        prog::state().language = 1;
        m_main = std::make_unique<TfrmMain>(m_data.get());
        // Showing category 1 first gives shownFrame a ListFrame before any slot calls it.
        m_main->categoryClick(1);
    }

    void cleanupTestCase()
    {
        // The window goes first, then the data module it was given, then the direct connection.
        // The fixture and the folder stay until the test object itself is destroyed.
        m_main.reset();
        m_data.reset();
        m_db.reset();
    }

    // Each kind of reference, found through a demo row that has it.
    void referenceMeanings_data()
    {
        // Each row gives a category, a reference column of MATERIAL, and the category text and use
        // text that where-used must show for a row of that category referring through that column.
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("categoryText");
        QTest::addColumn<QString>("use");
        QTest::newRow("frame's reinforcement") << 1 << "ID_USILITEL" << "Frame" << "Reinforcement";
        QTest::newRow("mullion's close-joint gasket") << 2 << "ID_UP_PR" << "Mullion" << "Close joint";
        QTest::newRow("sash's glass-joint gasket") << 3 << "ID_UP_ST" << "Sash" << "Glass joint";
        QTest::newRow("frame's screw") << 1 << "ID_SHURUP" << "Frame" << "Screw";
        QTest::newRow("frame's drainage cap") << 1 << "ID_KAPELNIC" << "Frame" << "Water drainage";
        // Lock rows reuse ID_USILITEL and ID_SHURUP with uses of their own, so the use text
        // depends on the category as well as the column.
        QTest::newRow("lock's counterpart left") << 12 << "ID_USILITEL" << "Locks" << "Counterpart left";
        QTest::newRow("lock's counterpart mullion right") << 12 << "ID_SHURUP" << "Locks" << "Counterpart mullion right";
        QTest::newRow("fitting's screw") << 13 << "ID_SHURUP" << "Hardware" << "Screw";
        QTest::newRow("glass fill's glazing bead") << 18 << "ID_SHTAPIK" << "Glass fill" << "Glassbeads";
        QTest::newRow("PVC fill's glazing bead") << 19 << "ID_SHTAPIK" << "PVC fill" << "Glassbeads";
        QTest::newRow("threshold's gasket") << 22 << "ID_UPLOTNENIE" << "Threshold" << "Gasket";
    }
    void referenceMeanings()
    {
        QFETCH(int, category);
        QFETCH(QString, column);
        QFETCH(QString, categoryText);
        QFETCH(QString, use);
        const QList<QVariantList> rows = m_db->rows(
            QString("select first 1 ID_MATERIAL, %1 from MATERIAL where ID_KATEGOR=%2 and %1>1").arg(column).arg(category));
        QVERIFY2(!rows.isEmpty(), "the demo catalog has such a row");
        const qint64 referrer = rows[0][0].toLongLong();
        const qint64 target = rows[0][1].toLongLong();
        // A reference row has no quantity, so the expected text ends with an empty fourth field.
        QVERIFY(whereUsed(target).contains(QStringList{categoryText, nameOf(referrer), use, ""}.join('|')));
    }

    // Attachments name their owner with the quantity; console positions their name.
    void attachmentsAndConsole()
    {
        // Any category 2 material serves as owner. The expected row names it under "Mullion".
        const qint64 owner = m_db->value("select first 1 ID_MATERIAL from MATERIAL where ID_KATEGOR=2").toLongLong();
        // Adds an attachment of material 71 with quantity 2.5 to the owner, and points console
        // position 2 at 71 with 1.25. Both kinds then appear in whereUsed(71).
        QVERIFY(m_db->exec(QString("insert into DOP_MAT values (0, %1, 71, 2.5, 'test')").arg(owner)));
        QVERIFY(m_db->exec("update CONSOLE set ID_MATERIAL=71, KOLVO=1.25 where ID_CONSOLE=2"));
        const QStringList rows = whereUsed(71);
        QVERIFY2(rows.contains(QStringList{"Mullion", nameOf(owner), "In addition to", "2.5"}.join('|')), qPrintable(rows.join('\n')));
        QVERIFY2(rows.contains("Console|Adapter|Console|1.25"), qPrintable(rows.join('\n')));
        // Both changes are undone because later slots share this catalog. The delete also matches
        // on the 2.5 quantity, so other attachments of 71 survive. Position 2 is reset to material
        // 0, while its KOLVO stays 1.25.
        QVERIFY(m_db->exec("delete from DOP_MAT where ID_MAT_DOPOL=71 and KOLVO=2.5"));
        QVERIFY(m_db->exec("update CONSOLE set ID_MATERIAL=0 where ID_CONSOLE=2"));
    }

    // Key 1 is the "(none)" material; a sash's type 1, a drip sill's type and a
    // cost item's basis and kind 1 sit in reference columns but are no references.
    void codesAreNoReferences()
    {
        const QStringList rows = whereUsed(1);
        QVERIFY(!rows.isEmpty());
        for (const QString& row : rows) {
            // For key 1, no Labour content or Outflow row may appear, and no Sash row may be a
            // Glassbeads use, because those columns hold codes there rather than references.
            QVERIFY2(!row.startsWith("Labour content|") && !row.startsWith("Outflow|"), qPrintable(row));
            if (row.startsWith("Sash|"))
                QVERIFY2(!row.contains("|Glassbeads|"), qPrintable(row));
        }
        // Counts sashes with key 1 in any of the four part columns. Each such sash must give one
        // to four rows. For example, 3 referring sashes allow 3 to 12 Sash rows; more would mean
        // another column counted.
        const int sashesReferring = m_db->value(
            "select count(*) from MATERIAL where ID_KATEGOR=3 and (ID_USILITEL=1 or ID_UP_PR=1 or ID_UP_ST=1 or ID_SHURUP=1)").toInt();
        int sashRows = 0;
        for (const QString& row : rows)
            sashRows += row.startsWith("Sash|");
        QVERIFY(sashRows >= sashesReferring);
        QVERIFY2(sashRows <= sashesReferring * 4, "a sash is listed only for its part columns");
    }

    // Where used, then Enter: the referring material's list, its row focused.
    void whereUsedGoesThere_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("column");
        QTest::newRow("a frame using a reinforcement") << 1 << "ID_USILITEL";
        QTest::newRow("a fitting using a screw") << 13 << "ID_SHURUP";
        QTest::newRow("a threshold using a gasket") << 22 << "ID_UPLOTNENIE";
    }
    void whereUsedGoesThere()
    {
        QFETCH(int, category);
        QFETCH(QString, column);
        const QList<QVariantList> rows = m_db->rows(
            QString("select first 1 ID_MATERIAL, %1 from MATERIAL where ID_KATEGOR=%2 and %1>1 order by ID_MATERIAL desc").arg(column).arg(category));
        QVERIFY(!rows.isEmpty());
        const qint64 referrer = rows[0][0].toLongLong();
        const qint64 target = rows[0][1].toLongLong();
        const int targetCategory = m_db->value(QString("select ID_KATEGOR from MATERIAL where ID_MATERIAL=%1").arg(target)).toInt();

        // Goes to the target first, because the where-used command acts on the focused material
        // and the dialog title is checked against the target's name.
        QVERIFY(finding::goToMaterial(*m_main, target));
        QCOMPARE(focusedKey(), target);
        QCOMPARE(prog::state().currentCode, targetCategory == 13 ? 13 : targetCategory);

        // The step runs while the where-used dialog is up. It returns -1 instead of pressing Enter
        // when the title or the referrer row does not match.
        ModalScript script;
        script.then([&](QDialog& window) {
            auto& whereUsed = static_cast<TfrmWhereUsed&>(window);
            const QString title = whereUsed.windowTitle();
            if (title != "Where used: " + nameOf(target))
                return -1;
            DataSet& list = *whereUsed.DBGrid1->dataSet();
            if (!list.locate("ID_MATERIAL", referrer))
                return -1;
            // Enter on the located row closes the dialog and goes to that material. The dialog's
            // result is handed back to the script.
            QTest::keyClick(whereUsed.DBGrid1, Qt::Key_Return);
            return window.result();
        });
        m_main->WhereUsed1->trigger();
        QVERIFY(script.finished());
        // The referrer becomes the current record. The grid's current index must be the view row
        // of that record, so the check still holds when the grid's rows are ordered differently
        // from the data set's.
        QCOMPARE(focusedKey(), referrer);
        QCOMPARE(shownFrame()->DBGrid1->currentIndex().row(),
                 shownFrame()->DBGrid1->gridModel()->viewRow(shownFrame()->list()->currentRow()));
    }

    void findGoesThere()
    {
        // Takes the highest-keyed category 17 material whose name starts with "Screw".
        const qint64 screw = m_db->value("select first 1 ID_MATERIAL from MATERIAL where ID_KATEGOR=17 and NAME_MAT starting 'Screw'"
                                         " order by ID_MATERIAL desc").toLongLong();
        const QString name = nameOf(screw);
        QVERIFY(!name.isEmpty());
        // Starting from category 4 shows that the find moves the window to category 17.
        m_main->categoryClick(4);
        ModalScript script;
        int found = -1;
        script.then([&](QDialog& window) {
            auto& find = static_cast<TfrmFindMaterial&>(window);
            // The name is typed upper-cased. A count of 1 means the filter ignores case and
            // matches only this material.
            QTest::keyClicks(find.eFIND, name.toUpper());
            found = find.DBGrid1->gridModel()->rowCount();
            QTest::keyClick(find.eFIND, Qt::Key_Return);
            return window.result();
        });
        m_main->FindAll1->trigger();
        QVERIFY(script.finished());
        QCOMPARE(found, 1);
        QCOMPARE(prog::state().currentCode, 17);
        QCOMPARE(focusedKey(), screw);
    }

    // The find list holds what the views show, and filters by name alone.
    void findListsShownCategories()
    {
        TfrmFindMaterial& find = *m_main->finder()->findWindow();
        find.prepare(*m_data);
        // Categories 0, 20, 21 and 23 are left out, so the find list must hold exactly the
        // remaining materials.
        const int shown = m_db->value("select count(*) from MATERIAL where ID_KATEGOR not in (0, 20, 21, 23)").toInt();
        QCOMPARE(find.DBGrid1->gridModel()->rowCount(), shown);
        // "USD" matches no name, so the filter does not look at other columns.
        find.eFIND->setText("USD"); // a currency, not a name
        QCOMPARE(find.DBGrid1->gridModel()->rowCount(), 0);
        // The lower-case query must match as many rows as the catalog's own "containing" finds for
        // the capitalised word.
        find.eFIND->setText("усил");
        QCOMPARE(find.DBGrid1->gridModel()->rowCount(),
                 m_db->value("select count(*) from MATERIAL where NAME_MAT containing 'Усил'").toInt());
    }

    void catalogDescription_data()
    {
        QTest::addColumn<QString>("databaseName");
        QTest::addColumn<QString>("text");
        // Three cases. A "host:path" name gives the path and the server. A host with "/port" keeps
        // the port in the server part. A name without a host is a local file.
        QTest::newRow("server") << "127.0.0.1:/opt/tarvenix/data/T.FDB" << "Catalog: /opt/tarvenix/data/T.FDB on server 127.0.0.1";
        QTest::newRow("server and port") << "db-host/3051:/srv/T.FDB" << "Catalog: /srv/T.FDB on server db-host/3051";
        QTest::newRow("local file") << "/home/keeper/T.FDB" << "Catalog: /home/keeper/T.FDB (local file)";
    }
    void catalogDescription()
    {
        QFETCH(QString, databaseName);
        QFETCH(QString, text);
        QCOMPARE(CatalogStatus::catalogDescription(databaseName), text);
    }

    // The counts follow the shown list and its filter, in the current language.
    void statusBar()
    {
        CatalogStatus& status = *m_main->status();
        // Category 1 is shown again because earlier slots moved the view.
        m_main->categoryClick(1);
        const int frames = m_db->value("select count(*) from MATERIAL where ID_KATEGOR=1").toInt();
        QCOMPARE(status.LabelRows->text(), QString("Rows: %1").arg(frames));
        DataGrid* grid = shownFrame()->DBGrid1;
        grid->startFilter();
        // The filter "70" leaves some but not all frames, and the label switches to the "shown of
        // total" form.
        grid->filterBox()->setText("70");
        const int shown = grid->gridModel()->rowCount();
        QVERIFY(shown > 0 && shown < frames);
        QCOMPARE(status.LabelRows->text(), QString("%1 of %2").arg(shown).arg(frames));
        // The state's language is set before languageClick. The switch shows category 1 anew
        // without the filter, so the full count returns with the German label.
        prog::state().language = 5;
        m_main->languageClick(5); // a language switch shows the category anew: no filter
        QCOMPARE(status.LabelRows->text(), QString("Zeilen: %1").arg(frames));
        m_main->languageClick(1);
        // The catalog label must contain the fixture's path.
        QVERIFY(status.LabelCatalog->text().contains(m_catalog->path()));
    }

    // A filter that hides every row leaves nothing to edit or delete.
    void commandsFollowTheFilter()
    {
        m_main->categoryClick(1);
        ListFrame& frame = *shownFrame();
        frame.DBGrid1->startFilter();
        // A filter that matches nothing leaves no current row. Edit and delete are disabled, while
        // add stays enabled. Clearing the filter enables edit again.
        frame.DBGrid1->filterBox()->setText("no such frame anywhere");
        QVERIFY(!frame.EDIT->isEnabled());
        QVERIFY(!frame.DEL->isEnabled());
        QVERIFY(frame.ADD->isEnabled());
        frame.DBGrid1->filterBox()->setText("");
        QVERIFY(frame.EDIT->isEnabled());
    }

    // Sorting sticks while editing; showing the category anew (F5) restores the list's order.
    void refreshRestoresTheOrder()
    {
        m_main->categoryClick(4);
        DataGrid* grid = shownFrame()->DBGrid1;
        grid->sortByColumn(2, Qt::DescendingOrder);
        // Reopening the list while editing keeps sort column 2. Refresh1, which is F5, resets the
        // sort column to -1, the list's own order.
        QVERIFY(shownFrame()->list()->reopen());
        QCOMPARE(grid->gridModel()->sortColumn(), 2);
        shownFrame()->Refresh1->trigger();
        QCOMPARE(grid->gridModel()->sortColumn(), -1);
    }

    // The last category, the dragged widths and the order come back in the next run.
    void rememberedBetweenRuns()
    {
        m_main->categoryClick(4);
        DataGrid* grid = shownFrame()->DBGrid1;
        // Sets the width directly, as a drag does.
        grid->setColumnWidth(0, 211); // as a drag does
        grid->sortByColumn(2, Qt::DescendingOrder);
        const QString file = m_folder->filePath("view.ini");
        // capture takes widths, sort and the shown code from the window. write stores them in
        // view.ini in the temporary folder.
        QVERIFY(viewmemory::write(viewmemory::capture(*m_main, m_main->shownCode()), file));

        const viewmemory::State state = viewmemory::read(file);
        QCOMPARE(state.code, 4);
        // The sorted grid and its widths are keyed by the object path of the grid shown for
        // category 4.
        QCOMPARE(state.sortedList, QString("pnlFrame/FrameUsilitel1/DBGrid1"));
        QCOMPARE(state.sortColumn, 2);
        QVERIFY(state.descending);
        QCOMPARE(state.widths.value("pnlFrame/FrameUsilitel1/DBGrid1").value(0), 211);

        // A second main window on the same data stands for the next run. Widths are applied before
        // the category is shown, and the sort after it.
        TfrmMain next(m_data.get());
        viewmemory::applyWidths(next, state);
        next.categoryClick(state.code);
        viewmemory::applySort(next, state);
        auto* nextGrid = next.findChild<ListFrame*>("FrameUsilitel1")->DBGrid1;
        QCOMPARE(nextGrid->columnWidth(0), 211);
        QCOMPARE(nextGrid->gridModel()->sortColumn(), 2);
        QCOMPARE(nextGrid->gridModel()->sortOrder(), Qt::DescendingOrder);
        // The settings record is another file and stays as it is.
        QVERIFY(!QFile::exists(m_folder->filePath("Materials.ini")) || QFileInfo(m_folder->filePath("Materials.ini")).size() == 232);
    }
};

QTEST_MAIN(TestFinding)
#include "tst_finding.moc"
