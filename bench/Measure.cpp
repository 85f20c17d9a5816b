/*
 * Timing helpers every benchmark shares: the median of a copy of the samples, and the time to read
 * every value of a statement's rows forward-only.
 */
#include "Measure.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // For an even count this takes the upper middle, so {1, 2, 3, 4} gives 3; values must not be
    // empty.
    return values[values.size() / 2];
}

double bareFetch(const QString& connectionName, const QString& statement)
{
    QElapsedTimer timer;
    timer.start();
    {
        // The query lives in its own scope, so it is released before the time is taken.
        QSqlQuery query(QSqlDatabase::database(connectionName));
        query.setForwardOnly(true);
        query.exec(statement);
        const int columns = query.record().count();
        while (query.next()) {
            for (int c = 0; c < columns; ++c)
                (void)query.value(c);
        }
    }
    return timer.nsecsElapsed() / 1e6;
}
