#pragma once
// What a row held when the user started changing it: the columns a save writes, each with
// the value the user saw. A save guarded by it writes only while the row still holds those
// values, so it never overwrites a change made meanwhile at another workstation that the
// user did not see.
//
// Values are compared, not a row version: a list is read some time before its editor opens,
// and what the user saw is what must still be there. Locks taken on the row by others (a
// material being picked elsewhere) change nothing the user sees and do not count.

#include <QList>
#include <QString>

#include <utility>

class DataSet;

class RowBasis {
public:
    RowBasis() = default;
    RowBasis(QString table, QString keyColumn, qint64 key);

    // Adds the value of a list's field on the list's current row. A list may name the
    // table's column under an alias ("a.id_usilitel as id_otvet_levo"): the column is used.
    void add(const DataSet& list, const QString& field);
    // Adds a whole-number column whose value the user saw but no list shows (read by key).
    void addValue(const QString& column, qint64 value);

    qint64 key() const { return m_key; }
    bool isEmpty() const { return m_conditions.isEmpty(); }
    // The condition that a column still holds its value; empty when the column is not in the basis.
    QString conditionOf(const QString& column) const;

    // The condition that the row still holds the basis values (false when it changed or is
    // gone), for the write that runs a statement only while it holds.
    QString condition() const;

private:
    QString m_table;
    QString m_keyColumn;
    qint64 m_key = 0;
    QList<std::pair<QString, QString>> m_conditions; // column, condition
};

// The table column a list's field is read from: the column behind an alias in the list's
// statement, else the field's own name; in capitals.
QString tableColumnOf(const QString& listStatement, const QString& field);
