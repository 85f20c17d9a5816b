// Reading lists through the kept read session: the lists hold what Qt's driver
// reads of the same statements; the kept read transaction holds back no garbage
// collection and shows other workstations' changes at the next read; a
// reconnect leaves no attachment behind; a held arrow key reads the sub-lists
// once, for the row where it stops.

#include "CatalogFixture.h"
#include "CatalogRows.h"

#include "app/ProgramState.h"
#include "data/DataMod.h"
#include "data/ReadSession.h"
#include "frames/DataGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <cmath>

// Each test builds its own demo catalog and data module through connectDemo, and cleanup drops
// both, so no connection, kept read session or data set state carries over from one test to the
// next.
class TestReadSession : public QObject {
    Q_OBJECT

    std::unique_ptr<CatalogFixture> m_catalog;
    // Reset in cleanup before m_catalog, so the module's connection ends before the catalog
    // fixture it points at goes away.
    std::unique_ptr<TDataMod> m_dataMod;

    // A QVERIFY that fails here returns only from this helper, but QTest has already marked the
    // calling test as failed.
    void connectDemo()
    {
        m_catalog = std::make_unique<CatalogFixture>(CatalogFixture::Demo);
        QVERIFY2(m_catalog->isValid(), qPrintable(m_catalog->errorString()));
        m_dataMod = std::make_unique<TDataMod>();
        QVERIFY2(m_dataMod->connectTo(m_catalog->path()), qPrintable(m_dataMod->lastConnectError()));
    }

    // The text a list showed when Qt's driver read it: CHAR padding trimmed, a
    // NUMERIC with the places of its column.
    static QString driverText(const QVariant& value, const QSqlField& column)
    {
        // A NULL gives an empty text, so the list's text for a NULL field must be empty as well
        // for the comparison to pass.
        if (value.isNull())
            return {};
        switch (column.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::Short:
            return QString::number(value.toInt());
        // The driver reads scaled NUMERICs as Double or LongLong, so the value is rounded to the
        // column's places, e.g. 1.5 with precision 2 becomes round(150)/100 and prints as "1.50";
        // QLocale::c() keeps '.' as the decimal point whatever the system locale is.
        case QMetaType::Double:
        case QMetaType::LongLong: {
            const double power = std::pow(10.0, column.precision());
            return QLocale::c().toString(std::round(value.toDouble() * power) / power, 'f', column.precision());
        }
        default: {
            // Only trailing blanks are dropped, e.g. "ABC  " becomes "ABC"; leading blanks stay.
            QString text = value.toString();
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            return text;
        }
        }
    }

    // Counts the changed signals that arrive while the set is open during action; a signal from a
    // closed set adds 0. The lambda captures locals by reference, so the context object, destroyed
    // on return, disconnects it before they go out of scope.
    int openedNow(DataSet* set, const std::function<void()>& action)
    {
        int opens = 0;
        QObject context;
        connect(set, &DataSet::changed, &context, [&] { opens += set->isOpen(); });
        action();
        return opens;
    }

private slots:
    void init()
    {
        // Program state is reset before each test, and the language is set before any data module
        // is created.
        prog::resetState();
        prog::state().language = 1;
    }

    void cleanup()
    {
        // The module goes first, so its connection closes while the catalog still exists.
        m_dataMod.reset();
        m_catalog.reset();
    }

    void listsHoldWhatTheDriverReads_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("code");       // current code while the masters open
        QTest::addColumn<QString>("master"); // opened first and moved to its second row
        // These lists are read at code 0 with no master moved.
        for (const char* list : {"MaterialRama", "MaterialImpost", "MaterialStvorka", "MaterialUsilitel",
                                 "MaterialPLZAP", "MaterialPRZAP", "MaterialPetli", "MaterialZamok", "MaterialSetka",
                                 "MaterialPorog", "Proiz_Otkr", "Console1", "MaterialOneGrid", "qrOtliv", "ZATRATI",
                                 "List_Mat"})
            QTest::newRow(list) << list << 0 << QString();
        // Each Material_Dop list is read under the mesh list at code 15, with the mesh cursor on
        // its second row.
        for (int n = 1; n <= 6; ++n)
            QTest::addRow("Material_Dop%d of a mesh", n) << QString("Material_Dop%1").arg(n) << 15 << "MaterialSetka";
        QTest::newRow("Material_Dop2 of a mullion") << "Material_Dop2" << 2 << "MaterialImpost";
        QTest::newRow("fittings of a producer") << "MaterialFurnitura" << 13 << "Proiz_Otkr";
        QTest::newRow("opening ranges of a fitting") << "Diap_otkriv" << 13 << "MaterialFurnitura";
        // A name that is not a data set's is taken as a statement and run through the Delete data
        // set.
        QTest::newRow("every column of a category") << "select * from MATERIAL where id_kategor=15 order by name_mat;"
                                                     << 0 << QString();
        QTest::newRow("no rows") << "select * from MATERIAL where id_kategor=-1;" << 0 << QString();
        QTest::newRow("NULLs, expressions, a Cyrillic literal")
            << "select m.NAME_MAT, d.KOLVO, d.KOLVO * 2 as twice, m.SEBEST / 3 as third, cast(null as varchar(5)) as nothing, "
               "m.ID_PROG from MATERIAL m left join DOP_MAT d on d.ID_MAT_DOPOL=m.ID_MATERIAL and d.ID_MATERIAL=131 "
               "where m.ID_KATEGOR in (7, 15) or m.NAME_MAT='Москитная сетка коричневая' order by 1, 2"
            << 0 << QString();
    }
    void listsHoldWhatTheDriverReads()
    {
        QFETCH(QString, list);
        QFETCH(int, code);
        QFETCH(QString, master);
        connectDemo();
        prog::state().currentCode = code;
        // The master moves to row 1 so that the sub-list's statement depends on a row other than
        // the first; MaterialFurnitura needs its own master, Proiz_Otkr, opened first.
        if (!master.isEmpty()) {
            if (master == "MaterialFurnitura")
                QVERIFY(m_dataMod->Proiz_Otkr->open());
            DataSet* masterSet = m_dataMod->dataSet(master);
            QVERIFY(masterSet->open());
            QVERIFY(masterSet->recordCount() > 1);
            masterSet->setCurrentRow(1);
        }
        DataSet* set = m_dataMod->dataSet(list);
        // dataSet returns null for a name it does not know, which is how the statement rows reach
        // the Delete set.
        if (!set) {
            set = m_dataMod->Delete;
            set->setStatement(list);
        }
        // Opening or moving the master may already have opened this list.
        if (!set->isOpen())
            QVERIFY(set->open());

        // A separate connection through Qt's driver runs the very statement the list ended up
        // with, so parameters filled from the master are included.
        CatalogConnection driver(m_catalog->path());
        QSqlQuery query(driver.database());
        query.setForwardOnly(true);
        QVERIFY(query.exec(set->statement()));
        const QSqlRecord record = query.record();
        // The list may hold more fields than the driver returns; only the first record.count() are
        // compared.
        QCOMPARE(set->fieldCount() >= record.count(), true);
        for (int c = 0; c < record.count(); ++c) {
            QCOMPARE(set->field(c).name, record.fieldName(c).toUpper());
            // For scaled numerics the list's scale must equal the driver's precision, which
            // driverText also uses to format values.
            const bool numeric = record.field(c).metaType().id() == QMetaType::Double
                || record.field(c).metaType().id() == QMetaType::LongLong;
            if (numeric)
                QCOMPARE(set->field(c).scale, record.field(c).precision());
        }
        int row = 0;
        // Each driver row must exist in the list with the same NULL flags and texts, and the final
        // count check rules out extra list rows.
        while (query.next()) {
            QVERIFY(row < set->recordCount());
            for (int c = 0; c < record.count(); ++c) {
                QCOMPARE(set->isNull(row, c), query.isNull(c));
                QCOMPARE(set->text(row, c), driverText(query.value(c), record.field(c)));
            }
            ++row;
        }
        QCOMPARE(set->recordCount(), row);
    }

    // shapeOf replaces a whole-number literal after a comparison with ? and collects the values in
    // order; quoted texts, quoted names and comments stay as written, e.g. "Q=2"=3 yields only 3.
    void shapes_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QList<qint64>>("values");
        QTest::newRow("keys") << "select a from T a, D b where b.id=a.id  and b.id_material=131 and a.k=10 order by a.n;"
                              << "select a from T a, D b where b.id=a.id  and b.id_material=? and a.k=? order by a.n;"
                              << QList<qint64>{131, 10};
        QTest::newRow("blank, sign, comparisons") << "where x= 7 and y=-3 and z<=4 and w!=0"
                                                  << "where x= ? and y=? and z<=? and w!=?" << QList<qint64>{7, -3, 4, 0};
        QTest::newRow("quoted texts and names stay") << "where n='a=1' and \"Q=2\"=3 and m='it''s =4'"
                                                     << "where n='a=1' and \"Q=2\"=? and m='it''s =4'" << QList<qint64>{3};
        QTest::newRow("comments stay") << "where a=1 /* b=2 */ -- c=3\n and d=4"
                                       << "where a=? /* b=2 */ -- c=3\n and d=?" << QList<qint64>{1, 4};
        // Decimals, exponents, names, digits followed by letters and 99999999999 are all left in
        // the text and give no values.
        QTest::newRow("not whole numbers") << "where a=1.5 and b=2e3 and c=x1 and d=12abc and e=99999999999"
                                           << "where a=1.5 and b=2e3 and c=x1 and d=12abc and e=99999999999"
                                           << QList<qint64>{};
    }
    void shapes()
    {
        QFETCH(QString, statement);
        QFETCH(QString, shape);
        QFETCH(QList<qint64>, values);
        const ReadSession::Shape result = ReadSession::shapeOf(statement);
        QCOMPARE(result.text, shape);
        QCOMPARE(QList<qint64>(result.values.begin(), result.values.end()), values);
    }

    void aParameterTheServerRefusesFallsBackToTheText()
    {
        // The literal fits no SMALLINT parameter; as text it merely matches nothing.
        connectDemo();
        // The Delete set serves as a scratch list for ad hoc statements.
        DataSet* set = m_dataMod->Delete;
        set->setStatement("select NAME_MAT from MATERIAL where TYPE_VALUTA=70000 or ID_MATERIAL=131");
        QVERIFY(set->open());
        QCOMPARE(set->recordCount(), 1);
        set->close();
        // A real error, such as an unknown column, must still fail, with the server's text in
        // lastError.
        set->setStatement("select NAME_MAT from MATERIAL where NO_SUCH_COLUMN=1");
        QVERIFY(!set->open());
        QVERIFY(set->lastError().databaseText().contains("NO_SUCH_COLUMN"));
    }

    void keptReadTransactionHoldsBackNoGarbageCollection()
    {
        connectDemo();
        prog::state().currentCode = 15;
        QVERIFY(m_dataMod->MaterialSetka->open());
        CatalogConnection other(m_catalog->path());
        // The attachment id comes through the module's own connection, so the query finds the
        // module's read-only transaction rather than one belonging to the other connection.
        const QString readTransaction = QStringLiteral(
            "select MON$TRANSACTION_ID from MON$TRANSACTIONS where MON$READ_ONLY=1 "
            "and MON$ATTACHMENT_ID=%1").arg(m_dataMod->singleValue("select CURRENT_CONNECTION from RDB$DATABASE").toLongLong());
        const qint64 reader = other.value(readTransaction).toLongLong();
        // A positive id shows that the kept read transaction exists before any writes.
        QVERIFY(reader > 0);
        // Each round commits a change from each connection and reopens the mesh list through the
        // kept session.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(other.exec("update MATERIAL set SEBEST=SEBEST+1 where ID_MATERIAL=131"));
            QVERIFY(m_dataMod->ZAPROS_SQL("update MATERIAL set STOIM=STOIM+1 where ID_MATERIAL=132"));
            QVERIFY(m_dataMod->MaterialSetka->reopen());
        }
        // Still the same reader, open all along, and the oldest active and oldest
        // snapshot moved past it: the record versions it could see may go.
        QCOMPARE(other.value(readTransaction).toLongLong(), reader);
        QVERIFY(other.value("select MON$OLDEST_ACTIVE from MON$DATABASE").toLongLong() > reader);
        QVERIFY(other.value("select MON$OLDEST_SNAPSHOT from MON$DATABASE").toLongLong() > reader);
    }

    void anotherWorkstationsChangeShowsAtTheNextRead()
    {
        connectDemo();
        prog::state().currentCode = 15;
        DataSet* mesh = m_dataMod->MaterialSetka;
        // For mesh 131 this sub-list is expected to hold exactly one row.
        DataSet* screws = m_dataMod->Material_Dop4; // category 17 of a mesh
        QVERIFY(mesh->open());
        QVERIFY(mesh->locate("ID_MATERIAL", 131));
        QCOMPARE(screws->recordCount(), 1);
        const double before = screws->numeric(0, screws->fieldIndex("KOLVO"));
        // The prepared count is taken before anything changes, for the check at the end.
        const int prepared = ReadSession::of(m_dataMod->connectionName()).preparedCount();

        CatalogConnection other(m_catalog->path());
        QVERIFY(other.exec("update DOP_MAT set KOLVO=KOLVO+1 where ID_MATERIAL=131 and ID_MAT_DOPOL=151"));
        QVERIFY(other.exec(materialRow(0, 15, "Mesh added elsewhere")));
        // The cursor moves to another row first, so the locate below really changes the row and
        // re-reads the sub-list.
        mesh->setCurrentRow(mesh->currentRow() == 0 ? 1 : 0);
        QVERIFY(mesh->locate("ID_MATERIAL", 131));
        // The other connection's committed change shows up without a reconnect.
        QCOMPARE(screws->numeric(0, screws->fieldIndex("KOLVO")), before + 1);
        const int meshes = mesh->recordCount();
        QVERIFY(mesh->reopen());
        QCOMPARE(mesh->recordCount(), meshes + 1);
        // Another row and a reopen ran the kept statements again.
        QCOMPARE(ReadSession::of(m_dataMod->connectionName()).preparedCount(), prepared);
    }

    void connectionsCloseWithNothingLeftBehind()
    {
        connectDemo();
        CatalogFixture second(CatalogFixture::Demo);
        // Counts user attachments other than the probe's own.
        const auto ownAttachments = [](const QString& path) {
            CatalogConnection probe(path);
            return probe.value("select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG=0 "
                               "and MON$ATTACHMENT_ID<>CURRENT_CONNECTION").toInt();
        };
        QVERIFY(m_dataMod->MaterialRama->open());
        // The one counted attachment is the data module's.
        QCOMPARE(ownAttachments(m_catalog->path()), 1);
        // A reconnect ends the read session before the old connection closes.
        QVERIFY(m_dataMod->connectTo(second.path()));
        QVERIFY(m_dataMod->MaterialRama->open());
        // After the reconnect and a read, nothing remains attached to the first catalog.
        QCOMPARE(ownAttachments(m_catalog->path()), 0);
        // Closed behind the data module's back: the next read finishes the old
        // detach and attaches once again, leaving exactly one attachment.
        QSqlDatabase::database(m_dataMod->connectionName(), false).close();
        QVERIFY(m_dataMod->MaterialRama->reopen());
        QCOMPARE(ownAttachments(second.path()), 1);
        // Destroying the module must detach it from the second catalog.
        m_dataMod.reset();
        QCOMPARE(ownAttachments(second.path()), 0);
    }

    void heldArrowKeyReadsSubListsOnceWhereItStops()
    {
        connectDemo();
        prog::state().currentCode = 15;
        DataSet* mesh = m_dataMod->MaterialSetka;
        DataGrid grid;
        grid.bind(mesh, {"NAME_MAT"});
        QVERIFY(mesh->open());
        QVERIFY(mesh->recordCount() >= 3);
        // Sends only a key press, with autoRepeat set to held; no release follows.
        const auto key = [&grid](Qt::Key which, bool held) {
            QKeyEvent press(QEvent::KeyPress, which, Qt::NoModifier, QString(), held);
            QApplication::sendEvent(&grid, &press);
        };
        // Builds the fragment a sub-list statement contains when it is filled for the given mesh
        // row.
        const auto statementFor = [this, mesh](int row) {
            return QString("b.id_material=%1 and").arg(mesh->integer(row, mesh->fieldIndex("ID_MATERIAL")));
        };
        DataSet* first = m_dataMod->Material_Dop1;

        // A single press reads at once.
        QCOMPARE(openedNow(first, [&] { key(Qt::Key_Down, false); }), 1);
        QCOMPARE(mesh->currentRow(), 1);
        QVERIFY(first->statement().contains(statementFor(1)));

        // Held: the cursor moves with every repeat, the sub-lists wait.
        QCOMPARE(openedNow(first, [&] {
            // Down, Up, Down from row 1 goes to rows 2, 1 and 2.
            key(Qt::Key_Down, true);
            key(Qt::Key_Up, true);
            key(Qt::Key_Down, true);
        }), 0);
        QCOMPARE(mesh->currentRow(), 2);
        // The sub-list still holds the statement for row 1, so it was not re-read during the
        // repeats.
        QVERIFY(first->statement().contains(statementFor(1)));

        // Then one read of each sub-list, for the row where the cursor rests.
        QList<DataSet*> lists;
        for (int n = 1; n <= 6; ++n)
            lists << m_dataMod->dataSet(QString("Material_Dop%1").arg(n));
        QList<int> opens(lists.size(), 0);
        QObject context;
        for (int i = 0; i < lists.size(); ++i)
            connect(lists[i], &DataSet::changed, &context, [&opens, &lists, i] { opens[i] += lists[i]->isOpen(); });
        // Processing events delivers the deferred read, after which each of the six sub-lists must
        // open exactly once, with row 2's material in its statement.
        QCoreApplication::processEvents();
        QCOMPARE(opens, QList<int>(lists.size(), 1));
        for (DataSet* list : lists)
            QVERIFY(list->statement().contains(statementFor(2)));
    }
};

QTEST_MAIN(TestReadSession)
#include "tst_readsession.moc"
