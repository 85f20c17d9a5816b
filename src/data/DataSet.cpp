/*
 * Holds one list's rows after reading them in full, with a cursor on the current row. open runs
 * the before-open step, reads through the connection's read session and hands the outcome to
 * finishOpen; openWith takes rows already read elsewhere. take builds the field list with the
 * statement's columns first and the calculated fields after them. The typed accessors convert
 * between integer, numeric and text storage, and read anything out of range as null. setCurrentRow
 * and locate move the cursor.
 */
#include "data/DataSet.h"

#include "data/Connection.h"
#include "data/ReadSession.h"

#include <QLocale>


DataSet::DataSet(const QString& name, const QString& connectionName, QObject* parent)
    : QObject(parent), m_connectionName(connectionName)
{
    setObjectName(name);
}

// The field is kept in m_calculatedFields so that every later take appends it again after the new
// columns. On an open list it is also added to m_fields at once, after the existing columns, so
// their indexes stay the same.
void DataSet::addCalculatedField(const QString& name, int width, Calculation calculation)
{
    Field field;
    field.name = name;
    field.type = FieldType::Calculated;
    field.width = width;
    field.calculation = std::move(calculation);
    m_calculatedFields.push_back(field);
    if (m_open)
        m_fields.push_back(field);
}

bool DataSet::open()
{
    // Opening an open list changes nothing: the before-open step does not run and nothing is read
    // again. Use reopen to read the rows afresh.
    if (m_open)
        return true;
    if (m_beforeOpen)
        m_beforeOpen();
    emit aboutToChange();
    // A connection lost meanwhile is restored and the list read once more.
    return finishOpen(fbconn::runRead(m_connectionName, [this] { return fetch(); }, [this] { return m_lastError; }));
}

void DataSet::openWith(FetchedRows&& rows)
{
    // close announces and clears the old rows when the list was open; the aboutToChange below then
    // announces the new ones.
    close();
    emit aboutToChange();
    clearRows();
    m_lastError = QSqlError();
    take(std::move(rows));
    finishOpen(true);
}

// changed is emitted even on failure, before openFailed. The cursor goes to the first row when
// there are rows, else to -1. currentRowChanged is sent only on success, and carries -1 when the
// list is empty.
bool DataSet::finishOpen(bool ok)
{
    m_open = ok;
    if (!ok)
        clearRows();
    m_current = m_rowCount > 0 ? 0 : -1;
    emit changed();
    if (!ok) {
        emit openFailed(m_lastError);
        return false;
    }
    emit currentRowChanged(m_current);
    return true;
}

void DataSet::close()
{
    if (!m_open)
        return;
    emit aboutToChange();
    m_open = false;
    clearRows();
    m_current = -1;
    emit changed();
}

bool DataSet::reopen()
{
    close();
    return open();
}

// The fields are kept, so field indexes still resolve on a closed list. With recordCount at 0,
// every accessor reads null or empty.
void DataSet::clearRows()
{
    m_columns.clear();
    m_rowCount = 0;
}

// Rows and the old error are cleared first, so a failed read leaves no stale rows and lastError
// holds only this failure.
bool DataSet::fetch()
{
    clearRows();
    m_lastError = QSqlError();
    FetchedRows rows;
    if (!ReadSession::of(m_connectionName).select(m_statement, rows, &m_lastError))
        return false;
    take(std::move(rows));
    return true;
}

void DataSet::take(FetchedRows&& rows)
{
    m_fields.clear();
    // Integer and Numeric keep their kind; any other kind is stored as Text.
    for (const FetchedColumn& column : rows.columns) {
        Field field;
        field.name = column.name;
        field.type = column.kind == FetchedColumn::Kind::Integer ? FieldType::Integer
                   : column.kind == FetchedColumn::Kind::Numeric ? FieldType::Numeric
                                                                 : FieldType::Text;
        field.scale = column.scale;
        m_fields.push_back(field);
    }
    // Calculated fields have no stored column, so m_columns is shorter than m_fields and isNull
    // treats their indexes as out of range.
    m_fields.insert(m_fields.end(), m_calculatedFields.begin(), m_calculatedFields.end());
    m_columns = std::move(rows.values);
    m_rowCount = rows.rowCount;
}

int DataSet::fieldIndex(const QString& name) const
{
    // The first match wins, so a calculated field named like a statement column is never found.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void DataSet::setDisplayLabel(const QString& fieldName, const QString& label)
{
    m_labels.insert(fieldName.toUpper(), label);
}

QString DataSet::displayLabel(const QString& fieldName) const
{
    // A field without a label shows its name in capitals, e.g. "price" gives "PRICE".
    return m_labels.value(fieldName.toUpper(), fieldName.toUpper());
}

bool DataSet::isNull(int row, int field) const
{
    if (row < 0 || row >= recordCount() || field < 0 || field >= int(m_columns.size()))
        return true;
    return m_columns[size_t(field)].nulls[size_t(row)];
}

// A calculated field reads as 0 here, since isNull is true for it. A numeric value is truncated
// toward zero (2.7 gives 2, -2.7 gives -2). Text that is not a number gives 0.
qint64 DataSet::integer(int row, int field) const
{
    if (isNull(row, field))
        return 0;
    const Field& f = m_fields[size_t(field)];
    if (f.type == FieldType::Integer)
        return m_columns[size_t(field)].integers[size_t(row)];
    if (f.type == FieldType::Numeric)
        return qint64(m_columns[size_t(field)].numerics[size_t(row)]);
    return text(row, field).toLongLong();
}

double DataSet::numeric(int row, int field) const
{
    if (isNull(row, field))
        return 0.0;
    const Field& f = m_fields[size_t(field)];
    if (f.type == FieldType::Numeric)
        return m_columns[size_t(field)].numerics[size_t(row)];
    if (f.type == FieldType::Integer)
        return m_columns[size_t(field)].integers[size_t(row)];
    return text(row, field).toDouble();
}

QString DataSet::text(int row, int field) const
{
    if (field < 0 || field >= fieldCount() || row < 0 || row >= recordCount())
        return {};
    const Field& f = m_fields[size_t(field)];
    switch (f.type) {
    // Computed anew on every call; nothing is stored.
    case FieldType::Calculated:
        return f.calculation(*this, row);
    case FieldType::Text:
        return m_columns[size_t(field)].texts[size_t(row)];
    case FieldType::Integer:
        return isNull(row, field) ? QString() : QString::number(integer(row, field));
    case FieldType::Numeric:
        // The C locale always writes a dot with exactly scale decimals, e.g. 3.5 at scale 2 gives
        // "3.50".
        return isNull(row, field) ? QString() : QLocale::c().toString(numeric(row, field), 'f', f.scale);
    }
    return {};
}

QVariant DataSet::value(int row, int field) const
{
    if (field < 0 || field >= fieldCount() || row < 0 || row >= recordCount())
        return {};
    const Field& f = m_fields[size_t(field)];
    // Calculated fields skip the null check because isNull is always true for them; they come back
    // as text.
    if (f.type != FieldType::Calculated && isNull(row, field))
        return {};
    switch (f.type) {
    case FieldType::Integer:
        return QVariant(integer(row, field));
    case FieldType::Numeric:
        return QVariant(numeric(row, field));
    default:
        return QVariant(text(row, field));
    }
}

QString DataSet::displayText(int row, int field) const
{
    if (field < 0 || field >= fieldCount())
        return {};
    const Field& f = m_fields[size_t(field)];
    // Unlike text(), this uses the default locale, so the separators follow the user's settings.
    if (f.type == FieldType::Numeric && !isNull(row, field))
        return QLocale().toString(numeric(row, field), 'f', f.scale);
    return text(row, field);
}

// With no current row (-1) or an unknown name, the index is out of range and the result is null.
QVariant DataSet::fieldValue(const QString& name) const
{
    return value(m_current, fieldIndex(name));
}

qint64 DataSet::fieldInteger(const QString& name) const
{
    return integer(m_current, fieldIndex(name));
}

QString DataSet::fieldText(const QString& name) const
{
    return text(m_current, fieldIndex(name));
}

void DataSet::setCurrentRow(int row)
{
    // -1 clears the cursor. An out-of-range row, or the current row itself, is ignored and no
    // signal is sent.
    if (row < -1 || row >= recordCount() || row == m_current)
        return;
    m_current = row;
    emit currentRowChanged(m_current);
}

bool DataSet::locate(const QString& fieldName, const QVariant& wanted, int options)
{
    const int field = fieldIndex(fieldName);
    if (field < 0 || !m_open)
        return false;
    const Field& f = m_fields[size_t(field)];
    const bool numericField = f.type == FieldType::Integer || f.type == FieldType::Numeric;
    const Qt::CaseSensitivity cs = (options & CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString wantedText = wanted.toString();
    bool wantedIsNumber = false;
    const double wantedNumber = wanted.toDouble(&wantedIsNumber);
    for (int row = 0; row < m_rowCount; ++row) {
        bool match;
        // A numeric field is compared as a number when the wanted value converts to one, so "5"
        // matches 5.0. This uses exact floating equality, and a null never matches.
        if (numericField && wantedIsNumber && !(options & PartialKey))
            match = !isNull(row, field) && numeric(row, field) == wantedNumber;
        else if (options & PartialKey)
            match = text(row, field).startsWith(wantedText, cs);
        else
            match = text(row, field).compare(wantedText, cs) == 0;
        if (match) {
            setCurrentRow(row);
            return true;
        }
    }
    return false;
}
