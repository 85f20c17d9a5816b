// The data module against real Firebird catalogs: lists and their calculated
// fields, master-detail refreshes, the statement runner and its failures,
// durability, transactions, and the loopback server path.

#include "CatalogFixture.h"
#include "CatalogRows.h"

#include "app/ProgramState.h"
#include "data/DataMod.h"
#include "data/GridModel.h"
#include "data/SqlText.h"
#include "i18n/Terms.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

namespace {

// Environment variable that switches main to crashChild; its value is the catalog path the child
// writes to.
const char* kCrashChild = "MATERIALS_CRASH_CHILD";

// Runs the statements on the catalog through a connection of its own, then closes it.
void seed(const QString& path, const QStringList& statements)
{
    // Uses a connection separate from the data module; it closes when it leaves scope at the end
    // of seed, before the caller creates the module.
    CatalogConnection connection(path);
    QVERIFY2(connection.isOpen(), qPrintable(connection.errorString()));
    // Statements run in the order given, and a failed one is reported together with its text.
    for (const QString& statement : statements)
        QVERIFY2(connection.exec(statement), qPrintable(connection.errorString() + "\n" + statement));
}

// The child of the durability test: one change through the data module, then the
// process dies without any shutdown.
int crashChild(const QString& path)
{
    // Exit codes tell the parent how far the child got: 3 if it could not connect, 4 if the write
    // was refused, and 9 only after the write succeeded.
    TDataMod dataMod;
    if (!dataMod.connectTo(path))
        return 3;
    if (!dataMod.ZAPROS_SQL(materialRow(0, 5, "Written before the crash")))
        return 4;
    // std::_Exit ends the process without destructors or atexit handlers, so nothing in TDataMod's
    // shutdown runs after the write; the parent then checks whether the row is still there.
    std::_Exit(9);
}

} // namespace

// Each test builds a fresh catalog and data module through connectTo; init resets the program
// state and cleanup tears both down.
class TestDataMod : public QObject {
    Q_OBJECT

    std::unique_ptr<CatalogFixture> m_catalog;
    // Created only by connectTo; clientSideFailureIsReported and loopbackServerPath use a local
    // TDataMod instead.
    std::unique_ptr<TDataMod> m_dataMod;
    // Every text the data module hands to its error reporter, in order.
    QStringList m_reported;
    // How many times the data module called its after-statement-error callback.
    int m_categoryShownAgain = 0;

    // Order matters here: the fixture is created, seeded through its own connection, and only then
    // is the module built. The reporter and callback are installed before connecting so that
    // anything reported during the connect is captured.
    void connectTo(CatalogFixture::Content content, const QStringList& statements = {})
    {
        m_catalog = std::make_unique<CatalogFixture>(content);
        QVERIFY2(m_catalog->isValid(), qPrintable(m_catalog->errorString()));
        seed(m_catalog->path(), statements);
        m_dataMod = std::make_unique<TDataMod>();
        m_dataMod->setErrorReporter([this](const QString& text) { m_reported << text; });
        m_dataMod->setAfterStatementError([this] { ++m_categoryShownAgain; });
        QVERIFY2(m_dataMod->connectTo(m_catalog->path()), qPrintable(m_dataMod->lastConnectError()));
    }

    // Reads through the data module's own connection, not a separate one.
    QVariant catalogValue(const QString& statement)
    {
        return m_dataMod->singleValue(statement);
    }

private slots:
    void init()
    {
        // Language 1 is the starting language; calculatedFields also checks language 2.
        prog::resetState();
        prog::state().language = 1;
        m_reported.clear();
        m_categoryShownAgain = 0;
    }

    void cleanup()
    {
        // The module, which holds the catalog connection, is destroyed before the catalog fixture.
        m_dataMod.reset();
        m_catalog.reset();
    }

    void everyListShowsTheDemoCatalog_data()
    {
        QTest::addColumn<QString>("list");
        for (const char* list : {"MaterialRama", "MaterialImpost", "MaterialStvorka", "MaterialUsilitel",
                                 "MaterialPLZAP", "MaterialPRZAP", "MaterialPetli", "MaterialZamok", "MaterialSetka",
                                 "MaterialPorog", "Proiz_Otkr", "Console1", "Console2", "Console3",
                                 "MaterialOneGrid", "qrOtliv", "ZATRATI"})
            QTest::newRow(list) << list;
    }
    // Opening a list leaves the first row current.
    void everyListShowsTheDemoCatalog()
    {
        QFETCH(QString, list);
        connectTo(CatalogFixture::Demo);
        DataSet* set = m_dataMod->dataSet(list);
        QVERIFY(set->open());
        QVERIFY(set->recordCount() > 0);
        QCOMPARE(set->currentRow(), 0);
        // CHAR columns arrive trimmed.
        for (int row = 0; row < set->recordCount(); ++row) {
            for (int field = 0; field < set->fieldCount(); ++field)
                QVERIFY(!set->text(row, field).endsWith(' '));
        }
    }

    // The term column picks the expected text: a value of zero or more is an i18n term number, -1
    // means the fixed currency name chosen by code, and -2 means an empty text.
    void calculatedFields_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("term"); // -1: a fixed text, -2: empty

        QTest::newRow("USD") << "MaterialUsilitel" << 4 << "TYPE_VALUTA" << 1 << "name_valuta" << -1;
        QTest::newRow("Euro") << "MaterialUsilitel" << 4 << "TYPE_VALUTA" << 2 << "name_valuta" << -1;
        QTest::newRow("no currency 3") << "MaterialUsilitel" << 4 << "TYPE_VALUTA" << 3 << "name_valuta" << -2;
        QTest::newRow("no currency 0") << "MaterialPetli" << 11 << "TYPE_VALUTA" << 0 << "name_valuta" << -2;
        QTest::newRow("sash inner") << "MaterialStvorka" << 3 << "ID_SHTAPIK" << 1 << "name_type_stv" << 267;
        QTest::newRow("sash outer") << "MaterialStvorka" << 3 << "ID_SHTAPIK" << 2 << "name_type_stv" << 268;
        QTest::newRow("sash other is inner") << "MaterialStvorka" << 3 << "ID_SHTAPIK" << 7 << "name_type_stv" << 267;
        QTest::newRow("drip of square metre") << "qrOtliv" << 27 << "ID_SHURUP" << 5 << "name_tip" << 236;
        QTest::newRow("drip of metre") << "qrOtliv" << 27 << "ID_SHURUP" << 6 << "name_tip" << 237;
        QTest::newRow("drip other") << "qrOtliv" << 27 << "ID_SHURUP" << 4 << "name_tip" << -2;
        QTest::newRow("cost per square metre") << "ZATRATI" << 28 << "ID_PROIZVODIT_OTKR" << 1 << "name_type_zat" << 258;
        QTest::newRow("cost per position") << "ZATRATI" << 28 << "ID_PROIZVODIT_OTKR" << 2 << "name_type_zat" << 259;
        QTest::newRow("cost basis other") << "ZATRATI" << 28 << "ID_PROIZVODIT_OTKR" << 3 << "name_type_zat" << -2;
        QTest::newRow("cost sum") << "ZATRATI" << 28 << "ID_USILITEL" << 1 << "name_type_val" << 179;
        QTest::newRow("cost percent") << "ZATRATI" << 28 << "ID_USILITEL" << 2 << "name_type_val" << 255;
        QTest::newRow("cost kind other") << "ZATRATI" << 28 << "ID_USILITEL" << 0 << "name_type_val" << -2;
    }
    void calculatedFields()
    {
        QFETCH(QString, list);
        QFETCH(int, category);
        QFETCH(QString, column);
        QFETCH(int, code);
        QFETCH(QString, field);
        QFETCH(int, term);
        // Category 0 "(none)" as every reference, so the joined lists show the row.
        QMap<QString, QVariant> columns = {{"ID_USILITEL", "1"}, {"ID_UP_PR", "1"}, {"ID_UP_ST", "1"},
                                          {"ID_SHURUP", "1"}, {"ID_SHTAPIK", "1"}};
        // Of the reference columns, only the one under test takes the code; the rest point at the
        // "(none)" row, key 1.
        columns[column] = QString::number(code);
        // Key 1 is the "(none)" row in category 0, and key 2 is the probe row in the category of
        // the list under test.
        connectTo(CatalogFixture::Empty, {materialRow(1, 0, "(none)"), materialRow(2, category, "Probe", columns)});

        // The expected text is looked up after the language is switched, so i18n::term gives that
        // language's wording, while USD and Euro are the same in both.
        for (int language : {1, 2}) {
            prog::state().language = quint8(language);
            DataSet* set = m_dataMod->dataSet(list);
            // The list is reopened after each language change before the probe row is located by
            // name.
            QVERIFY(set->reopen());
            QVERIFY(set->locate("NAME_MAT", "Probe"));
            // Stays empty for the -2 rows.
            QString expected;
            if (term >= 0)
                expected = i18n::term(term);
            else if (term == -1)
                expected = code == 1 ? "USD" : "Euro";
            QCOMPARE(set->fieldText(field), expected);
        }
    }

    // Opening types 1 and 8 map to terms 80 and 87; types 0 and 9 give an empty text.
    void openingTypeTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("term");
        QTest::newRow("0") << 0 << -1;
        QTest::newRow("1 single left") << 1 << 80;
        QTest::newRow("8 down") << 8 << 87;
        QTest::newRow("9") << 9 << -1;
    }
    void openingTypeTexts()
    {
        QFETCH(int, type);
        QFETCH(int, term);
        // Seeds one producer, one fitting in category 13 made by that producer, and one range row
        // for that fitting whose opening type is the row's value.
        connectTo(CatalogFixture::Empty,
                  {materialRow(1, 0, "(none)"), "insert into PROIZVODIT_OTKR values (1, 'Maker', 'x');",
                   materialRow(2, 13, "Fitting", {{"ID_PROIZVODIT_OTKR", "1"}, {"ID_SHURUP", "1"}}),
                   QString("insert into DIAPAZON_OTKR values (1, 2, 400, 800, 400, 900, %1, 2, 'x');").arg(type)});
        // Only the producers are opened; the fittings and their ranges follow from it, so
        // Diap_otkriv holds the single range row without being opened itself.
        QVERIFY(m_dataMod->Proiz_Otkr->open());
        QCOMPARE(m_dataMod->Diap_otkriv->recordCount(), 1);
        QCOMPARE(m_dataMod->Diap_otkriv->fieldText("name_diap_tip"), term < 0 ? QString() : i18n::term(term));
    }

    void rowWithDanglingReferenceLeavesItsList()
    {
        connectTo(CatalogFixture::Empty,
                  {materialRow(1, 0, "(none)"),
                   materialRow(2, 1, "Frame kept", {{"ID_USILITEL", "1"}, {"ID_UP_PR", "1"}, {"ID_UP_ST", "1"},
                                                    {"ID_SHURUP", "1"}, {"ID_KAPELNIC", "1"}}),
                   materialRow(3, 1, "Frame with lost reinforcement",
                               {{"ID_USILITEL", "999"}, {"ID_UP_PR", "1"}, {"ID_UP_ST", "1"}, {"ID_SHURUP", "1"},
                                {"ID_KAPELNIC", "1"}})});
        // The frame list joins its references, so the row whose reinforcement key 999 does not
        // exist is left out, while the catalog still holds both frames.
        QVERIFY(m_dataMod->MaterialRama->open());
        QCOMPARE(m_dataMod->MaterialRama->recordCount(), 1);
        QCOMPARE(m_dataMod->MaterialRama->fieldText("NAME_MAT"), QString("Frame kept"));
        QCOMPARE(catalogValue("select count(*) from MATERIAL where ID_KATEGOR=1").toInt(), 2);
    }

    void subListsFollowTheirMaster()
    {
        connectTo(CatalogFixture::Demo);
        // Code 2 makes the mullion's first sub-list show attached pieces, category 10.
        prog::state().currentCode = 2;
        DataSet* mullions = m_dataMod->MaterialImpost;
        // Taken before the master opens, to show later that opening the master leaves this list's
        // statement alone.
        const QString before = m_dataMod->Material_Dop3->statement();
        QVERIFY(mullions->open());
        const qint64 first = mullions->fieldInteger("ID_MATERIAL");
        // Compared as exact text, so the double space before "and" in the first list and the
        // single space in the second must both stay.
        QCOMPARE(m_dataMod->Material_Dop1->statement(),
                 QString("select a.name_mat, b.kolvo, b.id_dop_mat from MATERIAL a, DOP_MAT b where "
                         "b.id_mat_dopol=a.id_material  and b.id_material=%1 and a.id_kategor=10 order by a.name_mat;")
                     .arg(first));
        QCOMPARE(m_dataMod->Material_Dop2->statement(),
                 QString("select a.name_mat, b.kolvo, b.id_dop_mat from MATERIAL a, DOP_MAT b where "
                         "b.id_mat_dopol=a.id_material and b.id_material=%1 and a.id_kategor=17 order by a.name_mat;")
                     .arg(first));
        QVERIFY(m_dataMod->Material_Dop1->isOpen());
        // A list the mullion does not use keeps its statement.
        m_dataMod->Material_Dop3->reopen();
        QCOMPARE(m_dataMod->Material_Dop3->statement(), before);

        // Moving the master reopens the sub-lists for the new row, with its rows only.
        QVERIFY(mullions->recordCount() > 1);
        // Changing the master's current row rebuilds each sub-list's statement for the new key and
        // reopens it.
        mullions->setCurrentRow(1);
        const qint64 second = mullions->fieldInteger("ID_MATERIAL");
        QVERIFY(m_dataMod->Material_Dop1->statement().contains(QString("b.id_material=%1 ").arg(second)));
        const int attached = catalogValue(QString("select count(*) from DOP_MAT d join MATERIAL m on m.ID_MATERIAL="
                                                  "d.ID_MAT_DOPOL where d.ID_MATERIAL=%1 and m.ID_KATEGOR=10").arg(second)).toInt();
        // The sub-list holds exactly the attached rows that a direct count of category 10 finds
        // for that master.
        QCOMPARE(m_dataMod->Material_Dop1->recordCount(), attached);

        // An empty master gives key 0: an empty sub-list, never a broken statement.
        mullions->close();
        // A statement that matches nothing makes the master empty.
        mullions->setStatement("select a.id_material from MATERIAL a where a.id_kategor=-1");
        QVERIFY(mullions->open());
        // With no current master row, the key is written as 0, which selects no rows and still
        // gives valid SQL.
        QVERIFY(m_dataMod->Material_Dop1->statement().contains("b.id_material=0 and"));
        QCOMPARE(m_dataMod->Material_Dop1->recordCount(), 0);
        QVERIFY(m_reported.isEmpty());
    }

    // Which master and which kind of attached material each sub-list takes, by the
    // current code; kind 0: the code does not use that list, its statement stays.
    void subListStatementByCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("master");
        QTest::addColumn<int>("listNumber");
        QTest::addColumn<int>("kind");
        QTest::newRow("mullion, pieces") << 2 << "MaterialImpost" << 1 << 10;
        QTest::newRow("mullion's screw list") << 26 << "MaterialImpost" << 2 << 17;
        QTest::newRow("mullion has no third list") << 25 << "MaterialImpost" << 3 << 0;
        QTest::newRow("hinge, screws") << 31 << "MaterialPetli" << 1 << 17;
        QTest::newRow("hinge has no second list") << 11 << "MaterialPetli" << 2 << 0;
        QTest::newRow("lock, pieces") << 27 << "MaterialZamok" << 1 << 10;
        QTest::newRow("lock, screws") << 12 << "MaterialZamok" << 2 << 17;
        QTest::newRow("lock's handle code leaves its third list") << 29 << "MaterialZamok" << 3 << 0;
        QTest::newRow("mesh, pieces") << 15 << "MaterialSetka" << 1 << 10;
        QTest::newRow("mesh, metre") << 33 << "MaterialSetka" << 2 << 7;
        QTest::newRow("mesh, square metre") << 34 << "MaterialSetka" << 3 << 8;
        QTest::newRow("mesh, screws") << 35 << "MaterialSetka" << 4 << 17;
        QTest::newRow("mesh, hinges") << 36 << "MaterialSetka" << 5 << 11;
        QTest::newRow("mesh, handles") << 37 << "MaterialSetka" << 6 << 14;
        QTest::newRow("glass fill, kilograms") << 18 << "MaterialPRZAP" << 1 << 9;
        QTest::newRow("glass fill, pieces") << 18 << "MaterialPRZAP" << 2 << 10;
        QTest::newRow("glass fill's code 38, first list") << 38 << "MaterialPRZAP" << 1 << 9;
        QTest::newRow("glass fill's code 38 leaves the second") << 38 << "MaterialPRZAP" << 2 << 0;
        QTest::newRow("glass fill's code 39, second list") << 39 << "MaterialPRZAP" << 2 << 10;
        QTest::newRow("glass fill's code 39 leaves the first") << 39 << "MaterialPRZAP" << 1 << 0;
        QTest::newRow("threshold, pieces") << 40 << "MaterialPorog" << 1 << 10;
        QTest::newRow("threshold, screws") << 41 << "MaterialPorog" << 2 << 17;
        QTest::newRow("threshold, metre") << 22 << "MaterialPorog" << 3 << 7;
        QTest::newRow("gasket list uses none") << 5 << "MaterialImpost" << 1 << 0;
    }
    void subListStatementByCode()
    {
        QFETCH(int, code);
        QFETCH(QString, master);
        QFETCH(int, listNumber);
        QFETCH(int, kind);
        connectTo(CatalogFixture::Demo);
        DataSet* owner = m_dataMod->dataSet(master);
        QVERIFY(owner->open());
        QVERIFY(owner->recordCount() > 0);
        DataSet* list = m_dataMod->dataSet(QString("Material_Dop%1").arg(listNumber));
        // A statement selecting nothing, put in place before the code is set, so the test can tell
        // whether opening the list rewrote it.
        const QString kept = "select a.name_mat, b.kolvo, b.id_dop_mat from MATERIAL a, DOP_MAT b where b.id_material=-1";
        list->close();
        list->setStatement(kept);
        // The code is set only after the master is opened and the list is closed, so the list's
        // own open() builds its statement from the master's current row.
        prog::state().currentCode = code;
        QVERIFY(list->open());
        if (kind == 0) {
            QCOMPARE(list->statement(), kept);
            return;
        }
        // The first sub-list's statement has two spaces before "and" and the others have one, so
        // the expected text follows that.
        const QString join = listNumber == 1 ? "b.id_mat_dopol=a.id_material  and" : "b.id_mat_dopol=a.id_material and";
        QCOMPARE(list->statement(), QString("select a.name_mat, b.kolvo, b.id_dop_mat from MATERIAL a, DOP_MAT b where %1 "
                                            "b.id_material=%2 and a.id_kategor=%3 order by a.name_mat;")
                                        .arg(join).arg(owner->fieldInteger("ID_MATERIAL")).arg(kind));
        QVERIFY(m_reported.isEmpty());
    }

    void fittingsFollowTheirProducer()
    {
        connectTo(CatalogFixture::Demo);
        // The spy is attached before the producers open, so it counts the single emission that the
        // open makes.
        QSignalSpy producerName(m_dataMod.get(), &TDataMod::producerNameChanged);
        QVERIFY(m_dataMod->Proiz_Otkr->open());
        const qint64 producer = m_dataMod->Proiz_Otkr->fieldInteger("ID_PROIZVODIT_OTKR");
        QCOMPARE(m_dataMod->MaterialFurnitura->statement(),
                 QString("select a.id_material, a.id_proizvodit_otkr, a.name_mat, a.id_shurup, a.kol_shr_pm, a.sebest, "
                         "a.stoim, a.type_valuta, a.id_sovmest,b.name_mat as name_shurup from MATERIAL a, MATERIAL b "
                         "where a.id_proizvodit_otkr=%1 and b.id_material=a.id_shurup and a.ID_KATEGOR=13 order by a.name_mat;")
                     .arg(producer));
        QCOMPARE(producerName.count(), 1);
        // The emitted name is the producer's NAME with its padding trimmed.
        QCOMPARE(producerName.first().first().toString(), m_dataMod->Proiz_Otkr->fieldText("NAME"));
        QVERIFY(!producerName.first().first().toString().endsWith(' '));
        QVERIFY(m_dataMod->MaterialFurnitura->recordCount() > 0);
        const qint64 fitting = m_dataMod->MaterialFurnitura->fieldInteger("ID_MATERIAL");
        // The ranges statement is built from the first fitting's key, so opening the producers
        // reaches down two levels.
        QCOMPARE(m_dataMod->Diap_otkriv->statement(),
                 QString("select id_diapazon_otkr,visota_ot,visota_do,shirina_ot,shirina_do,tip_otkr,kolvo from  "
                         "DIAPAZON_OTKR where id_material=%1 order by visota_ot,visota_do,shirina_ot,shirina_do").arg(fitting));
        QVERIFY(m_dataMod->Diap_otkriv->recordCount() > 0);
    }

    void noProducersClosesTheFittings()
    {
        connectTo(CatalogFixture::Empty);
        // The fittings are opened first so the test can show that an empty producer list closes
        // them; the result of this open is not checked.
        m_dataMod->MaterialFurnitura->open();
        QVERIFY(m_dataMod->Proiz_Otkr->open());
        QCOMPARE(m_dataMod->Proiz_Otkr->recordCount(), 0);
        QVERIFY(!m_dataMod->MaterialFurnitura->isOpen());
    }

    void refusedStatementChangesNothing()
    {
        connectTo(CatalogFixture::Demo);
        const int before = catalogValue("select count(*) from MATERIAL").toInt();
        // Key 1 exists: the primary key refuses the row.
        QVERIFY(!m_dataMod->ZAPROS_SQL(materialRow(1, 5, "Duplicate key")));
        QCOMPARE(m_reported.size(), 1);
        // The report begins with the fixed server-side text and a blank line, and the database's
        // reason follows it.
        QVERIFY(m_reported[0].startsWith("Error on server. Please send  message concerning an error on "
                                         "support@tarvenix.example with detailed descriptions of your actions which "
                                         "have led to an error.\n\n"));
        QVERIFY2(m_reported[0].contains("PRIMARY", Qt::CaseInsensitive), qPrintable(m_reported[0]));
        // One failed statement leads to one call of the after-statement-error callback.
        QCOMPARE(m_categoryShownAgain, 1);
        QCOMPARE(catalogValue("select count(*) from MATERIAL").toInt(), before);

        // One action of several statements: the later failure takes the earlier change back.
        QVERIFY(!m_dataMod->runAll({materialRow(0, 5, "First of two"), materialRow(1, 5, "Second of two")}));
        QCOMPARE(catalogValue("select count(*) from MATERIAL where NAME_MAT='First of two'").toInt(), 0);
        QCOMPARE(m_reported.size(), 2);

        // A value beyond its column (R3 is a SMALLINT) is refused with the database's reason.
        QVERIFY(!m_dataMod->ZAPROS_SQL("update MATERIAL set R3=70000 where ID_MATERIAL=1;"));
        QCOMPARE(m_reported.size(), 3);
        QVERIFY2(m_reported[2].contains("overflow", Qt::CaseInsensitive), qPrintable(m_reported[2]));
    }

    // No connection: the client side fails, with its own fixed text and the reason below it.
    void clientSideFailureIsReported()
    {
        // This module is never connected, so the statement fails on the client side.
        TDataMod dataMod;
        dataMod.setErrorReporter([this](const QString& text) { m_reported << text; });
        dataMod.setAfterStatementError([this] { ++m_categoryShownAgain; });
        QVERIFY(!dataMod.ZAPROS_SQL(materialRow(0, 5, "Nowhere to go")));
        QCOMPARE(m_reported.size(), 1);
        QVERIFY2(m_reported[0].startsWith("Error on client. Please send  message concerning an error on "
                                          "support@tarvenix.example with detailed descriptions of your actions which "
                                          "have led to an error.\n\n"),
                 qPrintable(m_reported[0]));
        // Something follows the blank line, so a reason is always appended to the fixed text.
        QVERIFY(m_reported[0].size() > m_reported[0].indexOf("\n\n") + 2);
        QCOMPARE(m_categoryShownAgain, 1);
    }

    void updateOfAVanishedRowIsAFailure()
    {
        connectTo(CatalogFixture::Demo);
        // An update that matches no row counts as a failure and is reported.
        QVERIFY(!m_dataMod->ZAPROS_SQL("update MATERIAL set NAME_MAT='Gone' where ID_MATERIAL=987654;"));
        QCOMPARE(m_reported.size(), 1);
        QVERIFY(m_reported[0].contains("no longer exists"));
        // An update of an existing row succeeds and adds no report.
        QVERIFY(m_dataMod->ZAPROS_SQL("update MATERIAL set SEBEST=1.5 where ID_MATERIAL=1;"));
        QCOMPARE(m_reported.size(), 1);
    }

    void nameWithQuoteRoundTrips()
    {
        connectTo(CatalogFixture::Empty);
        const QString name = "Profile 70 5'";
        // Before the insert the name is free; key 0 excludes no row.
        QVERIFY(m_dataMod->nameMayBeUsed("MATERIAL", "ID_MATERIAL", "NAME_MAT", name, 0));
        QVERIFY(m_dataMod->ZAPROS_SQL(materialRow(0, 4, name)));
        QVERIFY(m_dataMod->MaterialUsilitel->open());
        // The match is case-insensitive and on a prefix, so "profile 70" finds the stored name.
        QVERIFY(m_dataMod->MaterialUsilitel->locate("NAME_MAT", "profile 70", DataSet::CaseInsensitive | DataSet::PartialKey));
        QCOMPARE(m_dataMod->MaterialUsilitel->fieldText("NAME_MAT"), name);
        const qint64 key = m_dataMod->MaterialUsilitel->fieldInteger("ID_MATERIAL");
        QVERIFY(key > 0); // the database gave the key for the 0 sent
        // After the insert the name is taken when no row is excluded, but it is still allowed when
        // the row's own key is excluded, as for a rename of that row.
        QVERIFY(!m_dataMod->nameMayBeUsed("MATERIAL", "ID_MATERIAL", "NAME_MAT", name, 0));
        QVERIFY(m_dataMod->nameMayBeUsed("MATERIAL", "ID_MATERIAL", "NAME_MAT", name, key));

        // A change travels inside a block that counts the rows it changed: what looks like
        // the block's own words inside a text stays text, and every letter stays as typed.
        const QString renamed = "Seal 'A'; ROWS_CHANGED = 0; suspend; end -- /* x */ Уплотнитель ё";
        const QString where = " where ID_MATERIAL=" + QString::number(key);
        // sql::literal quotes the text; the read-back below proves that none of it was taken as
        // SQL.
        QVERIFY(m_dataMod->ZAPROS_SQL("update MATERIAL set NAME_MAT=" + sql::literal(renamed) + where));
        QCOMPARE(catalogValue("select NAME_MAT from MATERIAL" + where).toString(), renamed);
        QVERIFY(m_reported.isEmpty());
    }

    void gridShowsLabelsAndFollowsReopen()
    {
        connectTo(CatalogFixture::Demo);
        DataSet* set = m_dataMod->MaterialUsilitel;
        // The model shows four columns of the set, the last one a calculated field.
        GridModel model(set, {"NAME_MAT", "PPU", "SEBEST", "name_valuta"});
        // The label is set after the model is built and before the set opens, so the header reads
        // it from the set each time.
        set->setDisplayLabel("NAME_MAT", "Reinforcement");
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Reinforcement"));
        // A closed set gives the model no rows.
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(set->open());
        QCOMPARE(model.rowCount(), set->recordCount());
        QVERIFY(set->locate("NAME_MAT", "reinforcement 70 z", DataSet::CaseInsensitive | DataSet::PartialKey));
        const int row = set->currentRow();
        QCOMPARE(model.data(model.index(row, 0)).toString(), QString("Reinforcement 70 Z 1.5 mm"));
        // Numbers are shown with the column's scale: one digit for NUMERIC(18,1), three for
        // NUMERIC(18,3).
        QCOMPARE(model.data(model.index(row, 1)).toString(), QString("3.0"));   // NUMERIC(18,1)
        QCOMPARE(model.data(model.index(row, 2)).toString(), QString("2.150")); // NUMERIC(18,3)
        QCOMPARE(model.data(model.index(row, 3)).toString(), QString("USD"));
        // A locate that fails leaves the current row where it was.
        QVERIFY(!set->locate("NAME_MAT", "nothing like it", DataSet::CaseInsensitive | DataSet::PartialKey));
        QCOMPARE(set->currentRow(), row);
        set->close();
        // Closing the set empties the model again.
        QCOMPARE(model.rowCount(), 0);
    }

    void numbersReadAsStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("value");
        // Each text becomes both the stored value and the expected double.
        for (const char* text : {"6.85", "0.1", "1234.567", "-2.675", "0.001", "99999.999"})
            QTest::newRow(text) << QString(text) << QString(text).toDouble();
    }
    void numbersReadAsStored()
    {
        // Written back unchanged, a price must not grow digits it never had.
        QFETCH(QString, stored);
        QFETCH(double, value);
        connectTo(CatalogFixture::Empty, {materialRow(1, 4, "Probe", {{"SEBEST", stored}, {"PPU", "2.5"}})});
        QVERIFY(m_dataMod->MaterialUsilitel->open());
        const DataSet* set = m_dataMod->MaterialUsilitel;
        const double read = set->numeric(0, set->fieldIndex("SEBEST"));
        // The value read must equal the double parsed from the same text.
        QCOMPARE(read, value);
        // sql::decimal must give back the stored text exactly; -2.675, for instance, has no exact
        // binary form, so printing the double's full expansion would add digits.
        QCOMPARE(sql::decimal(read), stored);
    }

    void noWritingTransactionStaysOpenAfterLists()
    {
        connectTo(CatalogFixture::Demo);
        // Code 15 gives the mesh list its sub-list, so MaterialSetka opens with the others.
        prog::state().currentCode = 15;
        // Every list that has a statement is opened, so any transaction a list leaves behind shows
        // up in the count.
        for (DataSet* set : m_dataMod->dataSets()) {
            if (!set->statement().isEmpty())
                set->open();
        }
        QVERIFY(m_dataMod->MaterialSetka->isOpen());
        // A write that changes no value, so the test looks only at what the write's transaction
        // leaves behind.
        QVERIFY(m_dataMod->ZAPROS_SQL("update MATERIAL set SEBEST=SEBEST where ID_MATERIAL=1;"));
        // Only the kept read-only read-committed one, which the count itself is read in
        // (it holds back no garbage collection: tst_readsession).
        QCOMPARE(catalogValue("select count(*) from MON$TRANSACTIONS where MON$ATTACHMENT_ID=CURRENT_CONNECTION "
                              "and not (MON$READ_ONLY=1 and MON$ISOLATION_MODE=2)").toInt(), 0);
    }

    void changeSurvivesAnAbruptEnd()
    {
        CatalogFixture catalog(CatalogFixture::Empty);
        QVERIFY2(catalog.isValid(), qPrintable(catalog.errorString()));
        // The child is this test binary itself, started with kCrashChild set; main then runs
        // crashChild instead of the tests.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kCrashChild, catalog.path());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        // 9 proves the child wrote its row and then ended abruptly.
        QCOMPARE(child.exitCode(), 9);
        // A fresh connection after the child is gone still sees the row.
        CatalogConnection connection(catalog.path());
        QCOMPARE(connection.value("select count(*) from MATERIAL where NAME_MAT='Written before the crash'").toInt(), 1);
    }

    void loopbackServerPath()
    {
        LoopbackServer server;
        // LoopbackServer runs a real server process; the demo catalog is copied into its folder
        // and opened by network name, not by file path.
        QVERIFY2(server.isRunning(), qPrintable("the Firebird server could not start: " + server.errorString()));
        CatalogFixture catalog(CatalogFixture::Demo);
        QVERIFY2(catalog.isValid(), qPrintable(catalog.errorString()));
        const QString served = server.folder() + "/TARVENIXBR.FDB";
        QVERIFY(QFile::copy(catalog.path(), served));

        TDataMod dataMod;
        QStringList reported;
        dataMod.setErrorReporter([&reported](const QString& text) { reported << text; });
        QVERIFY2(dataMod.connectTo(server.databaseName(served)), qPrintable(dataMod.lastConnectError()));
        QVERIFY(dataMod.MaterialRama->open());
        QVERIFY(dataMod.MaterialRama->recordCount() > 0);
        QVERIFY(dataMod.ZAPROS_SQL(materialRow(0, 5, "Through the server")));
        QCOMPARE(dataMod.singleValue("select count(*) from MATERIAL where NAME_MAT='Through the server'").toInt(), 1);
        QVERIFY(reported.isEmpty());

        // A wrong password is refused by the server, never silently taken.
        qputenv("ISC_PASSWORD", "not-the-password");
        TDataMod stranger;
        QVERIFY(!stranger.connectTo(server.databaseName(served)));
        QVERIFY(!stranger.lastConnectError().isEmpty());
        qunsetenv("ISC_PASSWORD");
    }
};

int main(int argc, char** argv)
{
    // The embedded engine is prepared before either path, so the crash child and the tests both
    // use it.
    CatalogFixture::prepareEmbeddedEngine();
    // The crash child needs no GUI, so it gets a QCoreApplication and returns its exit code
    // without running any tests.
    if (qEnvironmentVariableIsSet(kCrashChild)) {
        QCoreApplication app(argc, argv);
        return crashChild(qEnvironmentVariable(kCrashChild));
    }
    // The platform is chosen when QApplication is constructed, so offscreen must be set first to
    // let the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestDataMod test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datamod.moc"
