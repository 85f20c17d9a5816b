#pragma once
// The changes of one user action, written through Firebird's client interface
// on the attachment of the program's Qt connection: the transaction is started,
// each statement is sent once (the server prepares and runs it in one round
// trip) and the transaction committed. A single UPDATE thus costs three round
// trips where Qt's driver spends five (start, prepare, execute, a separate
// question for the row count, commit): on a distant server that is the wait
// after every OK.
//
// The transaction is Firebird's default (snapshot, waiting for a row another
// workstation holds), as the one Qt's driver starts.

#include <QSqlError>
#include <QString>

#include <ibase.h>

#include <optional>

class WriteTransaction {
public:
    explicit WriteTransaction(const QString& connectionName);
    ~WriteTransaction(); // a transaction neither committed nor rolled back is rolled back
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool start();
    // Runs a statement that returns nothing.
    bool execute(const QString& statement);
    // Runs the statement and gives back how many rows it changed, in the same
    // round trip; with a condition, the statement runs only while the condition
    // holds and changes 0 rows otherwise. Empty when the statement failed.
    std::optional<qint64> executeCounted(const QString& statement, const QString& condition = {});
    bool commit();
    void rollback();

    // Why the last call failed.
    QSqlError lastError() const { return m_error; }

    // The statement, unchanged, inside the EXECUTE BLOCK that executeCounted() sends.
    static QString countedBlock(const QString& statement, const QString& condition);

private:
    QString m_connectionName;
    isc_db_handle m_db = 0;
    isc_tr_handle m_tr = 0;
    QSqlError m_error;
};
