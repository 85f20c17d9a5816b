#pragma once
// Fills an empty catalog with a large, believable one for the benchmark:
// materials spread over the categories with valid references, additional
// materials on mullions, locks, hinges, mesh and thresholds, and opening ranges.

#include <QString>

// Generates about `materials` materials into the open connection; false on failure (error in `error`).
bool generateCatalog(const QString& connectionName, int materials, QString* error);
