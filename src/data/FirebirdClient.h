#pragma once
// What the parts that talk to Firebird's client interface directly share: the
// attachment behind the program's Qt connection, and a failed call's status
// in the form the rest of the program reads errors in (as Qt's driver gives them).

#include <QSqlError>
#include <QString>

#include <ibase.h>

namespace fbclient {

// The attachment of a Qt connection (QIBASE); 0 when it is not open.
isc_db_handle attachmentOf(const QString& connectionName);

// A status vector's messages, joined as Qt's driver joins them.
QString messageOf(const ISC_STATUS* status);

// A failed call as a QSqlError: `what` as the driver text, the messages as the
// database text and the SQL code as the native code.
QSqlError errorFrom(const ISC_STATUS* status, const char* what,
                    QSqlError::ErrorType type = QSqlError::StatementError);

// True when the status says the attachment itself is gone: nothing held on it is usable.
bool attachmentLost(const ISC_STATUS* status);

} // namespace fbclient
