// Ordering and filtering a list: numbers order as numbers and texts as a
// reader expects (case and accents only break ties, Cyrillic after Latin);
// the filter ignores case and accents, Cyrillic included, and looks at every
// shown text; the data set's cursor stays on the same material throughout,
// order and filter survive a reopen, and Ctrl+C copies what is shown.

#include "CatalogFixture.h"
#include "CatalogRows.h"

#include "data/DataSet.h"
#include "data/GridModel.h"
#include "frames/DataGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

namespace {

struct Row {
    int key;
    const char* name;
    const char* price;
};

const Row kRows[] = {
    {1, "screw 4x16", "0.5"}, {2, "Screw 4x25", "0.75"}, {3, "Ёлка", "12"},   {4, "елка green", "100"},
    {5, "Café", "20"},        {6, "cafe", "3"},          {7, "KBE 70", "70"}, {8, "Zebra", "9.5"},
};

} // namespace

class TestGridOrder : public QObject {
    Q_OBJECT

    std::unique_ptr<CatalogFixture> m_catalog;
    std::unique_ptr<CatalogConnection> m_connection;
    std::unique_ptr<DataSet> m_list;
    std::unique_ptr<DataGrid> m_grid;

    GridModel& model() { return *m_grid->gridModel(); }

    // The keys of the rows shown, top to bottom.
    QList<int> shownKeys()
    {
        QList<int> keys;
        const int field = m_list->fieldIndex("ID_MATERIAL");
        for (int row = 0; row < model().rowCount(); ++row)
            keys << int(m_list->integer(model().sourceRow(row), field));
        return keys;
    }

    int currentKey() { return int(m_list->fieldInteger("ID_MATERIAL")); }

private slots:
    void initTestCase()
    {
        m_catalog = std::make_unique<CatalogFixture>(CatalogFixture::Empty);
        QVERIFY2(m_catalog->isValid(), qPrintable(m_catalog->errorString()));
        m_connection = std::make_unique<CatalogConnection>(m_catalog->path());
        for (const Row& row : kRows)
            QVERIFY(m_connection->exec(materialRow(row.key, 17, QString::fromUtf8(row.name), {{"STOIM", row.price}})));
        m_list = std::make_unique<DataSet>("Screws", m_connection->connectionName());
        m_list->setStatement("select ID_MATERIAL, NAME_MAT, STOIM from MATERIAL where ID_KATEGOR=17 order by ID_MATERIAL");
        m_list->setDisplayLabel("NAME_MAT", "Name");
        m_list->setDisplayLabel("STOIM", "Price");
        m_grid = std::make_unique<DataGrid>();
        m_grid->bind(m_list.get(), {"NAME_MAT", "STOIM"});
    }

    void init()
    {
        QVERIFY(m_list->reopen());
        m_grid->resetArrangement();
    }

    void cleanupTestCase()
    {
        m_grid.reset();
        m_list.reset();
        m_connection.reset();
    }

    void order_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("names") << 0 << false << QList<int>{5, 6, 7, 1, 2, 8, 3, 4};
        QTest::newRow("names, again: the other way") << 0 << true << QList<int>{4, 3, 8, 2, 1, 7, 6, 5};
        QTest::newRow("prices as numbers") << 1 << false << QList<int>{1, 2, 6, 8, 3, 5, 7, 4};
        QTest::newRow("prices, most expensive first") << 1 << true << QList<int>{4, 7, 5, 3, 8, 6, 2, 1};
        QTest::newRow("the list's own order") << -1 << false << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    }
    void order()
    {
        QFETCH(int, column);
        QFETCH(bool, descending);
        QFETCH(QList<int>, keys);
        QVERIFY(m_list->locate("ID_MATERIAL", 7));
        m_grid->sortByColumn(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        QCOMPARE(shownKeys(), keys);
        // The cursor stays on the material; the grid shows it where it now is.
        QCOMPARE(currentKey(), 7);
        QCOMPARE(m_grid->currentIndex().row(), int(keys.indexOf(7)));
    }

    // A click on a caption orders by it, a second click the other way round.
    void captionClicks()
    {
        QHeaderView* header = m_grid->horizontalHeader();
        emit header->sectionClicked(1);
        QCOMPARE(shownKeys().first(), 1);
        QVERIFY(header->isSortIndicatorShown());
        emit header->sectionClicked(1);
        QCOMPARE(shownKeys().first(), 4);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        m_grid->resetArrangement();
        QVERIFY(!header->isSortIndicatorShown());
        QCOMPARE(shownKeys().first(), 1);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("case") << "CAFE" << QList<int>{5, 6};
        QTest::newRow("accents") << "café" << QList<int>{5, 6};
        QTest::newRow("Cyrillic case") << "ЕЛКА" << QList<int>{3, 4};
        QTest::newRow("Cyrillic accent") << "ёлка g" << QList<int>{4};
        QTest::newRow("digits in names") << "4x" << QList<int>{1, 2};
        QTest::newRow("number") << "70" << QList<int>{7};
        QTest::newRow("nothing typed") << "" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("no match") << "bolt" << QList<int>{};
    }
    void filter()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        QVERIFY(m_list->locate("ID_MATERIAL", 7));
        m_grid->startFilter();
        m_grid->filterBox()->setText(typed);
        QCOMPARE(shownKeys(), keys);
        // Commands act on a row shown: the cursor moves to the first one, or to none.
        if (keys.contains(7))
            QCOMPARE(currentKey(), 7);
        else
            QCOMPARE(m_list->currentRow() < 0 ? 0 : currentKey(), keys.isEmpty() ? 0 : keys.first());
        QCOMPARE(model().sourceCount(), 8);
    }

    // Typing one letter after another narrows from what is shown.
    void typingNarrows()
    {
        m_grid->startFilter();
        const QStringList steps = {"e", "ew", "ew 4x2", "ew 4x"};
        const QList<QList<int>> expected = {{1, 2, 4, 5, 6, 7, 8}, {1, 2}, {2}, {1, 2}};
        for (int i = 0; i < steps.size(); ++i) {
            m_grid->filterBox()->setText(steps[i]);
            QCOMPARE(shownKeys(), expected[i]);
        }
    }

    // An editor's save reopens the list: order and filter apply to the new rows.
    void reopenKeepsOrderAndFilter()
    {
        m_grid->sortByColumn(1, Qt::DescendingOrder);
        m_grid->startFilter();
        m_grid->filterBox()->setText("e");
        const QList<int> before = shownKeys();
        QVERIFY(m_connection->exec(materialRow(9, 17, "Expensive", {{"STOIM", "500"}})));
        QVERIFY(m_list->reopen());
        QCOMPARE(shownKeys(), QList<int>{9} + before);
        QVERIFY(m_connection->exec("delete from MATERIAL where ID_MATERIAL=9"));
    }

    void escapeClearsTheFilter()
    {
        m_grid->startFilter();
        QLineEdit* box = m_grid->filterBox();
        QVERIFY(box->isVisibleTo(m_grid.get()));
        QTest::keyClicks(box, "zeb");
        QCOMPARE(shownKeys(), QList<int>{8});
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(box->text(), QString());
        QVERIFY(!box->isVisibleTo(m_grid.get()));
        QCOMPARE(shownKeys().size(), 8);
    }

    void copy()
    {
        m_grid->startFilter();
        m_grid->filterBox()->setText("screw");
        QVERIFY(m_list->locate("ID_MATERIAL", 2));
        QCOMPARE(m_grid->copyText(false), QString("Name\tPrice\nScrew 4x25\t%1\n").arg(m_list->displayText(m_list->currentRow(), 2)));
        const QStringList lines = m_grid->copyText(true).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[1].startsWith("screw 4x16\t"));
        // The keys do the same.
        m_grid->setFocus();
        QTest::keyClick(m_grid.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_grid.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), m_grid->copyText(true));
        QTest::keyClick(m_grid.get(), Qt::Key_Down);
        QTest::keyClick(m_grid.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text().count('\n'), 2);
    }
};

QTEST_MAIN(TestGridOrder)
#include "tst_gridorder.moc"
