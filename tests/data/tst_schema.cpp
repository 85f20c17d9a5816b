// The catalog database itself: the tables the program's inserts rely on, the keys it leaves to
// the database, the demo catalog behind every list, and how names compare and sort.

#include "CatalogFixture.h"
#include "data/DataMod.h"
#include "data/NumberColumns.h"

#include <QSet>
#include <QTest>

#include <memory>

namespace {

// Column names with their types, as the program's inserts list them.
QStringList columnsOf(CatalogConnection& db, const QString& table)
{
    // Reads a table's fields from the system tables in field-position order. That makes the
    // comparison check the order of the columns as well as their names and types.
    QStringList columns;
    const auto rows = db.rows(QStringLiteral(
        "select trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, f.RDB$FIELD_SCALE, f.RDB$FIELD_PRECISION, "
        "f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
        "where rf.RDB$RELATION_NAME = '%1' order by rf.RDB$FIELD_POSITION").arg(table));
    for (const QVariantList& row : rows) {
        const int type = row[1].toInt();
        // The system table stores the scale as a negative number, so it is negated. A stored -3
        // becomes 3.
        const int scale = -row[2].toInt();
        QString typeName;
        switch (type) {
        case 7: typeName = QStringLiteral("SMALLINT"); break;
        case 8: typeName = QStringLiteral("INTEGER"); break;
        case 14: typeName = QStringLiteral("CHAR(%1)").arg(row[4].toInt()); break;
        case 37: typeName = QStringLiteral("VARCHAR(%1)").arg(row[4].toInt()); break;
        // Code 16 with scale 0 is written BIGINT. With a scale, precision 18 and stored scale -3
        // give "NUMERIC(18,3)".
        case 16: typeName = scale ? QStringLiteral("NUMERIC(%1,%2)").arg(row[3].toInt()).arg(scale)
                                  : QStringLiteral("BIGINT"); break;
        // Any code not handled above appears as "type N", so a mismatch shows the raw code.
        default: typeName = QStringLiteral("type %1").arg(type);
        }
        // Entries take the form "NAME TYPE". The SQL trim removes the padding of the system-table
        // field name.
        columns << row[0].toString() + QLatin1Char(' ') + typeName;
    }
    return columns;
}

// An additional-material list of one kind; %1 stands for the owner's key.
QString dopList(int kind)
{
    // The kind is added at the end and %1 is left for the owner's key. dopList(10) ends in
    // "a.id_kategor=10 order by a.name_mat;".
    return QStringLiteral("select a.name_mat, b.kolvo, b.id_dop_mat from MATERIAL a, DOP_MAT b where "
                          "b.id_mat_dopol=a.id_material and b.id_material=%1 and a.id_kategor=")
        + QString::number(kind) + QStringLiteral(" order by a.name_mat;");
}

} // namespace

class TestSchema : public QObject {
    Q_OBJECT
private slots:
    // Each row lists the columns a table must have, in position order, in the form columnsOf
    // produces.
    void columns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("MATERIAL") << "MATERIAL" << QStringList{
            "ID_MATERIAL INTEGER", "ID_KATEGOR INTEGER", "ID_PROIZVODIT_OTKR INTEGER", "ID_USILITEL INTEGER",
            "ID_UP_PR INTEGER", "ID_UP_ST INTEGER", "ID_SHURUP INTEGER", "ID_KAPELNIC INTEGER",
            "ID_SHTAPIK INTEGER", "ID_UPLOTNENIE INTEGER", "NAME_MAT CHAR(70)", "R3 SMALLINT", "R4 SMALLINT",
            "R5 SMALLINT", "KOL_SHR_PM INTEGER", "PS NUMERIC(18,1)", "PP NUMERIC(18,1)", "PPU NUMERIC(18,1)",
            "VYVIS NUMERIC(18,1)", "VYVIS_POROG NUMERIC(18,1)", "SEBEST NUMERIC(18,3)", "STOIM NUMERIC(18,3)",
            "TYPE_VALUTA SMALLINT", "ID_PROG VARCHAR(30)", "ID_SOVMEST INTEGER"};
        QTest::newRow("DOP_MAT") << "DOP_MAT" << QStringList{
            "ID_DOP_MAT INTEGER", "ID_MATERIAL INTEGER", "ID_MAT_DOPOL INTEGER", "KOLVO NUMERIC(18,3)",
            "ID_PROG VARCHAR(30)"};
        QTest::newRow("DIAPAZON_OTKR") << "DIAPAZON_OTKR" << QStringList{
            "ID_DIAPAZON_OTKR INTEGER", "ID_MATERIAL INTEGER", "VISOTA_OT SMALLINT", "VISOTA_DO SMALLINT",
            "SHIRINA_OT SMALLINT", "SHIRINA_DO SMALLINT", "TIP_OTKR SMALLINT", "KOLVO INTEGER", "ID_PROG VARCHAR(30)"};
        QTest::newRow("PROIZVODIT_OTKR") << "PROIZVODIT_OTKR" << QStringList{
            "ID_PROIZVODIT_OTKR INTEGER", "NAME CHAR(70)", "ID_PROG VARCHAR(30)"};
        QTest::newRow("CONSOLE") << "CONSOLE" << QStringList{
            "ID_CONSOLE INTEGER", "ID_MATERIAL INTEGER", "KOLVO NUMERIC(18,3)", "DOPUSK SMALLINT"};
    }
    void columns()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        // Each data row gets its own fresh catalog.
        CatalogFixture catalog;
        QVERIFY2(catalog.isValid(), qPrintable(catalog.errorString()));
        CatalogConnection db(catalog.path());
        QVERIFY2(db.isOpen(), qPrintable(db.errorString()));
        const QStringList inCatalog = columnsOf(db, table);
        QCOMPARE(inCatalog, columns);

        // The program's table of number columns, which limits what the editors
        // accept, knows every number column with the catalog's own type.
        QStringList known;
        for (const QString& column : inCatalog) {
            // The text before the first space is the column name.
            const QString name = column.section(' ', 0, 0);
            // Columns the program's table does not know fall to the else branch, where they must
            // be text columns.
            if (const auto number = catalog::numberColumn(table, name)) {
                using Type = catalog::NumberColumn::Type;
                known << name + ' '
                        + (number->type == Type::SmallInt  ? QStringLiteral("SMALLINT")
                           : number->type == Type::Integer ? QStringLiteral("INTEGER")
                                                           : QString("NUMERIC(%1,%2)").arg(number->precision).arg(number->scale));
            } else {
                known << column; // texts: not a number column
                // "CHAR(" matches both CHAR(n) and VARCHAR(n).
                QVERIFY2(column.contains("CHAR("), qPrintable(column));
            }
        }
        // Passes only if every number column's type in the program's table matches the catalog's
        // type text exactly.
        QCOMPARE(known, inCatalog);
    }

    void emptyCatalogHasTheConsolePositions()
    {
        CatalogFixture catalog;
        QVERIFY2(catalog.isValid(), qPrintable(catalog.errorString()));
        CatalogConnection db(catalog.path());
        // Sorting in the inner select fixes the order that list() joins, so three rows give
        // exactly "1,2,3".
        QCOMPARE(db.value(QStringLiteral("select list(ID_CONSOLE) from (select ID_CONSOLE from CONSOLE order by 1)")).toString(),
                 QStringLiteral("1,2,3"));
        // The empty catalog has no materials, yet it already holds the three CONSOLE rows.
        QCOMPARE(db.value(QStringLiteral("select count(*) from MATERIAL")).toInt(), 0);
    }

    // Every insert of the program sends key 0; the database must give each row a fresh key,
    // also after a row that came with a key of its own.
    void keys_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("insert");
        const QString prog = QStringLiteral("'t7mq2xkd9bwr4hzn6pfa3jyc8slg1e'");
        // The inserts are positional, so there is one value per column in columns_data. MATERIAL
        // has 25 values for 25 columns.
        QTest::newRow("MATERIAL") << "MATERIAL" << "ID_MATERIAL"
            << "insert into MATERIAL values (%1,5,0,0,0,0,0,0,0,0,'Gasket',0,0,0,0,0,0,0,0,0,1.5,2.25,1," + prog + ",0);";
        QTest::newRow("DOP_MAT") << "DOP_MAT" << "ID_DOP_MAT"
            << "insert into DOP_MAT values(%1,7,8,2.5," + prog + ");";
        QTest::newRow("DIAPAZON_OTKR") << "DIAPAZON_OTKR" << "ID_DIAPAZON_OTKR"
            << "insert into DIAPAZON_OTKR values (%1,9,400,800,300,600,1,1," + prog + ");";
        QTest::newRow("PROIZVODIT_OTKR") << "PROIZVODIT_OTKR" << "ID_PROIZVODIT_OTKR"
            << "insert into PROIZVODIT_OTKR values (%1,'Producer'," + prog + ");";
    }
    void keys()
    {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QString, insert);
        CatalogFixture catalog;
        QVERIFY2(catalog.isValid(), qPrintable(catalog.errorString()));
        CatalogConnection db(catalog.path());
        QVERIFY2(db.isOpen(), qPrintable(db.errorString()));
        // Sends key 0, null, 0, 500, 0. Sorted, 500 must be fourth: three generated keys fall
        // below it and the last 0 gets one above it.
        for (const char* sent : {"0", "null", "0", "500", "0"})
            QVERIFY2(db.exec(insert.arg(QLatin1String(sent))), qPrintable(db.errorString()));

        const auto rows = db.rows(QStringLiteral("select %1 from %2 order by 1").arg(key, table));
        QList<int> keys;
        for (const QVariantList& row : rows)
            keys << row[0].toInt();
        QCOMPARE(keys.size(), 5);
        QVERIFY2(keys[0] > 0, "key 0 and null become real keys");
        // Turning the keys into a set drops any duplicate, so a size of 5 means no key was given
        // twice.
        QCOMPARE(QSet<int>(keys.begin(), keys.end()).size(), 5);
        QCOMPARE(keys[3], 500);
        QVERIFY2(keys[4] > 500, "a key sent by the inserter does not come round again");
    }

    // Each list, stored or rebuilt at run time, shows rows with the demo catalog: the lists join
    // every reference, so one missing referenced material would empty them. A statement with %1
    // is rebuilt for the first row of its master list, as the program does when a list opens.
    void demoLists_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("master");

        // Only the statements and object names of its data sets are read here.
        TDataMod dataMod;
        for (DataSet* set : dataMod.dataSets()) {
            const QString statement = set->statement();
            // Lists that the program always rebuilds for their master before it opens them.
            if (statement.isEmpty() || set->objectName().startsWith(QLatin1String("Material_Dop"))
                || set->objectName() == QLatin1String("Diap_otkriv"))
                continue;
            // An empty master means the statement runs as it stands.
            QTest::newRow(qPrintable(set->objectName())) << statement << QString();
        }

        for (int code : {5, 6, 7, 8, 9, 10, 14, 16, 17, 26, 27})
            QTest::newRow(qPrintable(QStringLiteral("MaterialOneGrid %1").arg(code)))
                << QStringLiteral("select * from MATERIAL where id_kategor=%1 order by name_mat;").arg(code) << QString();
        for (int kind : {4, 5, 6, 7, 10, 16, 17})
            QTest::newRow(qPrintable(QStringLiteral("List_Mat %1").arg(kind)))
                << QStringLiteral("select id_material, name_mat from MATERIAL where id_kategor=%1 or id_kategor=0 order by name_mat;").arg(kind)
                << QString();

        // %1 is the producer. Because of the join of b on id_shurup, a fitting whose screw
        // material is missing gives no row.
        const QString fittings = QStringLiteral(
            "select a.id_material, a.id_proizvodit_otkr, a.name_mat, a.id_shurup, a.kol_shr_pm, a.sebest, a.stoim, "
            "a.type_valuta, a.id_sovmest,b.name_mat as name_shurup from MATERIAL a, MATERIAL b where "
            "a.id_proizvodit_otkr=%1 and b.id_material=a.id_shurup and a.ID_KATEGOR=13 order by a.name_mat;");
        for (int producer : {1, 2})
            QTest::newRow(qPrintable(QStringLiteral("MaterialFurnitura of producer %1").arg(producer)))
                << fittings.arg(producer) << QString();
        // The master here is the fitting list of the first producer by name. Its first row
        // supplies the key that fills %1 in the range list.
        QTest::newRow("Diap_otkriv of the first fitting")
            << QStringLiteral("select id_diapazon_otkr,visota_ot,visota_do,shirina_ot,shirina_do,tip_otkr,kolvo from  "
                              "DIAPAZON_OTKR where id_material=%1 order by visota_ot,visota_do,shirina_ot,shirina_do")
            << fittings.arg(QStringLiteral("(select first 1 ID_PROIZVODIT_OTKR from PROIZVODIT_OTKR order by name)"));

        // Master lists and the kinds of their additional-material lists.
        const QList<QPair<QString, QList<int>>> masters = {
            {"MaterialImpost", {10, 17}}, {"MaterialPetli", {17}}, {"MaterialZamok", {10, 17}},
            {"MaterialSetka", {10, 7, 8, 17, 11, 14}}, {"MaterialPRZAP", {9, 10}}, {"MaterialPorog", {10, 17, 7}}};
        // The rows are named Material_Dop1 to Material_DopN in the order of each master's kinds.
        // The master statement is the one stored in the data module under that name.
        for (const auto& [master, kinds] : masters) {
            for (int i = 0; i < kinds.size(); ++i)
                QTest::newRow(qPrintable(QStringLiteral("Material_Dop%1 of %2").arg(i + 1).arg(master)))
                    << dopList(kinds[i]) << dataMod.dataSet(master)->statement();
        }
    }
    void demoLists()
    {
        QFETCH(QString, statement);
        QFETCH(QString, master);
        // The lists only read, so all rows share one demo catalog and connection.
        if (!m_demo) {
            m_demo = std::make_unique<CatalogFixture>(CatalogFixture::Demo);
            if (m_demo->isValid())
                m_demoDb = std::make_unique<CatalogConnection>(m_demo->path());
        }
        QVERIFY2(m_demoDb, qPrintable(m_demo->errorString()));
        CatalogConnection& db = *m_demoDb;
        QVERIFY2(db.isOpen(), qPrintable(db.errorString()));
        if (!master.isEmpty()) {
            // An empty or failing master query gives an invalid value, and then there is no key to
            // build the list with.
            const QVariant first = db.value(master);
            QVERIFY2(first.isValid(), qPrintable("master list without rows: " + db.errorString()));
            // QFETCH makes statement a local copy, so rebuilding it affects only this row.
            statement = statement.arg(first.toInt());
        }
        const auto rows = db.rows(statement);
        QVERIFY2(!rows.isEmpty(), qPrintable(statement + "\n" + db.errorString()));
    }
    void cleanupTestCase()
    {
        // The connection is released before the catalog it uses.
        m_demoDb.reset();
        m_demo.reset();
    }

    // Names sort as a person expects: case and accents only break ties, Latin before Cyrillic.
    void namesSortAlphabetically()
    {
        CatalogFixture catalog;
        QVERIFY2(catalog.isValid(), qPrintable(catalog.errorString()));
        CatalogConnection db(catalog.path());
        // This is the expected order. The names are inserted in a scrambled order, so only the
        // order by can produce it.
        const QStringList sorted = {"(none)", QString::fromUtf8("Äpfel 2"), "apple", "Apple", "banana",
                                    QString::fromUtf8("Éclair"), "Profile 60", "profile 70", "Profile 70 5'", "Zebra",
                                    QString::fromUtf8("Ель"), QString::fromUtf8("ель белая"), QString::fromUtf8("Ёрш"),
                                    QString::fromUtf8("яблоко")};
        // Each of the 14 indexes appears once, so every name is inserted exactly once.
        for (int i : {6, 0, 13, 3, 9, 1, 11, 4, 7, 2, 12, 5, 10, 8})
            QVERIFY2(db.exec(QStringLiteral("insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT) values (0, 5, '%1')")
                                 .arg(QString(sorted[i]).replace(QLatin1Char('\''), QLatin1String("''")))),
                     qPrintable(db.errorString()));
        QStringList listed;
        for (const QVariantList& row : db.rows(QStringLiteral(
                 "select id_material, name_mat, sebest, stoim, type_valuta, ID_SOVMEST from MATERIAL where id_kategor=5 order by name_mat;")))
            listed << row[1].toString().trimmed();
        QCOMPARE(listed, sorted);
    }

    // The name check finds a name by the database's equality: exactly, quotes and all, and
    // never a name that differs only in case.
    void nameCheck_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        QTest::newRow("quote") << "Profile 70 5'" << "Profile 70 5'" << true;
        QTest::newRow("quotes only") << "''" << "''" << true;
        QTest::newRow("cyrillic") << QString::fromUtf8("Профиль 'Ель' 70") << QString::fromUtf8("Профиль 'Ель' 70") << true;
        // Fills NAME_MAT's full length of 70 characters with Cyrillic letters.
        QTest::newRow("70 cyrillic letters") << QString(70, QChar(0x0416)) << QString(70, QChar(0x0416)) << true;
        QTest::newRow("other case") << "Screw 4x16" << "screw 4x16" << false;
        QTest::newRow("other accent") << "Cafe" << QString::fromUtf8("Café") << false;
    }
    void nameCheck()
    {
        QFETCH(QString, stored);
        QFETCH(QString, asked);
        QFETCH(bool, found);
        // The text is taken by value, so replace changes only the copy.
        auto literal = [](QString text) { return "'" + text.replace(QLatin1Char('\''), QLatin1String("''")) + "'"; };
        CatalogFixture catalog;
        QVERIFY2(catalog.isValid(), qPrintable(catalog.errorString()));
        CatalogConnection db(catalog.path());
        // A positional insert with key 0, filled in the same way as the MATERIAL row in keys_data.
        QVERIFY2(db.exec("insert into MATERIAL values (0,17,0,0,0,0,0,0,0,0," + literal(stored)
                         + ",0,0,0,0,0,0,0,0,0,0.01,0.02,1,'t7mq2xkd9bwr4hzn6pfa3jyc8slg1e',0);"),
                 qPrintable(db.errorString()));
        // No matching row gives an invalid value, which stands for "not found".
        const QVariant key = db.value("select ID_MATERIAL as UNIK_ID from MATERIAL where NAME_MAT=" + literal(asked)
                                      + " order by ID_MATERIAL;");
        QCOMPARE(key.isValid(), found);
        if (found)
            QCOMPARE(db.value("select NAME_MAT from MATERIAL where ID_MATERIAL=" + key.toString()).toString().trimmed(), stored);
    }

    // Additional materials belong to their owner: they go with it, and stay where the deleted
    // material was only attached elsewhere (the delete dialog refuses those cases anyway).
    void deletingAMaterialRemovesItsAdditionalMaterials()
    {
        CatalogFixture catalog(CatalogFixture::Demo);
        QVERIFY2(catalog.isValid(), qPrintable(catalog.errorString()));
        CatalogConnection db(catalog.path());
        // The owner is picked among category 2 materials that have rows in DOP_MAT. An empty
        // result fails the next check.
        const QString owner = db.value(QStringLiteral(
            "select first 1 ID_MATERIAL from DOP_MAT where ID_MATERIAL in (select ID_MATERIAL from MATERIAL where ID_KATEGOR=2)")).toString();
        QVERIFY(!owner.isEmpty());
        const int before = db.value(QStringLiteral("select count(*) from DOP_MAT")).toInt();
        const int owned = db.value("select count(*) from DOP_MAT where ID_MATERIAL=" + owner).toInt();
        QVERIFY(owned > 0);
        // Only the MATERIAL row is deleted; removing its DOP_MAT rows is left to the database.
        QVERIFY2(db.exec("DELETE FROM MATERIAL WHERE ID_MATERIAL=" + owner + ";"), qPrintable(db.errorString()));
        QCOMPARE(db.value("select count(*) from DOP_MAT where ID_MATERIAL=" + owner).toInt(), 0);
        // Only the owner's rows may go: the total drops by exactly owned.
        QCOMPARE(db.value(QStringLiteral("select count(*) from DOP_MAT")).toInt(), before - owned);
    }

    // The same catalog through a Firebird server on the loopback address, as a workstation sees it.
    void demoCatalogThroughLoopbackServer()
    {
        CatalogFixture catalog(CatalogFixture::Demo);
        QVERIFY2(catalog.isValid(), qPrintable(catalog.errorString()));
        LoopbackServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.errorString()));
        // The connection goes through the server, not to the catalog file directly.
        CatalogConnection db(server.databaseName(catalog.path()));
        QVERIFY2(db.isOpen(), qPrintable(db.errorString()));
        // The current attachment reports TCPv4 only when it came in over the network.
        QCOMPARE(db.value(QStringLiteral("select mon$remote_protocol from mon$attachments where mon$attachment_id = current_connection"))
                     .toString().trimmed(), QStringLiteral("TCPv4"));
        QCOMPARE(db.value(QStringLiteral("select NAME_MAT from MATERIAL where ID_MATERIAL=13")).toString().trimmed(),
                 QString::fromUtf8("Усилитель 60 П 1,5 мм"));
        // The new connection below reads 7 only if this update was committed by the time of close.
        QVERIFY(db.exec(QStringLiteral("update CONSOLE set DOPUSK=7 where ID_CONSOLE=2;")));
        db.close();

        CatalogConnection again(server.databaseName(catalog.path()));
        QCOMPARE(again.value(QStringLiteral("select DOPUSK from CONSOLE where ID_CONSOLE=2")).toInt(), 7);
    }

private:
    // Created on the first demoLists row and shared by the rest, then released in cleanupTestCase.
    std::unique_ptr<CatalogFixture> m_demo;
    std::unique_ptr<CatalogConnection> m_demoDb;
};

QTEST_MAIN(TestSchema)
#include "tst_schema.moc"
