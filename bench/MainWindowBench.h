#pragma once
// The main window's part of the benchmark: choosing a category and seeing its
// rows in the grid, end to end, against the bare fetch of the category's
// statement; and a grid over the whole catalog opened and scrolled.

#include <QString>

#include <functional>

class TDataMod;

// Reports one measurement: name, our milliseconds, the bare fetch's milliseconds.
using BenchReport = std::function<void(const QString& name, double ours, double bare)>;

// Adds `rows` materials to a category that has none, shows it through the main
// window's category display, then shows the whole catalog in one grid.
void benchMainWindow(TDataMod& dataMod, int rows, const BenchReport& report);
