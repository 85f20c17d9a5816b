#pragma once
// The mesh view, which reads six sub-lists again whenever its main row
// changes: one change end to end (rows read, grids repainted) against the bare
// fetch of the six sub-list statements.

#include "MainWindowBench.h"

class TfrmMain;

void benchMeshRowChange(TfrmMain& main, TDataMod& dataMod, const BenchReport& report);
