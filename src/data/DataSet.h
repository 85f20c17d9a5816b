#pragma once
// A list read from the catalog: the rows of one SELECT, fetched completely on
// open into typed column storage, with a cursor (the current row), fields by
// name, display labels and calculated fields.
//
// Rows are read through the connection's read session (data/ReadSession.h):
// a kept statement in a read-only, read-committed transaction that never holds
// back the server's garbage collection.

#include "data/FetchedRows.h"

#include <QObject>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class DataSet : public QObject {
    Q_OBJECT
public:
    enum class FieldType { Integer, Numeric, Text, Calculated };

    using Calculation = std::function<QString(const DataSet&, int row)>;

    struct Field {
        QString name;         // column name or alias in capitals, or the calculated field's name
        FieldType type = FieldType::Integer;
        int scale = 0;        // decimal places of a NUMERIC column
        int width = 0;        // declared width of a calculated text
        QString displayLabel; // grid column caption
        Calculation calculation;
    };

    DataSet(const QString& name, const QString& connectionName, QObject* parent = nullptr);

    QString statement() const { return m_statement; }
    void setStatement(const QString& statement) { m_statement = statement; }

    // Runs just before every open (may rebuild the statement).
    void setBeforeOpen(std::function<void()> beforeOpen) { m_beforeOpen = std::move(beforeOpen); }

    // Calculated fields are appended after the columns of the statement.
    void addCalculatedField(const QString& name, int width, Calculation calculation);

    bool open();    // false when the statement failed; lastError() tells why
    void close();
    bool reopen();  // close + open, keeping nothing
    // Opens with rows read together with other lists' (the statement is not run
    // and the before-open step does not run); the rows must be what it returns.
    void openWith(FetchedRows&& rows);
    bool isOpen() const { return m_open; }
    QSqlError lastError() const { return m_lastError; }

    int recordCount() const { return m_open ? m_rowCount : 0; }
    int fieldCount() const { return int(m_fields.size()); }
    int fieldIndex(const QString& name) const; // case-insensitive; -1 when unknown
    const Field& field(int index) const { return m_fields[size_t(index)]; }

    void setDisplayLabel(const QString& fieldName, const QString& label);
    QString displayLabel(const QString& fieldName) const;

    // Typed access; a NULL reads as 0 or the empty text.
    bool isNull(int row, int field) const;
    qint64 integer(int row, int field) const;
    double numeric(int row, int field) const;
    QString text(int row, int field) const; // trimmed for CHAR columns
    QVariant value(int row, int field) const;
    QString displayText(int row, int field) const;

    // The same for the current row, by field name (NULL/0/empty when there is no row).
    QVariant fieldValue(const QString& name) const;
    qint64 fieldInteger(const QString& name) const;
    QString fieldText(const QString& name) const;

    int currentRow() const { return m_current; }
    void setCurrentRow(int row);

    enum LocateOption { CaseInsensitive = 1, PartialKey = 2 };
    // Moves the cursor to the first row whose field matches; false (cursor kept) when none does.
    bool locate(const QString& fieldName, const QVariant& value, int options = 0);

signals:
    void aboutToChange(); // rows or fields are about to change (open, close)
    void changed();       // rows or fields changed
    void currentRowChanged(int row);
    void openFailed(const QSqlError& error);

private:
    using Column = ColumnValues;

    void clearRows();
    bool fetch();
    void take(FetchedRows&& rows);
    bool finishOpen(bool fetched);

    QString m_connectionName;
    QString m_statement;
    std::function<void()> m_beforeOpen;
    std::vector<Field> m_fields;          // statement columns first, then calculated fields
    std::vector<Field> m_calculatedFields;
    std::vector<Column> m_columns;        // one per statement column
    QHash<QString, QString> m_labels;     // display labels by upper-case field name
    int m_rowCount = 0;
    int m_current = -1;
    bool m_open = false;
    QSqlError m_lastError;
};
