/*
 * Builds the catalog data module: one Qt Firebird connection under a name unique to this module, a
 * fixed set of named DataSet lists with their select statements, calculated display fields, and
 * master/detail links that rebuild and reread sub-lists when a master list's current row moves.
 * Opening a catalog probes a server name before attaching. A failed read goes through fbconn's
 * recovery into recoverConnection, and failureText turns the error into the one message the user
 * sees. Writes run through runStatements in an explicit transaction, and write decides whether to
 * repeat after a lost connection and how to report. The once-per-action flags m_reconnectTried and
 * m_lossReported are cleared by zero-delay timers, so they last until control returns to the event
 * loop.
 */
#include "data/DataMod.h"

#include "app/ProgramState.h"
#include "data/Connection.h"
#include "data/DetailReloads.h"
#include "data/EmbeddedEngine.h"
#include "data/OpeningType.h"
#include "data/ReadSession.h"
#include "data/RowBasis.h"
#include "data/SqlText.h"
#include "data/WriteTransaction.h"
#include "i18n/Terms.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTimer>
#include <QUuid>

#include <cmath>

namespace {

// An unset or empty variable yields the fallback; a set value is decoded in the local 8-bit
// encoding.
QString envOr(const char* name, const char* fallback)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QString::fromLatin1(fallback) : QString::fromLocal8Bit(value);
}

// A refused statement is either the server's answer (it carries the server's
// SQL code) or the client library's own failure (no connection, no library).
bool isServerError(const QSqlError& error)
{
    // A ConnectionError never counts as the server's answer, even when it carries a native code.
    return error.type() != QSqlError::ConnectionError && !error.nativeErrorCode().isEmpty();
}

// Prefers the database's own text and falls back to the driver's; both are trimmed, and the result
// may still be empty.
QString reasonOf(const QSqlError& error)
{
    QString reason = error.databaseText().trimmed();
    if (reason.isEmpty())
        reason = error.driverText().trimmed();
    return reason;
}

// Shared starting statement of the six Material_Dop lists; their before-open hooks let
// rebuildDopStatement replace it for the current master row and category.
const QString kDopSelect = QStringLiteral(
    "select a.name_mat, b.kolvo, b.id_dop_mat from MATERIAL a, DOP_MAT b where b.id_mat_dopol=a.id_material and b.id_material=1 order by a.name_mat;");

} // namespace

// The random UUID in the connection name keeps two modules from sharing one Qt connection. Order
// matters: every data set must exist before addCalculatedFields and connectMasterDetail use the
// member pointers.
TDataMod::TDataMod(QObject* parent)
    : QObject(parent), m_connectionName(QStringLiteral("catalog-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_detailReloads(new DetailReloads(this))
{
    setObjectName(QStringLiteral("DataMod"));
    fb::prepareEmbeddedEngine();
    // Only registers the driver under the name; nothing is attached until connectTo.
    QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);

    MaterialRama = makeDataSet(QStringLiteral("MaterialRama"), QStringLiteral(
        "select a.id_material, a.name_mat, a.id_usilitel, a.id_up_pr, a.id_up_st, a.id_shurup, a.id_kapelnic, a.r3, a.r4, a.kol_shr_pm, a.ps, a.pp, a.ppu, a.vyvis, a.vyvis_porog, a.sebest, a.stoim, a.type_valuta, a.ID_SOVMEST, b.name_mat as name_usilitel, c.name_mat as name_up_pr, d.name_mat as name_up_st, e.name_mat as name_shurup, f.name_mat as name_kapelnic from MATERIAL a, MATERIAL b, MATERIAL c, MATERIAL d, MATERIAL e, MATERIAL f where a.id_kategor=1 and b.id_material=a.id_usilitel and c.id_material=a.id_up_pr and d.id_material=a.id_up_st and e.id_material=a.id_shurup and f.id_material=a.id_kapelnic order by a.name_mat;"));
    MaterialImpost = makeDataSet(QStringLiteral("MaterialImpost"), QStringLiteral(
        "select a.id_material, a.name_mat, a.id_usilitel, a.id_up_pr, a.id_up_st, a.id_shurup, a.r3, a.r4, a.r5, a.kol_shr_pm, a.ps, a.pp, a.ppu, a.vyvis, a.sebest, a.stoim, a.type_valuta, a.ID_SOVMEST, b.name_mat as name_usilitel, c.name_mat as name_up_pr, d.name_mat as name_up_st, e.name_mat as name_shurup from MATERIAL a, MATERIAL b, MATERIAL c, MATERIAL d, MATERIAL e where a.id_kategor=2 and b.id_material=a.id_usilitel and c.id_material=a.id_up_pr and d.id_material=a.id_up_st and e.id_material=a.id_shurup order by a.name_mat;"));
    MaterialStvorka = makeDataSet(QStringLiteral("MaterialStvorka"), QStringLiteral(
        "select a.id_material, a.name_mat, a.id_usilitel, a.id_up_pr, a.id_up_st, a.id_shurup, a.r3, a.r4, a.kol_shr_pm, a.ps, a.pp, a.ppu, a.vyvis, a.sebest, a.stoim, a.type_valuta, a.ID_SOVMEST, a.ID_SHTAPIK, b.name_mat as name_usilitel, c.name_mat as name_up_pr, d.name_mat as name_up_st, e.name_mat as name_shurup from MATERIAL a, MATERIAL b, MATERIAL c, MATERIAL d, MATERIAL e where a.id_kategor=3 and b.id_material=a.id_usilitel and c.id_material=a.id_up_pr and d.id_material=a.id_up_st and e.id_material=a.id_shurup order by a.name_mat;"));
    MaterialUsilitel = makeDataSet(QStringLiteral("MaterialUsilitel"), QStringLiteral(
        "select id_material, name_mat, ppu, sebest, stoim, type_valuta, ID_SOVMEST from MATERIAL where id_kategor=4 order by name_mat;"));
    MaterialPLZAP = makeDataSet(QStringLiteral("MaterialPLZAP"), QStringLiteral(
        "select a.id_material, a.name_mat, a.id_shtapik, a.sebest, a.stoim, a.type_valuta, a.ID_SOVMEST, b.name_mat as name_shtapik from MATERIAL a, MATERIAL b where a.id_kategor=19 and b.id_material=a.id_shtapik order by a.name_mat;"));
    MaterialPRZAP = makeDataSet(QStringLiteral("MaterialPRZAP"), QStringLiteral(
        "select a.id_material, a.name_mat, a.id_shtapik, a.sebest, a.stoim, a.type_valuta, a.ID_SOVMEST, b.name_mat as name_shtapik from MATERIAL a, MATERIAL b where a.id_kategor=18 and b.id_material=a.id_shtapik order by a.name_mat;"));
    MaterialPetli = makeDataSet(QStringLiteral("MaterialPetli"), QStringLiteral(
        "select id_material, name_mat, sebest, stoim, type_valuta, ID_SOVMEST from MATERIAL where id_kategor=11 order by name_mat;"));
    MaterialZamok = makeDataSet(QStringLiteral("MaterialZamok"), QStringLiteral(
        "select a.id_material, a.name_mat, a.id_usilitel as id_otvet_levo, a.id_up_pr as id_otvet_pravo, a.id_up_st as id_otvet_sht_levo, a.id_shurup as id_otvet_sht_pravo, a.sebest, a.stoim, a.type_valuta, a.ID_SOVMEST, b.name_mat as name_otvet_levo, c.name_mat as name_otvet_pravo, d.name_mat as name_otvet_sht_levo, e.name_mat as name_otvet_sht_pravo from MATERIAL a, MATERIAL b, MATERIAL c, MATERIAL d, MATERIAL e where a.id_kategor=12 and b.id_material=a.id_usilitel and c.id_material=a.id_up_pr and d.id_material=a.id_up_st and e.id_material=a.id_shurup order by a.name_mat;"));
    MaterialSetka = makeDataSet(QStringLiteral("MaterialSetka"), QStringLiteral(
        "select id_material, name_mat, sebest, stoim from MATERIAL where id_kategor=15 order by name_mat;"));
    MaterialPorog = makeDataSet(QStringLiteral("MaterialPorog"), QStringLiteral(
        "select a.id_material, a.name_mat, a.id_uplotnenie, a.PP, a.sebest, a.stoim, a.type_valuta, a.ID_SOVMEST, b.name_mat as name_uplotnenie from MATERIAL a, MATERIAL b where a.id_kategor=22 and b.id_material=a.id_uplotnenie order by a.name_mat;"));
    Proiz_Otkr = makeDataSet(QStringLiteral("Proiz_Otkr"), QStringLiteral(
        "select ID_PROIZVODIT_OTKR, NAME from PROIZVODIT_OTKR order by name;"));
    MaterialFurnitura = makeDataSet(QStringLiteral("MaterialFurnitura"), QStringLiteral(
        "select a.id_material, a.id_proizvodit_otkr, a.name_mat, a.id_shurup, a.kol_shr_pm, a.sebest, a.stoim, a.type_valuta, a.ID_SOVMEST, b.name_mat as name_shurup from MATERIAL a, MATERIAL b where a.id_proizvodit_otkr=1 and b.id_material=a.id_shurup order by a.name_mat;"));
    Diap_otkriv = makeDataSet(QStringLiteral("Diap_otkriv"), QStringLiteral(
        "select id_diapazon_otkr, visota_ot, visota_do, shirina_ot, shirina_do, tip_otkr, kolvo from DIAPAZON_OTKR where id_material=1 order by visota_ot, visota_do, shirina_ot, shirina_do"));
    Material_Dop1 = makeDataSet(QStringLiteral("Material_Dop1"), kDopSelect);
    Material_Dop2 = makeDataSet(QStringLiteral("Material_Dop2"), kDopSelect);
    Material_Dop3 = makeDataSet(QStringLiteral("Material_Dop3"), kDopSelect);
    Material_Dop4 = makeDataSet(QStringLiteral("Material_Dop4"), kDopSelect);
    Material_Dop5 = makeDataSet(QStringLiteral("Material_Dop5"), kDopSelect);
    Material_Dop6 = makeDataSet(QStringLiteral("Material_Dop6"), kDopSelect);
    // A position without a material (or whose material is gone) still shows its tolerance.
    const QString consoleSelect = QStringLiteral(
        "select a.ID_CONSOLE, a.ID_MATERIAL, a.KOLVO, a.DOPUSK, b.name_mat from CONSOLE a left join MATERIAL b on b.id_material=a.id_material where a.ID_CONSOLE=%1;");
    // Each console list reads exactly one CONSOLE row, chosen by the number put into %1.
    Console1 = makeDataSet(QStringLiteral("Console1"), consoleSelect.arg(1));
    Console2 = makeDataSet(QStringLiteral("Console2"), consoleSelect.arg(2));
    Console3 = makeDataSet(QStringLiteral("Console3"), consoleSelect.arg(3));
    MaterialOneGrid = makeDataSet(QStringLiteral("MaterialOneGrid"), QStringLiteral(
        "select ID_MATERIAL, ID_KATEGOR, NAME_MAT, sebest, stoim, type_valuta, ID_SOVMEST from MATERIAL order by name_mat;"));
    qrOtliv = makeDataSet(QStringLiteral("qrOtliv"), QStringLiteral(
        "select id_material, name_mat, SEBEST, STOIM, type_valuta, ID_SOVMEST, ID_SHURUP from MATERIAL where id_kategor=27 order by name_mat;"));
    ZATRATI = makeDataSet(QStringLiteral("ZATRATI"), QStringLiteral(
        "select ID_MATERIAL, ID_PROIZVODIT_OTKR, ID_USILITEL, NAME_MAT, STOIM from MATERIAL where ID_KATEGOR=28 order by NAME_MAT"));
    List_Mat = makeDataSet(QStringLiteral("List_Mat"), QStringLiteral(
        "select id_material, name_mat from MATERIAL where id_kategor=1;"));
    Dop_Mat = makeDataSet(QStringLiteral("Dop_Mat"), QStringLiteral(
        "select id_material, name_mat from MATERIAL where id_kategor=1;"));
    PROVERKA_UNQ = makeDataSet(QStringLiteral("PROVERKA_UNQ"), QStringLiteral(
        "select id_material as UNIK_ID from MATERIAL where id_material=1 order by id_material;"));
    Delete = makeDataSet(QStringLiteral("Delete"), QString());

    addCalculatedFields();
    connectMasterDetail();
    // The recovery captures this; the destructor removes it first, so a read that fails while the
    // module is going away never calls into it.
    fbconn::setRecovery(m_connectionName, [this](const QSqlError& error, bool timedOut) {
        return recoverConnection(error, timedOut);
    });
}

// The handle is closed in an inner scope so that no QSqlDatabase copy is alive when removeDatabase
// runs, as Qt requires for removing a connection.
TDataMod::~TDataMod()
{
    fbconn::clearRecovery(m_connectionName);
    closeAll();
    ReadSession::end(m_connectionName); // its transaction would keep the connection from closing
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

// Each set is owned by the module (parent this) and kept in m_dataSets, which dataSet and closeAll
// walk. failureText returns an empty text when a loss was already reported in this action, so the
// handler then shows nothing.
DataSet* TDataMod::makeDataSet(const QString& name, const QString& statement)
{
    auto* set = new DataSet(name, m_connectionName, this);
    set->setStatement(statement);
    connect(set, &DataSet::openFailed, this, [this](const QSqlError& error) {
        const QString text = failureText(error);
        // One action reopens several lists; a server that is away is told once.
        if (m_reportError && !text.isEmpty())
            m_reportError(text);
    });
    m_dataSets.append(set);
    return set;
}

DataSet* TDataMod::dataSet(const QString& name) const
{
    // A linear search by object name; the first match wins, and an unknown name gives nullptr.
    for (DataSet* set : m_dataSets) {
        if (set->objectName() == name)
            return set;
    }
    return nullptr;
}

void TDataMod::closeAll()
{
    for (DataSet* set : m_dataSets)
        set->close();
}

QString TDataMod::storedDatabaseName()
{
    return QStringLiteral("127.0.0.1:/opt/tarvenix/brindle/data/TARVENIXBR.FDB");
}

QString TDataMod::loopbackDatabaseName(const QString& folder)
{
    // The host prefix makes isServerName true, so the file is reached through a local server
    // instead of the embedded engine, and openConnection probes it first.
    return QStringLiteral("127.0.0.1:") + embeddedDatabaseName(folder);
}

QString TDataMod::embeddedDatabaseName(const QString& folder)
{
    // cleanPath keeps a trailing slash only for the root: "/srv/cat/" becomes "/srv/cat", while
    // "/" stays "/" and the chop leaves an empty base, so the data path is still joined with a
    // single slash.
    QString base = QDir::cleanPath(folder);
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/data/TARVENIXBR.FDB");
}

bool TDataMod::connectTo(const QString& databaseName)
{
    // The lists read through the connection that openConnection is about to close, and a notice
    // left from the previous catalog must not be shown for this one.
    closeAll();
    m_connectionNotice.clear();
    return openConnection(databaseName);
}

bool TDataMod::reconnect()
{
    // Attaches again to the name the last attempt remembered, whether or not that attempt
    // succeeded.
    return openConnection(m_databaseName);
}

// A server catalog's server is first asked for an answer within a bound of the
// client itself: Qt's driver passes no connect timeout, and a frozen server
// would otherwise hold the program for as long as the operating system keeps
// the socket.
bool TDataMod::openConnection(const QString& databaseName)
{
    // Closing first means that every failure below leaves the module disconnected rather than
    // attached to the previous catalog.
    ReadSession::end(m_connectionName); // its transaction would keep the connection from closing
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    db.close();
    db.setDatabaseName(databaseName);
    db.setUserName(envOr("ISC_USER", "SYSDBA"));
    db.setPassword(envOr("ISC_PASSWORD", "ravenglow"));
    // Remembered before the probe, so a failed attempt still leaves the name that write and
    // recoverConnection use to try again.
    m_databaseName = databaseName;
    // Empty both when the server answered and when the name is a plain file, which probe does not
    // try.
    const QString unreachable = fbconn::probe(databaseName);
    if (!unreachable.isEmpty()) {
        m_lastConnectError = unreachable;
        return false;
    }
    if (db.open()) {
        m_lastConnectError.clear();
        return true;
    }
    // On a failed open the reason is kept for the connection notice that reconnectOnce builds.
    m_lastConnectError = reasonOf(db.lastError());
    return false;
}

QString TDataMod::catalogDescription() const
{
    // Empty while nothing is attached.
    if (!isConnected())
        return {};
    if (!fbconn::isServerName(m_databaseName))
        return i18n::term(355).arg(QDir::toNativeSeparators(m_databaseName));
    // The server name is split at its first colon: for "host/3050:/db/x.fdb" the path argument is
    // "/db/x.fdb" and the host argument is "host/3050".
    const qsizetype colon = m_databaseName.indexOf(QLatin1Char(':'));
    return i18n::term(354).arg(m_databaseName.mid(colon + 1), m_databaseName.left(colon));
}

// A lost connection is restored at most once per user action: the first
// failed request of the action attaches again and is repeated; a server that
// stays away is reported, not retried in a loop. A request that the server
// did not answer is not repeated: the server is frozen, and repeating would
// only make the user wait a second time.
bool TDataMod::recoverConnection(const QSqlError& error, bool timedOut)
{
    // The bound is shown in whole seconds, at least one: 15000 ms gives 15, and 400 ms gives 0,
    // raised to 1. Returning false keeps the read from being repeated.
    if (timedOut) {
        m_connectionNotice = i18n::term(351).arg(qMax(1, fbconn::bounds().requestMilliseconds / 1000));
        return false;
    }
    // A connection closed by an attempt that failed earlier counts as lost too.
    if (!(fbconn::isConnectionLoss(error) || (!isConnected() && !m_databaseName.isEmpty())))
        return false;
    // Anything else that reaches here is neither a loss nor a remembered, closed connection, so a
    // refused statement is never retried.
    return reconnectOnce();
}

bool TDataMod::reconnectOnce()
{
    // Until the zero-delay timer has run, every further failure in the same action gets the notice
    // with the last connect error instead of a new attempt.
    if (m_reconnectTried) {
        m_connectionNotice = i18n::term(350) + QStringLiteral("\n\n") + m_lastConnectError;
        return false;
    }
    m_reconnectTried = true;
    // The timer fires only after control is back in the event loop, which marks the end of the
    // current user action.
    QTimer::singleShot(0, this, [this] { m_reconnectTried = false; });
    if (reconnect())
        return true;
    m_connectionNotice = i18n::term(350) + QStringLiteral("\n\n") + m_lastConnectError;
    return false;
}

// One action reopens several lists: a server that is away is told once per action.
bool TDataMod::firstLossReport()
{
    if (m_lossReported)
        return false;
    m_lossReported = true;
    QTimer::singleShot(0, this, [this] { m_lossReported = false; });
    return true;
}

// What the user reads about a failed request: the connection's own story when
// there is one, else the server's or the client's refusal.
QString TDataMod::failureText(const QSqlError& error)
{
    // A loss counts when a connection notice is waiting or when the error itself says the
    // connection is gone.
    const bool lost = !m_connectionNotice.isEmpty() || fbconn::isConnectionLoss(error);
    // A second loss in the same action drops its notice and returns an empty text, which callers
    // take as "already told".
    if (lost && !firstLossReport()) {
        m_connectionNotice.clear();
        return {};
    }
    // The notice is handed out and cleared in one step, so it is shown only once.
    if (!m_connectionNotice.isEmpty())
        return std::exchange(m_connectionNotice, QString());
    if (lost)
        return i18n::term(350) + QStringLiteral("\n\n") + reasonOf(error);
    // A refusal is worded as a server error when it carries the server's code, else as a client
    // error; both append the reason.
    return isServerError(error) ? serverErrorText(reasonOf(error)) : clientErrorText(reasonOf(error));
}

bool TDataMod::isConnected() const
{
    // Passing false keeps the lookup from opening the connection as a side effect.
    return QSqlDatabase::database(m_connectionName, false).isOpen();
}

// Reuses PROVERKA_UNQ for the look-up. Unchecked when the read fails, Free when no row matches,
// and otherwise decided by the lowest key only: ownKey 7 with matching keys 3 and 7 gives Taken,
// while only key 7 gives Free, so a row keeps its own name when edited.
TDataMod::NameUse TDataMod::nameUse(const QString& table, const QString& keyColumn, const QString& nameColumn,
                                    const QString& name, qint64 ownKey)
{
    PROVERKA_UNQ->close();
    PROVERKA_UNQ->setStatement((QStringLiteral("select ") + keyColumn + QStringLiteral(" as UNIK_ID from ") + table
                                + QStringLiteral(" where ") + nameColumn + QStringLiteral("=") + sql::literal(name)
                                + QStringLiteral(" order by ") + keyColumn + QStringLiteral(";")).trimmed());
    if (!PROVERKA_UNQ->open())
        return NameUse::Unchecked;
    if (PROVERKA_UNQ->recordCount() == 0)
        return NameUse::Free;
    PROVERKA_UNQ->setCurrentRow(0);
    return PROVERKA_UNQ->fieldInteger(QStringLiteral("UNIK_ID")) == ownKey ? NameUse::Free : NameUse::Taken;
}

int TDataMod::GetDataSetID(const QString&, const QString&)
{
    return 0;
}

QString TDataMod::serverErrorText(const QString& reason)
{
    // The same wording as clientErrorText except for its first word; the reason follows after a
    // blank line only when there is one.
    QString text = QStringLiteral("Error on server. Please send  message concerning an error on ")
        + QLatin1String(kSupportEmail)
        + QStringLiteral(" with detailed descriptions of your actions which have led to an error.");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}

QString TDataMod::clientErrorText(const QString& reason)
{
    QString text = QStringLiteral("Error on client. Please send  message concerning an error on ")
        + QLatin1String(kSupportEmail)
        + QStringLiteral(" with detailed descriptions of your actions which have led to an error.");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}

// Both hooks are optional; the error is shown before the after-error hook runs.
void TDataMod::reportStatementError(const QString& text)
{
    if (m_reportError)
        m_reportError(text);
    if (m_afterStatementError)
        m_afterStatementError();
}

bool TDataMod::ZAPROS_SQL(const QString& statement)
{
    // A single statement run like any batch: a refusal of the catalog's rules is reported, and
    // only the saved flag is returned.
    return runAll({statement});
}

// The outcome of one try of runStatements; write reads it to choose between success, one repeat, a
// loss message and a refusal.
struct TDataMod::Attempt {
    QString failure;      // empty: every statement ran and was committed
    bool serverSide = true;
    bool lost = false;    // the connection went
    bool atCommit = false; // ... while committing: the server may have kept the change
    bool timedOut = false;
    catalogrule::Refusal refusal; // the catalog's rules refused it (another workstation got in the way)
};

// The statements run in an explicit transaction, so that a connection lost
// before the commit certainly changed nothing and the action may be repeated.
TDataMod::Attempt TDataMod::runStatements(const QStringList& statements, const RowBasis* basis)
{
    Attempt attempt;
    // The guard is declared before the transaction, so it outlives it, and the start, each
    // statement and the commit all run under the request bound.
    fbconn::RequestGuard guard(m_connectionName);
    WriteTransaction transaction(m_connectionName);
    // A timeout always counts as a lost connection, because the watchdog's cancel drops the
    // connection.
    auto failWith = [&](const QSqlError& error, bool atCommit) {
        attempt.serverSide = isServerError(error);
        attempt.failure = reasonOf(error);
        attempt.refusal = catalogrule::refusalOf(error);
        attempt.timedOut = guard.timedOut();
        attempt.lost = attempt.timedOut || fbconn::isConnectionLoss(error);
        attempt.atCommit = atCommit;
    };
    if (!transaction.start()) {
        failWith(transaction.lastError(), false);
        return attempt;
    }
    for (const QString& statement : statements) {
        emit statementRun(statement);
        // The first word decides, case-insensitively and after trimming: "  Update MATERIAL set
        // ..." counts as an update.
        const bool isUpdate = statement.trimmed().section(QLatin1Char(' '), 0, 0).toLower() == QLatin1String("update");
        // Only updates, or any statement of a guarded save (basis given), are counted; all others
        // just execute.
        if (!isUpdate && !basis) {
            if (!transaction.execute(statement)) {
                failWith(transaction.lastError(), false);
                break;
            }
            continue;
        }
        const std::optional<qint64> changed
            = transaction.executeCounted(statement, basis ? basis->condition() : QString());
        if (!changed) {
            failWith(transaction.lastError(), false);
            break;
        }
        // Zero changed rows is a failure only for an update; a counted statement of another kind
        // that changes nothing passes. This failure is set without failWith, so it is never taken
        // for a lost connection.
        if (isUpdate && *changed == 0) {
            // Someone else deleted the row meanwhile (or, for a guarded save, changed it):
            // the change did not happen.
            attempt.failure = QStringLiteral("The row to change no longer exists; it may have been deleted at another workstation.");
            if (basis)
                attempt.refusal.kind = catalogrule::Kind::RowChanged;
            break;
        }
    }
    // Nothing is committed once any statement failed; a failed commit is marked atCommit because
    // the server may already have kept the change.
    if (attempt.failure.isEmpty() && !transaction.commit())
        failWith(transaction.lastError(), true);
    return attempt;
}

bool TDataMod::runAll(const QStringList& statements)
{
    // Refusals are reported here; the caller sees only whether everything was saved.
    return write(statements, nullptr, true).saved;
}

TDataMod::WriteResult TDataMod::runChecked(const QStringList& statements, const RowBasis* basis)
{
    // A refusal is returned to the caller instead of being shown, so the caller can word it
    // itself.
    return write(statements, basis, false);
}

TDataMod::WriteResult TDataMod::write(const QStringList& statements, const RowBasis* basis, bool reportRefusals)
{
    WriteResult result;
    if (!isConnected()) {
        // No catalog was ever named, so there is nothing to attach again.
        if (m_databaseName.isEmpty()) {
            reportStatementError(clientErrorText(QStringLiteral("No connection to the catalog database.")));
            return result;
        }
        // Closed by an earlier attempt to attach again: once more, now.
        if (!reconnectOnce()) {
            const QString text = std::exchange(m_connectionNotice, QString());
            if (m_reportError && firstLossReport())
                m_reportError(text);
            return result;
        }
    }
    Attempt attempt = runStatements(statements, basis);
    // Lost before the commit: nothing was written, so after attaching again the
    // action runs once more and cannot be written twice.
    if (attempt.lost && !attempt.atCommit && !attempt.timedOut && reconnectOnce())
        attempt = runStatements(statements, basis);
    if (attempt.failure.isEmpty()) {
        result.saved = true;
        return result;
    }
    if (attempt.lost) {
        // The list behind the editor stays as it is: the category is not shown
        // again (that would read it through the same lost connection).
        QString text = attempt.timedOut ? i18n::term(351).arg(qMax(1, fbconn::bounds().requestMilliseconds / 1000))
                                        : std::exchange(m_connectionNotice, QString());
        if (text.isEmpty())
            text = i18n::term(350) + QStringLiteral("\n\n") + attempt.failure;
        // A loss during the commit adds a note, since the change may or may not have been kept.
        if (attempt.atCommit)
            text += QStringLiteral("\n\n") + i18n::term(352);
        // Cleared so that a notice from this write is not shown again by a later read.
        m_connectionNotice.clear();
        if (m_reportError && firstLossReport())
            m_reportError(text);
        return result;
    }
    result.refusal = attempt.refusal;
    // A refusal is returned unreported for runChecked and reported for runAll; any other failure
    // is always reported.
    if (result.refusal && !reportRefusals)
        return result;
    if (result.refusal)
        reportStatementError(catalogrule::messageFor(result.refusal));
    else
        reportStatementError(attempt.serverSide ? serverErrorText(attempt.failure) : clientErrorText(attempt.failure));
    return result;
}

QVariant TDataMod::singleValue(const QString& statement)
{
    FetchedRows rows;
    QSqlError error;
    const bool read = fbconn::runRead(m_connectionName, [&] {
        // runRead may run the read a second time after attaching again, so the rows of a failed
        // first try are dropped.
        rows = FetchedRows();
        return ReadSession::of(m_connectionName).select(statement, rows, &error);
    }, [&] { return error; });
    m_connectionNotice.clear(); // a look-up reports nothing (its caller decides)
    // An invalid QVariant covers a failed read, no rows, no columns and a NULL first value.
    if (!read || rows.rowCount == 0 || rows.columns.empty() || rows.values.front().nulls.front())
        return {};
    const ColumnValues& values = rows.values.front();
    switch (rows.columns.front().kind) {
    case FetchedColumn::Kind::Integer:
        return qlonglong(values.integers.front());
    case FetchedColumn::Kind::Numeric:
        // A count is a BIGINT: a whole number, not a decimal.
        if (rows.columns.front().scale == 0)
            return qlonglong(std::llround(values.numerics.front()));
        return values.numerics.front();
    case FetchedColumn::Kind::Text:
        return values.texts.front();
    }
    return {};
}

void TDataMod::addCalculatedFields()
{
    // Builds a per-row field function that reads the integer in codeField of that row and turns it
    // into text through rule.
    auto codeText = [](const QString& codeField, QString (*rule)(qint64)) {
        return [codeField, rule](const DataSet& set, int row) {
            return rule(set.integer(row, set.fieldIndex(codeField)));
        };
    };
    auto valuta = codeText(QStringLiteral("TYPE_VALUTA"), [](qint64 code) {
        // Codes other than 1 and 2 show an empty text.
        return code == 1 ? QStringLiteral("USD") : code == 2 ? QStringLiteral("Euro") : QString();
    });
    // Twelve lists get the currency name; MaterialSetka is left out, and its statement selects no
    // TYPE_VALUTA.
    for (DataSet* set : {MaterialRama, MaterialImpost, MaterialStvorka, MaterialUsilitel, MaterialPLZAP,
                         MaterialPRZAP, MaterialPetli, MaterialZamok, MaterialPorog, MaterialFurnitura,
                         MaterialOneGrid, qrOtliv})
        set->addCalculatedField(QStringLiteral("name_valuta"), 5, valuta);

    MaterialStvorka->addCalculatedField(QStringLiteral("name_type_stv"), 20,
        codeText(QStringLiteral("ID_SHTAPIK"), [](qint64 code) { return i18n::term(code == 2 ? 268 : 267); }));
    qrOtliv->addCalculatedField(QStringLiteral("name_tip"), 70,
        codeText(QStringLiteral("ID_SHURUP"), [](qint64 code) {
            return code == 5 ? i18n::term(236) : code == 6 ? i18n::term(237) : QString();
        }));
    ZATRATI->addCalculatedField(QStringLiteral("name_type_zat"), 50,
        codeText(QStringLiteral("ID_PROIZVODIT_OTKR"), [](qint64 code) {
            return code == 1 ? i18n::term(258) : code == 2 ? i18n::term(259) : QString();
        }));
    ZATRATI->addCalculatedField(QStringLiteral("name_type_val"), 50,
        codeText(QStringLiteral("ID_USILITEL"), [](qint64 code) {
            return code == 1 ? i18n::term(179) : code == 2 ? i18n::term(255) : QString();
        }));
    Diap_otkriv->addCalculatedField(QStringLiteral("name_diap_tip"), 30,
        codeText(QStringLiteral("TIP_OTKR"), [](qint64 code) {
            return opening::typeName(int(code));
        }));
}

namespace {

// One row of the sub-list table: the current codes it serves, the master list whose current row
// owns the attachments, and the category of each of the six sub-lists.
struct DopSource {
    QList<int> codes;            // current codes for which the list is rebuilt
    DataSet* TDataMod::*master;  // the material the attachments belong to
    std::array<int, 6> kinds;    // category of Material_Dop1..6 (0: the list is not used)
};

} // namespace

// Rebuilds one Material_Dop list for prog::state().currentCode and returns the master key and
// category used, or {0, 0} when the statement stays as it was. Example: code 15 and list 4 pick
// the MaterialSetka row with category 17, so the statement selects that master row's attachments
// of category 17.
std::pair<qint64, int> TDataMod::rebuildDopStatement(int listNumber)
{
    static const DopSource sources[] = {
        {{2, 25, 26}, &TDataMod::MaterialImpost, {10, 17, 0, 0, 0, 0}},
        {{11, 31}, &TDataMod::MaterialPetli, {17, 0, 0, 0, 0, 0}},
        {{12, 27, 28}, &TDataMod::MaterialZamok, {10, 17, 0, 0, 0, 0}},
        {{15, 32, 33, 34, 35, 36, 37}, &TDataMod::MaterialSetka, {10, 7, 8, 17, 11, 14}},
        {{18}, &TDataMod::MaterialPRZAP, {9, 10, 0, 0, 0, 0}},
        {{22, 40, 41, 42}, &TDataMod::MaterialPorog, {10, 17, 7, 0, 0, 0}},
    };
    const int code = prog::state().currentCode;
    const DopSource* source = nullptr;
    for (const DopSource& candidate : sources) {
        // When several rows contain the code, the last one wins.
        if (candidate.codes.contains(code))
            source = &candidate;
    }
    // The glass fill's own sub-list codes each rebuild one of its two lists.
    if ((code == 38 && listNumber == 1) || (code == 39 && listNumber == 2))
        source = &sources[4];
    // listNumber must be 1 to 6, since it indexes the six categories.
    if (!source || source->kinds[size_t(listNumber - 1)] == 0)
        return {0, 0}; // any other code leaves the statement as it was

    DataSet* master = this->*(source->master);
    // An empty master list gives key 0, whose statement matches no attachments.
    const qint64 masterId = master->recordCount() > 0 ? master->fieldInteger(QStringLiteral("ID_MATERIAL")) : 0;
    const QString head = listNumber == 1
        ? QStringLiteral("select a.name_mat, b.kolvo, b.id_dop_mat from MATERIAL a, DOP_MAT b where b.id_mat_dopol=a.id_material  and b.id_material=")
        : QStringLiteral("select a.name_mat, b.kolvo, b.id_dop_mat from MATERIAL a, DOP_MAT b where b.id_mat_dopol=a.id_material and b.id_material=");
    DataSet* list = dataSet(QStringLiteral("Material_Dop") + QString::number(listNumber));
    list->setStatement((head + sql::number(masterId) + QStringLiteral(" and ") + QStringLiteral("a.id_kategor=")
                        + sql::number(source->kinds[size_t(listNumber - 1)]) + QStringLiteral(" ")
                        + QStringLiteral("order by a.name_mat;")).trimmed());
    return {masterId, source->kinds[size_t(listNumber - 1)]};
}

// The sub-lists of one row come from one statement: one round trip instead of
// one per list on a distant server. Each list gets the rows of its category in
// the order its own statement gives them (by name); the lists' statements stay
// as they are, and when a list's statement was left as it was, or the joint
// read fails, each list is read on its own.
void TDataMod::reopenDops(int count)
{
    std::vector<std::pair<DataSet*, int>> lists; // each list with its category
    qint64 masterId = 0;
    // A single list gains nothing from a joint read.
    bool together = count > 1;
    QStringList kinds;
    for (int n = 1; n <= count; ++n) {
        DataSet* list = dataSet(QStringLiteral("Material_Dop") + QString::number(n));
        list->close();
        const auto [id, kind] = rebuildDopStatement(n);
        // The joint read is used only when every list was rebuilt and all of them share one master
        // key.
        together = together && kind != 0 && (n == 1 || id == masterId);
        masterId = id;
        kinds << sql::number(kind);
        lists.emplace_back(list, kind);
    }
    FetchedRows all;
    QSqlError error;
    // Short-circuit: the joint select is not sent at all when the lists cannot share it.
    together = together
        && ReadSession::of(m_connectionName).select(
            QStringLiteral("select a.name_mat, b.kolvo, b.id_dop_mat, a.id_kategor from MATERIAL a, DOP_MAT b "
                           "where b.id_mat_dopol=a.id_material and b.id_material=")
                + sql::number(masterId) + QStringLiteral(" and a.id_kategor in (") + kinds.join(QStringLiteral(", "))
                + QStringLiteral(") order by a.name_mat"),
            all, &error);
    for (const auto& [list, kind] : lists) {
        if (!together) {
            // A failed or skipped joint read falls back to each list's own open, whose before-open
            // hook rebuilds its statement again.
            list->open();
            continue;
        }
        constexpr int kShown = 3; // name, quantity, key; the category only sorts the rows out
        FetchedRows rows;
        rows.columns.assign(all.columns.begin(), all.columns.begin() + kShown);
        rows.values.resize(kShown);
        for (int row = 0; row < all.rowCount; ++row) {
            // The fourth column is the category; a row goes to every list of that category.
            if (all.values[kShown].integers[size_t(row)] != kind)
                continue;
            for (int c = 0; c < kShown; ++c) {
                const ColumnValues& from = all.values[size_t(c)];
                ColumnValues& to = rows.values[size_t(c)];
                to.nulls.push_back(from.nulls[size_t(row)]);
                // Rows are copied column by column into the store that matches the column's kind,
                // keeping the name order of the joint select.
                switch (rows.columns[size_t(c)].kind) {
                case FetchedColumn::Kind::Integer: to.integers.push_back(from.integers[size_t(row)]); break;
                case FetchedColumn::Kind::Numeric: to.numerics.push_back(from.numerics[size_t(row)]); break;
                case FetchedColumn::Kind::Text: to.texts.push_back(from.texts[size_t(row)]); break;
                }
            }
            ++rows.rowCount;
        }
        list->openWith(std::move(rows));
    }
}

void TDataMod::connectMasterDetail()
{
    const QList<DataSet*> dops = {Material_Dop1, Material_Dop2, Material_Dop3,
                                  Material_Dop4, Material_Dop5, Material_Dop6};
    // Every open of a sub-list, from any caller, first rebuilds its statement for the current
    // master row.
    for (int i = 0; i < dops.size(); ++i)
        dops[i]->setBeforeOpen([this, i] { rebuildDopStatement(i + 1); });

    // A held key's moves read the sub-lists once, for the row the cursor rests on.
    auto follow = [this](DataSet* master, void (TDataMod::*refresh)()) {
        // The reread of the sub-lists is handed to DetailReloads instead of running on each row
        // change.
        connect(master, &DataSet::currentRowChanged, this,
                [this, master, refresh] { m_detailReloads->request(master, [this, refresh] { (this->*refresh)(); }); });
    };
    follow(MaterialImpost, &TDataMod::DSMaterialImpostDataChange);
    follow(MaterialZamok, &TDataMod::DSMaterialZamokDataChange);
    follow(MaterialPetli, &TDataMod::DSMaterialPetliDataChange);
    follow(MaterialSetka, &TDataMod::DSMaterialSetkaDataChange);
    follow(MaterialPorog, &TDataMod::DSMaterialPorogDataChange);
    follow(MaterialFurnitura, &TDataMod::DSMaterialFurnituraDataChange);
    follow(Proiz_Otkr, &TDataMod::DSProiz_OtkrDataChange);
}

void TDataMod::DSMaterialImpostDataChange()
{
    // Two sub-lists: the MaterialImpost row has two used categories.
    reopenDops(2);
}

void TDataMod::DSMaterialZamokDataChange()
{
    // Two sub-lists: the MaterialZamok row has two used categories.
    reopenDops(2);
}

void TDataMod::DSMaterialPetliDataChange()
{
    // One sub-list; its reopen runs the before-open hook, which rebuilds the statement.
    Material_Dop1->reopen();
}

void TDataMod::DSMaterialSetkaDataChange()
{
    // All six sub-lists are used by the MaterialSetka row.
    reopenDops(6);
}

void TDataMod::DSMaterialPorogDataChange()
{
    // Three sub-lists: the MaterialPorog row has three used categories.
    reopenDops(3);
}

void TDataMod::DSMaterialFurnituraDataChange()
{
    // An empty fitting list gives key 0, which reads no ranges.
    const qint64 fitting = MaterialFurnitura->recordCount() > 0 ? MaterialFurnitura->fieldInteger(QStringLiteral("ID_MATERIAL")) : 0;
    Diap_otkriv->close();
    Diap_otkriv->setStatement((QStringLiteral("select id_diapazon_otkr,visota_ot,visota_do,shirina_ot,shirina_do,tip_otkr,kolvo from  DIAPAZON_OTKR where id_material=")
                               + sql::number(fitting) + QStringLiteral(" ")
                               + QStringLiteral("order by visota_ot,visota_do,shirina_ot,shirina_do")).trimmed());
    Diap_otkriv->open();
}

void TDataMod::DSProiz_OtkrDataChange()
{
    // Without a producer row the fitting list is only closed, and no producer name is emitted.
    if (Proiz_Otkr->recordCount() == 0) {
        MaterialFurnitura->close();
        return;
    }
    MaterialFurnitura->close();
    // The fittings are limited to the current producer and to category 13, joined to the screw
    // name.
    MaterialFurnitura->setStatement((QStringLiteral("select a.id_material, a.id_proizvodit_otkr, a.name_mat, a.id_shurup, a.kol_shr_pm, a.sebest, a.stoim, a.type_valuta, a.id_sovmest,b.name_mat as name_shurup from MATERIAL a, MATERIAL b where a.id_proizvodit_otkr=")
                                     + sql::number(Proiz_Otkr->fieldInteger(QStringLiteral("ID_PROIZVODIT_OTKR"))) + QStringLiteral(" ")
                                     + QStringLiteral("and b.id_material=a.id_shurup and ") + QStringLiteral("a.ID_KATEGOR=13 ")
                                     + QStringLiteral("order by a.name_mat;")).trimmed());
    MaterialFurnitura->open();
    // Emitted after the fitting list has been reopened for that producer.
    emit producerNameChanged(Proiz_Otkr->fieldText(QStringLiteral("NAME")));
}
