#pragma once
// The data module: the one connection to the catalog, every list the windows
// show, the master-detail refreshes between them, and the statement runner
// through which every change goes.
//
// Every statement that succeeds is committed at once and the statements of
// one user action succeed or fail together, so a crash never loses finished
// work and other workstations see changes as soon as they are made.

#include "data/CatalogRules.h"
#include "data/DataSet.h"

#include <QObject>
#include <QStringList>

#include <functional>

class DetailReloads;

class TDataMod : public QObject {
    Q_OBJECT
public:
    explicit TDataMod(QObject* parent = nullptr);
    ~TDataMod() override;

    // The name tried first, silently, at start-up.
    static QString storedDatabaseName();
    // "127.0.0.1:" + folder + "/data/TARVENIXBR.FDB".
    static QString loopbackDatabaseName(const QString& folder);
    // The same file opened directly through the embedded engine.
    static QString embeddedDatabaseName(const QString& folder);

    // Opens the connection to the named catalog (closing any previous one).
    // User and password are SYSDBA/ravenglow unless ISC_USER/ISC_PASSWORD are set.
    // A server that does not answer is given up after fbconn::bounds().connectSeconds.
    bool connectTo(const QString& databaseName);
    bool isConnected() const;
    // The open catalog in the user's words: "Catalog /path on server host" or
    // "Local catalog /path"; empty when none is open.
    QString catalogDescription() const;
    // Attaches again to the same catalog after the connection was lost,
    // keeping every list and its current row. Bounded like connectTo().
    bool reconnect();
    QString databaseName() const { return m_databaseName; }
    QString lastConnectError() const { return m_lastConnectError; }
    QString connectionName() const { return m_connectionName; }

    // Runs one data-changing statement. A refused statement, or an UPDATE that
    // finds no row, is reported to the user and changes nothing. A DELETE that
    // finds no row is not a failure: the row is gone, as the user wanted.
    // The return value tells the callers that need to know.
    bool ZAPROS_SQL(const QString& statement);

    // Runs the statements of one user action in one transaction: all or none.
    bool runAll(const QStringList& statements);

    // The same for a window that tells the user itself when another workstation got in the
    // way: a refusal by the catalog's rules (catalogrule) is given back instead of reported.
    // With a basis, the one statement (an UPDATE) writes only while its row still holds the
    // basis values, else it is refused as RowChanged. Any other failure is reported as by
    // ZAPROS_SQL. The statement and its guard travel together (WriteTransaction::executeCounted).
    struct WriteResult {
        bool saved = false;
        catalogrule::Refusal refusal;
    };
    WriteResult runChecked(const QStringList& statements, const class RowBasis* basis = nullptr);

    // A single value of a look-up query (e.g. a count); an invalid QVariant when
    // the statement fails or returns no row or a null. Read as the lists are (ReadSession).
    QVariant singleValue(const QString& statement);

    // Free when no row of the table carries the name, or the first row with it
    // (smallest key) is the row with the own key; the database's own equality
    // on the name column decides. Unchecked when the query failed (the user was
    // told why): such a name is neither free nor known to be taken.
    enum class NameUse { Free, Taken, Unchecked };
    NameUse nameUse(const QString& table, const QString& keyColumn, const QString& nameColumn, const QString& name,
                    qint64 ownKey);
    bool nameMayBeUsed(const QString& table, const QString& keyColumn, const QString& nameColumn,
                       const QString& name, qint64 ownKey)
    {
        return nameUse(table, keyColumn, nameColumn, name, ownKey) == NameUse::Free;
    }

    // Every insert sends key 0; the database gives the real key.
    static int GetDataSetID(const QString& keyColumn, const QString& table);

    // How the user is told about a refused statement (the message window, once
    // it exists) and what happens after it (the current category is shown again).
    void setErrorReporter(std::function<void(const QString&)> reporter) { m_reportError = std::move(reporter); }
    void setAfterStatementError(std::function<void()> after) { m_afterStatementError = std::move(after); }

    // The message for a statement the database refused, in the form the user sees.
    static QString serverErrorText(const QString& reason);
    static QString clientErrorText(const QString& reason);

    // Lists, by the names the windows use.
    DataSet* MaterialRama;
    DataSet* MaterialImpost;
    DataSet* MaterialStvorka;
    DataSet* MaterialUsilitel;
    DataSet* MaterialPLZAP;
    DataSet* MaterialPRZAP;
    DataSet* MaterialPetli;
    DataSet* MaterialZamok;
    DataSet* MaterialSetka;
    DataSet* MaterialPorog;
    DataSet* Proiz_Otkr;
    DataSet* MaterialFurnitura;
    DataSet* Diap_otkriv;
    DataSet* Material_Dop1;
    DataSet* Material_Dop2;
    DataSet* Material_Dop3;
    DataSet* Material_Dop4;
    DataSet* Material_Dop5;
    DataSet* Material_Dop6;
    DataSet* Console1;
    DataSet* Console2;
    DataSet* Console3;
    DataSet* MaterialOneGrid;
    DataSet* qrOtliv;
    DataSet* ZATRATI;
    DataSet* List_Mat;
    DataSet* Dop_Mat;
    DataSet* PROVERKA_UNQ;
    DataSet* Delete; // the delete dialog's reference checks set its statement

    QList<DataSet*> dataSets() const { return m_dataSets; }
    DataSet* dataSet(const QString& name) const;

    // Closes every list (before the connection goes, or for a fresh start).
    void closeAll();

signals:
    // The producer's name for the fittings view, each time the producer list moves.
    void producerNameChanged(const QString& name);
    // Each statement the runner is given, as given, just before it runs.
    void statementRun(const QString& statement);

private:
    DataSet* makeDataSet(const QString& name, const QString& statement);
    void addCalculatedFields();
    void connectMasterDetail();
    // The list's master key and category; {0, 0} when the statement was left as it was.
    std::pair<qint64, int> rebuildDopStatement(int listNumber);
    void reopenDops(int count); // Material_Dop1 .. Material_Dop<count>, read together
    void reportStatementError(const QString& text);
    WriteResult write(const QStringList& statements, const RowBasis* basis, bool reportRefusals);
    struct Attempt;
    Attempt runStatements(const QStringList& statements, const RowBasis* basis);
    bool recoverConnection(const QSqlError& error, bool timedOut);
    bool reconnectOnce();
    bool firstLossReport();
    QString failureText(const QSqlError& error);
    bool openConnection(const QString& databaseName);

    // Master-detail refreshes, one per master list.
    void DSMaterialImpostDataChange();
    void DSMaterialZamokDataChange();
    void DSMaterialPetliDataChange();
    void DSMaterialSetkaDataChange();
    void DSMaterialPorogDataChange();
    void DSMaterialFurnituraDataChange();
    void DSProiz_OtkrDataChange();

    QString m_connectionName;
    DetailReloads* m_detailReloads;
    QString m_databaseName;
    QString m_lastConnectError;
    QString m_connectionNotice; // what the user is told instead of a statement error
    bool m_reconnectTried = false; // once per action: until control is back in the event loop
    bool m_lossReported = false; // the user was told in this action that the server is away
    QList<DataSet*> m_dataSets;
    std::function<void(const QString&)> m_reportError;
    std::function<void()> m_afterStatementError;
};

// The support address named in the error messages.
inline constexpr const char* kSupportEmail = "support@tarvenix.example";
