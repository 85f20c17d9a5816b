#pragma once
// What the main window remembers between runs beyond the settings record:
// the last category shown, the column widths the user dragged in each list,
// and the order of the shown list. It lives in a file of its own next to the
// settings file, so the settings record keeps its fixed layout for the other
// programs that read it.

#include <QHash>
#include <QList>
#include <QString>

class TfrmMain;

namespace viewmemory {

inline constexpr const char* kFileName = "MaterialsView.ini";

struct State {
    int code = 0;                           // the view last shown; 0: none remembered
    QHash<QString, QList<int>> widths;      // per list (its path of object names)
    QString sortedList;                     // the shown list, when it was ordered
    int sortColumn = -1;
    bool descending = false;
};

State read(const QString& fileName = QLatin1String(kFileName));
// False when the file could not be written.
bool write(const State& state, const QString& fileName = QLatin1String(kFileName));

// The state of the window's lists and the code of the view in front.
State capture(TfrmMain& main, int shownCode);
// Puts remembered widths into the window's lists.
void applyWidths(TfrmMain& main, const State& state);
// Orders the shown list as remembered (after the view is shown).
void applySort(TfrmMain& main, const State& state);

} // namespace viewmemory
