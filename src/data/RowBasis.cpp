/*
 * Builds an SQL condition asking whether one table row still holds the values a list's current row
 * showed. Each field is mapped to its table column through the "column as field" alias in the
 * list's statement. Each column gets an equality or null test, and condition() joins them after
 * the key test inside an exists() subquery.
 */
#include "data/RowBasis.h"

#include "data/DataSet.h"
#include "data/SqlText.h"

#include <QRegularExpression>

RowBasis::RowBasis(QString table, QString keyColumn, qint64 key)
    : m_table(std::move(table)), m_keyColumn(std::move(keyColumn)), m_key(key)
{
}

// Skips the field when it is unknown, when the list has no current row, or when it is calculated,
// since a calculated field has no stored column.
void RowBasis::add(const DataSet& list, const QString& field)
{
    const int index = list.fieldIndex(field);
    const int row = list.currentRow();
    if (index < 0 || row < 0)
        return;
    const DataSet::Field& description = list.field(index);
    if (description.type == DataSet::FieldType::Calculated)
        return;
    const QString column = tableColumnOf(list.statement(), field);
    // Each column keeps the first condition added for it, compared case-insensitively; later adds
    // for the same column are ignored.
    if (!conditionOf(column).isEmpty())
        return;
    QString condition;
    if (list.isNull(row, index)) {
        condition = column + QStringLiteral(" is null");
    } else {
        switch (description.type) {
        case DataSet::FieldType::Integer:
            condition = column + QStringLiteral(" = ") + sql::number(list.integer(row, index));
            break;
        // For example, 12.5 in a column of scale 3 gives "= 12.500".
        case DataSet::FieldType::Numeric:
            // The value as stored, with the column's own number of places.
            condition = column + QStringLiteral(" = ")
                + QString::number(list.numeric(row, index), 'f', description.scale);
            break;
        case DataSet::FieldType::Text:
            // Lists show texts trimmed; the stored text is compared the same way.
            condition = QStringLiteral("trim(") + column + QStringLiteral(") = ")
                + sql::literal(list.text(row, index));
            break;
        case DataSet::FieldType::Calculated:
            return;
        }
    }
    m_conditions.append({column, condition});
}

// Upper-cases the name the same way tableColumnOf does, so a column already added from a list is
// not added twice.
void RowBasis::addValue(const QString& column, qint64 value)
{
    if (conditionOf(column).isEmpty())
        m_conditions.append({column.toUpper(), column.toUpper() + QStringLiteral(" = ") + sql::number(value)});
}

QString RowBasis::conditionOf(const QString& column) const
{
    for (const auto& [name, condition] : m_conditions) {
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return condition;
    }
    return {};
}

QString RowBasis::condition() const
{
    // The key test comes first, then the conditions in the order they were added. For example:
    // exists(select 1 from MATERIAL where ID_MATERIAL = 5 and NAME_MAT is null).
    QString where = m_keyColumn + QStringLiteral(" = ") + sql::number(m_key);
    for (const auto& entry : m_conditions)
        where += QStringLiteral(" and ") + entry.second;
    return QStringLiteral("exists(select 1 from ") + m_table + QStringLiteral(" where ") + where + QLatin1Char(')');
}

// Finds "[alias.]column as field" in the statement, ignoring case, and returns the column without
// its prefix, upper-cased. For example, "m.NAME_MAT as name" gives NAME_MAT for field "name".
// Without an alias, the field itself is returned upper-cased.
QString tableColumnOf(const QString& listStatement, const QString& field)
{
    const QRegularExpression alias(QStringLiteral("(?:\\b\\w+\\.)?(\\w+)\\s+as\\s+") + QRegularExpression::escape(field)
                                       + QStringLiteral("\\b"),
                                   QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = alias.match(listStatement);
    return (match.hasMatch() ? match.captured(1) : field).toUpper();
}
