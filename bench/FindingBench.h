#pragma once
// Finding things on the large catalog: ordering a 100,000-row list by a
// column, a filter keystroke on it, and a keystroke in the find window.

#include "MainWindowBench.h"

void benchFinding(TDataMod& dataMod, const BenchReport& report);
