#pragma once
// What every measurement of the benchmark shares.

#include <QString>

#include <vector>

// The middle of the values (they are sorted).
double median(std::vector<double> values);

// The bare fetch of a statement: forward-only, every value of every row read
// once, through the same driver and connection as the program. Milliseconds.
double bareFetch(const QString& connectionName, const QString& statement);
