/*
 * Runs read-only SELECTs straight through the Firebird client, on the attachment behind a Qt
 * connection, with one session per connection name. Each select makes sure a read-committed,
 * read-only transaction is open on the current attachment. It then rewrites integer literals after
 * '=' into parameters, so that statements differing only in those numbers share one prepared
 * statement. Up to 64 prepared statements are kept, in least-recently-used order. run decodes the
 * fetched rows into FetchedRows' typed column vectors. When Qt's attachment changes or goes, or a
 * call reports it lost, all statements and the transaction are released and opened again on the
 * next call.
 */
#include "data/ReadSession.h"

#include "data/FirebirdClient.h"

#include <ibase.h>

#include <QDateTime>
#include <QHash>

#include <cmath>
#include <cstring>
#include <list>

namespace {

// Statements kept prepared per connection; the least recently used goes first.
constexpr int kKeptStatements = 64;

// The characters that may continue a word or number; digits followed by one of them are not a
// literal (e.g. =12abc or =1.5).
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('.');
}

} // namespace

// Copies the statement, stepping over quoted texts and comments unchanged, and replaces each
// integer literal right after '=' with '?', collecting its value. E.g. "WHERE ID = 42 AND R3=-7"
// becomes "WHERE ID = ? AND R3=?" with values {42, -7}; the spaces before a number are kept. '>='
// and '<=' end in '=' and are rewritten the same way.
ReadSession::Shape ReadSession::shapeOf(const QString& statement)
{
    Shape shape;
    shape.text.reserve(statement.size());
    const qsizetype n = statement.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = statement[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            // A doubled quote inside a quoted part is an escaped quote and is stepped over two
            // characters at a time; a quote never closed runs to the end.
            while (j < n && !(statement[j] == c && !(j + 1 < n && statement[j + 1] == c)))
                j += statement[j] == c ? 2 : 1;
            shape.text += QStringView(statement).mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && statement[i + 1] == QLatin1Char('*')) {
            // A block comment never closed runs to the end of the statement, and so does a line
            // comment with no newline after it.
            const qsizetype end = statement.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            shape.text += QStringView(statement).mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && statement[i + 1] == QLatin1Char('-')) {
            const qsizetype end = statement.indexOf(QLatin1Char('\n'), i);
            const qsizetype stop = end < 0 ? n : end;
            shape.text += QStringView(statement).mid(i, stop - i);
            i = stop;
            continue;
        }
        shape.text += c;
        ++i;
        if (c != QLatin1Char('='))
            continue;
        qsizetype start = i;
        while (start < n && statement[start] == QLatin1Char(' '))
            ++start;
        qsizetype end = start;
        if (end < n && statement[end] == QLatin1Char('-'))
            ++end;
        const qsizetype digits = end;
        while (end < n && statement[end].isDigit())
            ++end;
        // No digits, or digits that run into a word character, leave the text as written.
        if (end == digits || (end < n && isWordChar(statement[end])))
            continue;
        bool ok = false;
        const qint64 value = QStringView(statement).mid(start, end - start).toLongLong(&ok);
        // Values outside the 32-bit range stay as literals.
        if (!ok || value < INT32_MIN || value > INT32_MAX)
            continue;
        shape.text += QStringView(statement).mid(i, start - i);
        shape.text += QLatin1Char('?');
        shape.values.push_back(value);
        i = end;
    }
    return shape;
}

namespace {

// Texts that repeat down a column (the joined names of linked materials)
// share one string; a column whose values are mostly distinct stops trying.
class TextInterner {
public:
    // Returns the shared copy of a text already seen in this column. After 512 texts, if more than
    // half of them were new, interning stops for the column and its table is freed.
    QString intern(QString&& text)
    {
        if (!m_active)
            return std::move(text);
        ++m_seen;
        auto it = m_texts.constFind(text);
        if (it != m_texts.constEnd())
            return *it;
        m_texts.insert(text, text);
        if (m_seen >= 512 && m_texts.size() * 2 > m_seen) {
            m_active = false;
            m_texts.clear();
        }
        return std::move(text);
    }

private:
    QHash<QString, QString> m_texts;
    qsizetype m_seen = 0;
    bool m_active = true;
};

XSQLDA* newArea(short vars)
{
    // calloc zeroes the area; sqln is its capacity, and sqld is filled in by the describe calls.
    auto* area = static_cast<XSQLDA*>(calloc(1, XSQLDA_LENGTH(vars)));
    area->version = SQLDA_VERSION1;
    area->sqln = vars;
    return area;
}

struct AreaDeleter {
    void operator()(XSQLDA* area) const { free(area); }
};
using Area = std::unique_ptr<XSQLDA, AreaDeleter>;

// Gives each variable of the area a buffer for its value and its null flag.
void allocateBuffers(XSQLDA* area, std::vector<char>& buffer, std::vector<short>& nulls)
{
    // Two passes: the first sizes one buffer with each value at an 8-byte boundary, and the second
    // points each sqldata into it; VARYING values get 2 more bytes for their length. E.g. a SHORT
    // then a VARCHAR(10): offsets 0 and 8, size 20, buffer 28.
    size_t size = 0;
    for (int i = 0; i < area->sqld; ++i) {
        const XSQLVAR& var = area->sqlvar[i];
        const size_t length = size_t(var.sqllen) + ((var.sqltype & ~1) == SQL_VARYING ? 2 : 0);
        size = (size + 7) / 8 * 8 + length;
    }
    buffer.assign(size + 8, 0);
    // sqldata and sqlind point into these vectors, so they must not be resized while the statement
    // is in use; at least one null flag exists even with no variables.
    nulls.assign(size_t(std::max<short>(area->sqld, 1)), 0);
    size = 0;
    for (int i = 0; i < area->sqld; ++i) {
        XSQLVAR& var = area->sqlvar[i];
        const size_t length = size_t(var.sqllen) + ((var.sqltype & ~1) == SQL_VARYING ? 2 : 0);
        size = (size + 7) / 8 * 8;
        var.sqldata = buffer.data() + size;
        var.sqlind = &nulls[size_t(i)];
        size += length;
    }
}

} // namespace

// Holds the attachment the session last saw, its open read transaction, and the prepared
// statements keyed by their SQL text; recent orders those texts from most to least recently used.
struct ReadSession::Private {
    struct Prepared {
        isc_stmt_handle handle = 0;
        Area out;
        Area in;
        std::vector<char> outBuffer, inBuffer;
        std::vector<short> outNulls, inNulls;
        // Points at this statement's text in recent, so prepare can move it to the front and drop
        // can erase it without a search.
        std::list<QString>::iterator recent;
    };

    QString connectionName;
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    QHash<QString, Prepared*> statements;
    std::list<QString> recent; // most recently used first
    // One status vector for all calls; after a failure select reads it to decide whether the
    // attachment is lost.
    ISC_STATUS_ARRAY status{};

    bool ensure(QSqlError* error);
    void release(bool detachLeftOver);
    void drop(const QString& text);
    Prepared* prepare(const QString& text, QSqlError* error);
    bool bind(Prepared* statement, const std::vector<qint64>& values);
    bool run(Prepared* statement, FetchedRows& rows, QSqlError* error);
    QString readBlob(ISC_QUAD id);
};

namespace {
// A session lives from its first of() until end() for the same connection name.
QHash<QString, ReadSession*>& sessions()
{
    static QHash<QString, ReadSession*> all;
    return all;
}
} // namespace

ReadSession& ReadSession::of(const QString& connectionName)
{
    // The reference into the hash lets one lookup both find a missing entry and fill it in.
    ReadSession*& session = sessions()[connectionName];
    if (!session)
        session = new ReadSession(connectionName);
    return *session;
}

void ReadSession::end(const QString& connectionName)
{
    // take removes the entry; for an unknown name it yields null, and deleting null does nothing.
    delete sessions().take(connectionName);
}

ReadSession::ReadSession(const QString& connectionName) : d(std::make_unique<Private>())
{
    d->connectionName = connectionName;
}

// Detaches d->db only when Qt's connection no longer has it as its attachment; an attachment Qt
// still uses is left to Qt.
ReadSession::~ReadSession()
{
    // The connection is still Qt's to close: only what this session holds goes.
    d->release(fbclient::attachmentOf(d->connectionName) != d->db);
}

int ReadSession::preparedCount() const
{
    return int(d->statements.size());
}

bool ReadSession::Private::ensure(QSqlError* error)
{
    const isc_db_handle current = fbclient::attachmentOf(connectionName);
    if (current != db) {
        // Qt closed or replaced the connection; if its detach was refused because
        // of our transaction, the old attachment is still there: finish it.
        release(true);
        db = current;
    }
    if (!db) {
        *error = QSqlError(QStringLiteral("No connection"), QStringLiteral("No connection to the catalog database."),
                           QSqlError::ConnectionError);
        return false;
    }
    if (tr)
        return true;
    // read_committed with rec_version reads the latest committed version of each row, and nowait
    // makes a lock conflict fail at once. The transaction stays open across selects until release,
    // and each select still sees newer commits.
    static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                               isc_tpb_nowait};
    if (isc_start_transaction(status, &tr, 1, &db, short(sizeof tpb), tpb)) {
        *error = fbclient::errorFrom(status, "Could not start the read transaction");
        tr = 0;
        // A lost attachment is forgotten without a detach, so the next call takes up whatever Qt's
        // connection then holds.
        if (fbclient::attachmentLost(status))
            release(false);
        return false;
    }
    return true;
}

// Statements are freed before the transaction ends, and a commit that fails falls back to
// rollback. detachLeftOver is true only for an attachment that Qt's connection no longer holds.
void ReadSession::Private::release(bool detachLeftOver)
{
    ISC_STATUS_ARRAY ignored;
    for (Prepared* statement : std::as_const(statements)) {
        isc_dsql_free_statement(ignored, &statement->handle, DSQL_drop);
        delete statement;
    }
    statements.clear();
    recent.clear();
    if (tr && isc_commit_transaction(ignored, &tr))
        isc_rollback_transaction(ignored, &tr);
    tr = 0;
    if (detachLeftOver && db)
        isc_detach_database(ignored, &db);
    db = 0;
}

void ReadSession::Private::drop(const QString& text)
{
    // take both looks up and removes the entry; a text that was never kept is ignored.
    Prepared* statement = statements.take(text);
    if (!statement)
        return;
    ISC_STATUS_ARRAY ignored;
    isc_dsql_free_statement(ignored, &statement->handle, DSQL_drop);
    recent.erase(statement->recent);
    delete statement;
}

ReadSession::Private::Prepared* ReadSession::Private::prepare(const QString& text, QSqlError* error)
{
    if (Prepared* kept = statements.value(text)) {
        // splice relinks the existing node at the front, so the iterator stored in the statement
        // stays valid.
        recent.splice(recent.begin(), recent, kept->recent);
        return kept;
    }
    auto statement = std::make_unique<Prepared>();
    // 32 result columns are described on the first try; a wider result is described again into an
    // area of its exact size.
    statement->out.reset(newArea(32));
    const QByteArray sql = text.toUtf8();
    if (isc_dsql_allocate_statement(status, &db, &statement->handle)
        || isc_dsql_prepare(status, &tr, &statement->handle, 0, sql.constData(), SQL_DIALECT_V6, statement->out.get())) {
        *error = fbclient::errorFrom(status, "Unable to prepare statement");
        // The Prepared and its areas are freed by unique_ptr on return; only the server's
        // statement handle needs an explicit free.
        ISC_STATUS_ARRAY ignored;
        if (statement->handle)
            isc_dsql_free_statement(ignored, &statement->handle, DSQL_drop);
        return nullptr;
    }
    // Both descriptions came with the prepare; asking again costs no round trip.
    if (statement->out->sqld > statement->out->sqln) {
        statement->out.reset(newArea(statement->out->sqld));
        isc_dsql_describe(status, &statement->handle, SQL_DIALECT_V6, statement->out.get());
    }
    // Up to 8 parameters are described first, then the area is resized the same way as the output
    // one.
    statement->in.reset(newArea(8));
    isc_dsql_describe_bind(status, &statement->handle, SQL_DIALECT_V6, statement->in.get());
    if (statement->in->sqld > statement->in->sqln) {
        statement->in.reset(newArea(statement->in->sqld));
        isc_dsql_describe_bind(status, &statement->handle, SQL_DIALECT_V6, statement->in.get());
    }
    allocateBuffers(statement->out.get(), statement->outBuffer, statement->outNulls);
    // Every parameter is sent as a whole number; the server converts it to the
    // type of what it is compared with.
    for (int i = 0; i < statement->in->sqld; ++i) {
        XSQLVAR& var = statement->in->sqlvar[i];
        // The low bit set declares the parameter nullable, so its sqlind is read; bind sets it to
        // 0 for each value.
        var.sqltype = SQL_INT64 | 1;
        var.sqlscale = 0;
        var.sqlsubtype = 0;
        var.sqllen = sizeof(ISC_INT64);
    }
    allocateBuffers(statement->in.get(), statement->inBuffer, statement->inNulls);

    // At 64 kept statements the least recently used one, at the back of recent, is dropped before
    // the new one goes in.
    if (statements.size() >= kKeptStatements)
        drop(recent.back());
    recent.push_front(text);
    statement->recent = recent.begin();
    Prepared* kept = statement.release();
    statements.insert(text, kept);
    return kept;
}

bool ReadSession::Private::bind(Prepared* statement, const std::vector<qint64>& values)
{
    // The server's parameter count must equal the number of values shapeOf took out; otherwise
    // select falls back to the statement as written.
    if (statement->in->sqld != int(values.size()))
        return false;
    for (size_t i = 0; i < values.size(); ++i) {
        const ISC_INT64 value = values[i];
        std::memcpy(statement->in->sqlvar[i].sqldata, &value, sizeof value);
        *statement->in->sqlvar[i].sqlind = 0;
    }
    return true;
}

QString ReadSession::Private::readBlob(ISC_QUAD id)
{
    isc_blob_handle blob = 0;
    QByteArray bytes;
    // An open failure gives an empty text; segments are appended as bytes and decoded as UTF-8
    // once at the end.
    if (isc_open_blob2(status, &db, &tr, &blob, &id, 0, nullptr))
        return {};
    char segment[8192];
    unsigned short length = 0;
    for (;;) {
        const ISC_STATUS rc = isc_get_segment(status, &blob, &length, sizeof segment, segment);
        // isc_segment means the segment was larger than the buffer and the rest comes with the
        // next call; any other nonzero code, end of blob included, ends the loop.
        if (rc && rc != isc_segment)
            break;
        bytes.append(segment, length);
    }
    isc_close_blob(status, &blob);
    return QString::fromUtf8(bytes);
}

bool ReadSession::Private::run(Prepared* statement, FetchedRows& rows, QSqlError* error)
{
    XSQLDA* out = statement->out.get();
    const int columnCount = out->sqld;
    // rows is cleared first, so a failed run leaves no rows from an earlier query.
    rows = FetchedRows();
    rows.columns.resize(size_t(columnCount));
    rows.values.resize(size_t(columnCount));
    std::vector<double> powers(size_t(columnCount), 1.0);
    for (int c = 0; c < columnCount; ++c) {
        const XSQLVAR& var = out->sqlvar[c];
        FetchedColumn& column = rows.columns[size_t(c)];
        column.name = QString::fromUtf8(var.aliasname, var.aliasname_length).toUpper();
        switch (var.sqltype & ~1) {
        case SQL_SHORT:
        case SQL_LONG:
            // SHORT and LONG with a negative scale hold NUMERIC or DECIMAL values as scaled whole
            // numbers; INT64 and the floating types always count as Numeric.
            column.kind = var.sqlscale < 0 ? FetchedColumn::Kind::Numeric : FetchedColumn::Kind::Integer;
            break;
        case SQL_INT64:
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            column.kind = FetchedColumn::Kind::Numeric;
            break;
        default:
            column.kind = FetchedColumn::Kind::Text;
            break;
        }
        // Scale is the negated sqlscale; e.g. NUMERIC(18,3) reports -3, so a stored 12345 becomes
        // 12.345 by dividing by 10^3.
        column.scale = column.kind == FetchedColumn::Kind::Numeric ? -var.sqlscale : 0;
        powers[size_t(c)] = std::pow(10.0, column.scale);
    }

    if (isc_dsql_execute(status, &tr, &statement->handle, SQL_DIALECT_V6, statement->in.get())) {
        *error = fbclient::errorFrom(status, "Unable to execute query");
        return false;
    }
    // A statement without result columns has nothing to fetch.
    if (columnCount == 0)
        return true;

    std::vector<TextInterner> interners{size_t(columnCount)};
    ISC_STATUS fetched;
    // isc_dsql_fetch returns 0 for each row and 100 once the rows are exhausted; any other code is
    // an error.
    while ((fetched = isc_dsql_fetch(status, &statement->handle, SQL_DIALECT_V6, out)) == 0) {
        for (int c = 0; c < columnCount; ++c) {
            const XSQLVAR& var = out->sqlvar[c];
            ColumnValues& values = rows.values[size_t(c)];
            // The low bit of sqltype marks a nullable column, and only then is sqlind read (-1
            // means null). A null still pushes a placeholder, so every vector of the column stays
            // aligned with the rows.
            const bool null = (var.sqltype & 1) && *var.sqlind == -1;
            values.nulls.push_back(null);
            const char* data = var.sqldata;
            switch (rows.columns[size_t(c)].kind) {
            case FetchedColumn::Kind::Integer: {
                qint32 value = 0;
                if (!null)
                    value = (var.sqltype & ~1) == SQL_SHORT ? *reinterpret_cast<const ISC_SHORT*>(data)
                                                            : *reinterpret_cast<const ISC_LONG*>(data);
                values.integers.push_back(value);
                break;
            }
            case FetchedColumn::Kind::Numeric: {
                double value = 0;
                if (!null) {
                    switch (var.sqltype & ~1) {
                    case SQL_SHORT: value = *reinterpret_cast<const ISC_SHORT*>(data); break;
                    case SQL_LONG: value = *reinterpret_cast<const ISC_LONG*>(data); break;
                    case SQL_INT64: value = double(*reinterpret_cast<const ISC_INT64*>(data)); break;
                    case SQL_FLOAT: value = *reinterpret_cast<const float*>(data); break;
                    default: value = *reinterpret_cast<const double*>(data); break;
                    }
                    // The stored whole number over the power of ten: the value with the column's places.
                    const double power = powers[size_t(c)];
                    // Floating columns are rounded to their places; scaled whole numbers are
                    // divided by the power.
                    value = (var.sqltype & ~1) == SQL_FLOAT || (var.sqltype & ~1) == SQL_DOUBLE
                                || (var.sqltype & ~1) == SQL_D_FLOAT
                            ? std::round(value * power) / power
                            : value / power;
                }
                values.numerics.push_back(value);
                break;
            }
            case FetchedColumn::Kind::Text: {
                QString text;
                if (!null) {
                    switch (var.sqltype & ~1) {
                    // CHAR data fills sqllen bytes; VARCHAR starts with a 2-byte length followed
                    // by that many bytes.
                    case SQL_TEXT: text = QString::fromUtf8(data, var.sqllen); break;
                    case SQL_VARYING:
                        text = QString::fromUtf8(data + 2, *reinterpret_cast<const short*>(data));
                        break;
                    case SQL_TIMESTAMP: {
                        tm time{};
                        isc_decode_timestamp(reinterpret_cast<const ISC_TIMESTAMP*>(data), &time);
                        // timestamp_time counts tenths of a millisecond; e.g. 123456789 % 10000 is
                        // 6789, and dividing by 10 gives 678 ms.
                        const int ms = int(reinterpret_cast<const ISC_TIMESTAMP*>(data)->timestamp_time % 10000 / 10);
                        text = QDateTime(QDate(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday),
                                         QTime(time.tm_hour, time.tm_min, time.tm_sec, ms))
                                   .toString(Qt::ISODateWithMs);
                        break;
                    }
                    case SQL_TYPE_DATE: {
                        tm time{};
                        isc_decode_sql_date(reinterpret_cast<const ISC_DATE*>(data), &time);
                        text = QDate(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday).toString(Qt::ISODate);
                        break;
                    }
                    case SQL_TYPE_TIME: {
                        tm time{};
                        isc_decode_sql_time(reinterpret_cast<const ISC_TIME*>(data), &time);
                        const int ms = int(*reinterpret_cast<const ISC_TIME*>(data) % 10000 / 10);
                        text = QTime(time.tm_hour, time.tm_min, time.tm_sec, ms).toString(Qt::ISODateWithMs);
                        break;
                    }
                    case SQL_BOOLEAN:
                        text = *reinterpret_cast<const FB_BOOLEAN*>(data) ? QStringLiteral("true") : QStringLiteral("false");
                        break;
                    case SQL_BLOB: text = readBlob(*reinterpret_cast<const ISC_QUAD*>(data)); break;
                    default: break;
                    }
                    // CHAR columns come padded to their byte width.
                    qsizetype end = text.size();
                    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
                        --end;
                    if (end != text.size())
                        text.truncate(end);
                }
                values.texts.push_back(interners[size_t(c)].intern(std::move(text)));
                break;
            }
            }
        }
        ++rows.rowCount;
    }
    // After a fetch error the cursor is closed, so the prepared statement can be executed again.
    if (fetched != 100) {
        *error = fbclient::errorFrom(status, "Could not fetch next item");
        ISC_STATUS_ARRAY ignored;
        isc_dsql_free_statement(ignored, &statement->handle, DSQL_close);
        return false;
    }
    // Closing the cursor travels with the next request.
    isc_dsql_free_statement(status, &statement->handle, DSQL_close);
    // Growth leaves up to half of each column unused; a list may stay open all day.
    for (ColumnValues& values : rows.values) {
        values.integers.shrink_to_fit();
        values.numerics.shrink_to_fit();
        values.texts.shrink_to_fit();
        values.nulls.shrink_to_fit();
    }
    return true;
}

// E.g. "SELECT … WHERE ID = 5" runs first as "… ID = ?" with {5}. If that fails, the parameterized
// text is dropped from the kept statements and the original text is prepared and run. A statement
// without literals goes straight to the second attempt.
bool ReadSession::select(const QString& statement, FetchedRows& rows, QSqlError* error)
{
    if (!d->ensure(error))
        return false;
    // The kept statement with parameters first; should the server not take the
    // parameters (a type it cannot infer, a value out of the column's range),
    // the statement as written.
    const Shape shape = shapeOf(statement);
    const bool parametrized = !shape.values.empty();
    for (int attempt = parametrized ? 0 : 1; attempt < 2; ++attempt) {
        const QString& text = attempt == 0 ? shape.text : statement;
        Private::Prepared* prepared = d->prepare(text, error);
        if (prepared && attempt == 0 && !d->bind(prepared, shape.values))
            prepared = nullptr;
        if (prepared && d->run(prepared, rows, error))
            return true;
        // A lost attachment ends the attempts at once and releases everything, so the next select
        // starts over on Qt's current attachment.
        if (fbclient::attachmentLost(d->status)) {
            d->release(false);
            return false;
        }
        // The failed text is dropped, so a prepared statement that failed is never reused.
        if (prepared)
            d->drop(text);
    }
    return false;
}
