#include "data/DataSet.h"

#include "data/Connection.h"

#include <QLocale>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {

// The select list decides the fields, so statements that differ only after
// FROM (another master key, another category) share one field layout. Reading
// the layout costs the driver a catalog query per NUMERIC column.
QString selectListOf(const QString& statement)
{
    const QString simplified = statement.simplified().toLower();
    const qsizetype from = simplified.indexOf(QLatin1String(" from "));
    return from < 0 ? simplified : simplified.left(from);
}

// Texts that repeat down a column (the joined names of linked materials)
// share one string; a column whose values are mostly distinct stops trying.
class TextInterner {
public:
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

} // namespace

DataSet::DataSet(const QString& name, const QString& connectionName, QObject* parent)
    : QObject(parent), m_connectionName(connectionName)
{
    setObjectName(name);
}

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
    if (m_open)
        return true;
    if (m_beforeOpen)
        m_beforeOpen();
    emit aboutToChange();
    // A connection lost meanwhile is restored and the list read once more.
    const bool ok = fbconn::runRead(m_connectionName, [this] { return fetch(); }, [this] { return m_lastError; });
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

void DataSet::clearRows()
{
    m_columns.clear();
    m_rowCount = 0;
}

bool DataSet::fetch()
{
    clearRows();
    m_lastError = QSqlError();
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    if (!query.exec(m_statement)) {
        m_lastError = query.lastError();
        return false;
    }

    const QString layoutKey = selectListOf(m_statement);
    if (layoutKey != m_layoutKey || m_columnFields.empty()) {
        const QSqlRecord record = query.record();
        m_columnFields.clear();
        for (int i = 0; i < record.count(); ++i) {
            const QSqlField column = record.field(i);
            Field field;
            field.name = column.name().toUpper();
            switch (column.metaType().id()) {
            case QMetaType::Int:
            case QMetaType::Short:
                field.type = FieldType::Integer;
                break;
            case QMetaType::Double:
            case QMetaType::LongLong:
                field.type = FieldType::Numeric;
                field.scale = column.precision();
                break;
            default:
                field.type = FieldType::Text;
                break;
            }
            m_columnFields.push_back(field);
        }
        m_layoutKey = layoutKey;
    }
    m_fields = m_columnFields;
    m_fields.insert(m_fields.end(), m_calculatedFields.begin(), m_calculatedFields.end());
    const int columnCount = int(m_columnFields.size());

    m_columns.resize(size_t(columnCount));
    std::vector<TextInterner> interners(m_columns.size());
    std::vector<double> scales(m_columns.size());
    for (size_t c = 0; c < scales.size(); ++c)
        scales[c] = std::pow(10.0, m_columnFields[c].scale);
    int rows = 0;
    while (query.next()) {
        for (int c = 0; c < columnCount; ++c) {
            QVariant value = query.value(c);
            Column& column = m_columns[size_t(c)];
            column.nulls.push_back(value.isNull());
            switch (m_fields[size_t(c)].type) {
            case FieldType::Integer:
                column.integers.push_back(value.toInt());
                break;
            case FieldType::Numeric:
                // The driver scales NUMERIC through a power of ten (6850 * 0.001 =
                // 6.8500000000000005); the stored value is the one with the column's places.
                column.numerics.push_back(std::round(value.toDouble() * scales[size_t(c)]) / scales[size_t(c)]);
                break;
            default: {
                QString text = value.toString();
                // CHAR columns come padded to their byte width.
                qsizetype end = text.size();
                while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
                    --end;
                if (end != text.size())
                    text = text.left(end);
                column.texts.push_back(interners[size_t(c)].intern(std::move(text)));
                break;
            }
            }
        }
        if ((++rows & 1023) == 0)
            fbconn::requestProgress(); // a long list is not a frozen server
    }
    if (query.lastError().isValid()) {
        m_lastError = query.lastError();
        return false;
    }
    // Growth leaves up to half of each column unused; a list may stay open all day.
    for (Column& column : m_columns) {
        column.integers.shrink_to_fit();
        column.numerics.shrink_to_fit();
        column.texts.shrink_to_fit();
        column.nulls.shrink_to_fit();
    }
    m_rowCount = rows;
    return true;
}

int DataSet::fieldIndex(const QString& name) const
{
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
    return m_labels.value(fieldName.toUpper(), fieldName.toUpper());
}

bool DataSet::isNull(int row, int field) const
{
    if (row < 0 || row >= recordCount() || field < 0 || field >= int(m_columns.size()))
        return true;
    return m_columns[size_t(field)].nulls[size_t(row)];
}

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
    case FieldType::Calculated:
        return f.calculation(*this, row);
    case FieldType::Text:
        return m_columns[size_t(field)].texts[size_t(row)];
    case FieldType::Integer:
        return isNull(row, field) ? QString() : QString::number(integer(row, field));
    case FieldType::Numeric:
        return isNull(row, field) ? QString() : QLocale::c().toString(numeric(row, field), 'f', f.scale);
    }
    return {};
}

QVariant DataSet::value(int row, int field) const
{
    if (field < 0 || field >= fieldCount() || row < 0 || row >= recordCount())
        return {};
    const Field& f = m_fields[size_t(field)];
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
    if (f.type == FieldType::Numeric && !isNull(row, field))
        return QLocale().toString(numeric(row, field), 'f', f.scale);
    return text(row, field);
}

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
