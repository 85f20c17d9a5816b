/*
 * Connects Qt's QIBASE connection with direct Firebird client calls. attachmentOf takes the raw
 * attachment handle out of the driver. The other helpers turn a status vector into text, into a
 * QSqlError, or into a verdict on whether the attachment is lost.
 */
#include "data/FirebirdClient.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <cstring>

namespace fbclient {

isc_db_handle attachmentOf(const QString& connectionName)
{
    const QSqlDatabase database = QSqlDatabase::database(connectionName, false);
    if (!database.isOpen() || !database.driver())
        return 0;
    const QVariant handle = database.driver()->handle();
    // The variant's bytes are copied out as they are, so its type must be exactly as wide as
    // isc_db_handle; any other handle yields 0.
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_db_handle)))
        return 0;
    isc_db_handle value = 0;
    std::memcpy(&value, handle.constData(), sizeof value);
    return value;
}

QString messageOf(const ISC_STATUS* status)
{
    QString message;
    char buffer[1024];
    const ISC_STATUS* next = status;
    // fb_interpret moves next along the vector and returns 0 once no message is left; each message
    // is cut to the buffer's 1024 bytes.
    while (fb_interpret(buffer, sizeof buffer, &next)) {
        if (!message.isEmpty())
            message += QStringLiteral(" - ");
        message += QString::fromUtf8(buffer);
    }
    return message;
}

QSqlError errorFrom(const ISC_STATUS* status, const char* what, QSqlError::ErrorType type)
{
    return QSqlError(QString::fromLatin1(what), messageOf(status), type, QString::number(isc_sqlcode(status)));
}

bool attachmentLost(const ISC_STATUS* status)
{
    // status[1] holds the first error code in the vector.
    switch (status[1]) {
    case isc_network_error:
    case isc_net_read_err:
    case isc_net_write_err:
    case isc_lost_db_connection:
    case isc_bad_db_handle:
    case isc_att_shutdown:
    case isc_shutdown:
        return true;
    default:
        return false;
    }
}

} // namespace fbclient
