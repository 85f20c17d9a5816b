#pragma once
// The rows of one SELECT as they come from the catalog: the columns the
// statement describes and their values in typed column storage.

#include <QString>
#include <QtGlobal>

#include <vector>

struct FetchedColumn {
    enum class Kind { Integer, Numeric, Text };
    QString name; // column name or alias, in capitals
    Kind kind = Kind::Integer;
    int scale = 0; // decimal places of a NUMERIC column
};

struct ColumnValues {
    std::vector<qint32> integers;
    std::vector<double> numerics;
    std::vector<QString> texts;
    std::vector<bool> nulls;
};

struct FetchedRows {
    std::vector<FetchedColumn> columns;
    std::vector<ColumnValues> values; // one per column
    int rowCount = 0;
};
