/*
 * Wraps one Firebird transaction on the attachment behind a named Qt connection. start() must run
 * first: it finds the attachment and starts the transaction that execute(), executeCounted() and
 * commit() use through m_db and m_tr. Each failing call records a QSqlError for lastError(). A
 * transaction still open at destruction, including one whose commit failed, is rolled back.
 */
#include "data/WriteTransaction.h"

#include "data/FirebirdClient.h"

WriteTransaction::WriteTransaction(const QString& connectionName) : m_connectionName(connectionName)
{
}

WriteTransaction::~WriteTransaction()
{
    rollback();
}

bool WriteTransaction::start()
{
    m_db = fbclient::attachmentOf(m_connectionName);
    if (!m_db) {
        m_error = QSqlError(QStringLiteral("No connection"), QStringLiteral("No connection to the catalog database."),
                            QSqlError::ConnectionError);
        return false;
    }
    ISC_STATUS_ARRAY status;
    // One database handle and no parameter block are passed, so the server's default transaction
    // options apply. On failure the handle is cleared, leaving rollback() nothing to undo.
    if (isc_start_transaction(status, &m_tr, 1, &m_db, 0, nullptr)) {
        m_error = fbclient::errorFrom(status, "Could not start transaction", QSqlError::TransactionError);
        m_tr = 0;
        return false;
    }
    return true;
}

bool WriteTransaction::execute(const QString& statement)
{
    const QByteArray text = statement.toUtf8();
    ISC_STATUS_ARRAY status;
    if (isc_dsql_execute_immediate(status, &m_db, &m_tr, 0, text.constData(), SQL_DIALECT_V6, nullptr)) {
        m_error = fbclient::errorFrom(status, "Unable to execute query");
        return false;
    }
    return true;
}

std::optional<qint64> WriteTransaction::executeCounted(const QString& statement, const QString& condition)
{
    const QByteArray text = countedBlock(statement, condition).toUtf8();
    // The one output, described here: the server hands it back in the answer to the execute.
    XSQLDA out{}; // room for one variable
    out.version = SQLDA_VERSION1;
    out.sqln = 1;
    out.sqld = 1;
    ISC_LONG changed = 0;
    short isNull = 0;
    // The odd type (SQL_LONG + 1) marks the variable as nullable, so the server reports NULL
    // through sqlind into isNull. A NULL count is returned as 0.
    out.sqlvar[0].sqltype = SQL_LONG + 1;
    out.sqlvar[0].sqllen = sizeof changed;
    out.sqlvar[0].sqldata = reinterpret_cast<ISC_SCHAR*>(&changed);
    out.sqlvar[0].sqlind = &isNull;
    ISC_STATUS_ARRAY status;
    if (isc_dsql_exec_immed2(status, &m_db, &m_tr, 0, text.constData(), SQL_DIALECT_V6, nullptr, &out)) {
        m_error = fbclient::errorFrom(status, "Unable to execute query");
        return std::nullopt;
    }
    return isNull ? 0 : qint64(changed);
}

bool WriteTransaction::commit()
{
    ISC_STATUS_ARRAY status;
    // On failure m_tr keeps its handle, so a later rollback() or the destructor still ends the
    // transaction.
    if (isc_commit_transaction(status, &m_tr)) {
        m_error = fbclient::errorFrom(status, "Unable to commit transaction", QSqlError::TransactionError);
        return false;
    }
    m_tr = 0;
    return true;
}

void WriteTransaction::rollback()
{
    if (!m_tr)
        return;
    ISC_STATUS_ARRAY ignored;
    isc_rollback_transaction(ignored, &m_tr);
    m_tr = 0; // a lost connection cannot roll back; the server drops the transaction with it
}

QString WriteTransaction::countedBlock(const QString& statement, const QString& condition)
{
    QString body = statement.trimmed();
    if (!body.endsWith(QLatin1Char(';')))
        body += QLatin1Char(';');
    body += QStringLiteral(" ROWS_CHANGED = row_count;");
    // For example, with condition "A=0" the statement "UPDATE T SET A=1 WHERE ID=5" becomes
    // "ROWS_CHANGED = 0; if (A=0) then begin UPDATE T SET A=1 WHERE ID=5; ROWS_CHANGED =
    // row_count; end", so a false condition reports 0 rows.
    if (!condition.isEmpty())
        body = QStringLiteral("ROWS_CHANGED = 0; if (") + condition + QStringLiteral(") then begin ") + body
            + QStringLiteral(" end");
    return QStringLiteral("execute block returns (ROWS_CHANGED integer) as begin ") + body + QStringLiteral(" suspend; end");
}
