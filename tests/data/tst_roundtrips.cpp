// What each user action costs in round trips to a distant server, counted by a
// proxy between the data module and a private server: the budget a branch
// office on a VPN lives with (every round trip there is 20 to 50 ms). A change
// that brings back a round trip per statement fails here, not only in the
// benchmark.

#include "CatalogFixture.h"
#include "LatencyProxy.h"

#include "app/ProgramState.h"
#include "data/DataMod.h"
#include "data/RowBasis.h"
#include "delete/ReferenceChecks.h"
#include "i18n/Terms.h"

#include <QFile>
#include <QTest>

#include <functional>

// Runs a fixed list of user actions against a copy of the demo catalog and counts each action's
// round trips. The server is reached only through the counting proxy. An action fails when its
// count is above its own budget.
class TestRoundTrips : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test function, so this call happens before TDataMod is built below.
    void initTestCase() { i18n::zapolnenie_dimension(); }

    void everyActionKeepsItsBudget()
    {
        LoopbackServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.errorString()));
        CatalogFixture demo(CatalogFixture::Demo);
        QVERIFY2(demo.isValid(), qPrintable(demo.errorString()));
        const QString served = server.folder() + "/TARVENIXBR.FDB";
        // The demo catalog is copied into the server's folder so the server can open it by that
        // path. The copy fails if a file of that name is already there.
        QVERIFY(QFile::copy(demo.path(), served));
        LatencyProxy proxy;
        // start returns 0 when the proxy could not listen, which the next check catches.
        const int port = proxy.start(server.port(), 0); // no delay: only the counting
        QVERIFY(port != 0);
        const QString name = QStringLiteral("127.0.0.1/%1:%2").arg(port).arg(served);

        // The program state is cleared before TDataMod is built. The mesh step below writes
        // currentCode into that state.
        prog::resetState();
        TDataMod data;
        QStringList reported;
        // Errors the data module would show the user are collected here instead. They must stay
        // empty through all actions, as checked at the end.
        data.setErrorReporter([&reported](const QString& text) { reported << text; });
        // The count is zeroed first, so the number returned belongs to this action alone.
        const auto turnarounds = [&proxy](const std::function<void()>& action) {
            proxy.resetCount();
            action();
            return proxy.turnarounds();
        };

        struct Budget {
            const char* action;
            long most;
            std::function<void()> run;
        };
        // frame, screw and basis carry values from one budget to a later one. They are captured by
        // reference, so they must outlive the lambdas.
        qint64 frame = 0;
        qint64 screw = 0;
        RowBasis basis;
        // The entries run in this order and depend on it: the first one connects, "save of one
        // row" sets frame for the guarded save, and the look-up sets screw for the reference
        // checks.
        const std::vector<Budget> budgets = {
            {"start-up: connect and the first list", 12, [&] {
                 QVERIFY2(data.connectTo(name), qPrintable(data.lastConnectError()));
                 QVERIFY(data.MaterialRama->open());
             }},
            {"reopen of a list", 2, [&] { QVERIFY(data.MaterialRama->reopen()); }},
            {"first open of the mesh list and its six sub-lists", 1 + 6 + 4, [&] {
                 // Set before the mesh list opens; its budget is 1 + 6 + 4 = 11.
                 prog::state().currentCode = 15;
                 QVERIFY(data.MaterialSetka->open());
             }},
            {"row change in the mesh list", 7, [&] { data.MaterialSetka->setCurrentRow(1); }},
            {"row change in the mullion list", 3, [&] {
                 QVERIFY(data.MaterialImpost->open());
                 data.MaterialImpost->setCurrentRow(0);
                 // The open and the first row move are counted too, so the count is zeroed again.
                 // Only the move from row 0 to row 1 is measured against the budget of 3.
                 proxy.resetCount();
                 data.MaterialImpost->setCurrentRow(1);
             }},
            {"save of one row", 4, [&] {
                 // Takes the key of MaterialRama's current row, which this save and the next one
                 // rewrite.
                 frame = data.MaterialRama->fieldInteger(QStringLiteral("ID_MATERIAL"));
                 // STOIM is set to itself, so the catalog's data stays unchanged.
                 QVERIFY(data.ZAPROS_SQL(QStringLiteral("update MATERIAL set STOIM=STOIM where ID_MATERIAL=%1").arg(frame)));
             }},
            {"save guarded against changes meanwhile", 4, [&] {
                 // The basis holds the row's current values of four fields. runChecked gets it so
                 // the update is guarded against changes made meanwhile.
                 basis = RowBasis(QStringLiteral("MATERIAL"), QStringLiteral("ID_MATERIAL"), frame);
                 for (const char* field : {"NAME_MAT", "SEBEST", "STOIM", "TYPE_VALUTA"})
                     basis.add(*data.MaterialRama, QString::fromLatin1(field));
                 QVERIFY(data.runChecked({QStringLiteral("update MATERIAL set STOIM=STOIM where ID_MATERIAL=%1").arg(frame)},
                                         &basis).saved);
             }},
            {"name check", 2, [&] {
                 QCOMPARE(data.nameUse(QStringLiteral("MATERIAL"), QStringLiteral("ID_MATERIAL"), QStringLiteral("NAME_MAT"),
                                       QStringLiteral("A name nobody has"), 0),
                          TDataMod::NameUse::Free);
             }},
            {"look-up of one value", 2, [&] {
                 screw = data.singleValue(QStringLiteral("select min(ID_MATERIAL) from MATERIAL where ID_KATEGOR=17")).toLongLong();
                 QVERIFY(screw > 0);
             }},
            {"the delete window's reference checks", 2, [&] {
                 QVERIFY(refcheck::check_material_use(data, QStringLiteral("SHURUP"), screw).has_value());
             }},
        };
        for (const Budget& budget : budgets) {
            const long counted = turnarounds(budget.run);
            // A failed QVERIFY inside an action only returns from its lambda. This check stops the
            // loop so later actions do not run on a broken state.
            if (QTest::currentTestFailed())
                return;
            qInfo("%-52s %3ld round trips (at most %ld)", budget.action, counted, budget.most);
            // A budget that is exceeded fails with the action's text as the message.
            QVERIFY2(counted <= budget.most, budget.action);
        }
        QCOMPARE(reported, QStringList());
    }
};

QTEST_MAIN(TestRoundTrips)
#include "tst_roundtrips.moc"
