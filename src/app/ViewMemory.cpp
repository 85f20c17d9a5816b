/*
 * Saves and restores what the user did to the lists, meaning column widths for each grid, the
 * category code shown last and the sort of one grid, in an INI file. capture collects these from
 * the live window and write stores them; read loads them back, and applyWidths and applySort apply
 * them to the grids they name. A grid is identified by the object names on the path from the grid
 * up to the main window, so an entry finds its grid again only while those names stay the same.
 */
#include "app/ViewMemory.h"

#include "app/TfrmMain.h"
#include "data/GridModel.h"
#include "frames/DataGrid.h"

#include <QSettings>
#include <QStringList>

namespace viewmemory {

namespace {

// "FrameRama1/DBGrid1": the list's place in the window, stable between runs.
QString pathOf(const TfrmMain& main, const QObject* grid)
{
    QStringList names;
    // Objects without a name add nothing to the path. The walk stops at the main window, or at the
    // top of the parent chain if the grid is not inside the main window.
    for (const QObject* o = grid; o && o != &main; o = o->parent()) {
        if (!o->objectName().isEmpty())
            names.prepend(o->objectName());
    }
    return names.join(QLatin1Char('/'));
}

DataGrid* gridAt(TfrmMain& main, const QString& path)
{
    // Searches every grid each time. A path that no longer matches any grid returns null, so stale
    // entries are ignored.
    for (DataGrid* grid : main.findChildren<DataGrid*>()) {
        if (pathOf(main, grid) == path)
            return grid;
    }
    return nullptr;
}

// For example, {120, 0, 80} becomes "120,0,80".
QString joined(const QList<int>& numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(QLatin1Char(','));
}

} // namespace

State read(const QString& fileName)
{
    QSettings file(fileName, QSettings::IniFormat);
    State state;
    // A missing key gives 0, which FormShow replaces with category 1.
    state.code = file.value(QStringLiteral("view/code"), 0).toInt();
    file.beginGroup(QStringLiteral("widths"));
    for (const QString& key : file.childKeys()) {
        QList<int> widths;
        // Empty pieces are skipped. A negative number is clamped to 0, and text that is not a
        // number also reads as 0.
        for (const QString& text : file.value(key).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            widths << std::max(0, text.toInt());
        // QSettings keys cannot hold "/": stored with "|".
        state.widths.insert(QString(key).replace(QLatin1Char('|'), QLatin1Char('/')), widths);
    }
    file.endGroup();
    state.sortedList = file.value(QStringLiteral("sort/list")).toString();
    // A column of -1 means that no sort was stored.
    state.sortColumn = file.value(QStringLiteral("sort/column"), -1).toInt();
    state.descending = file.value(QStringLiteral("sort/descending"), false).toBool();
    return state;
}

bool write(const State& state, const QString& fileName)
{
    QSettings file(fileName, QSettings::IniFormat);
    // The file is cleared first, so entries for grids that were not captured this time do not
    // remain in it.
    file.clear();
    file.setValue(QStringLiteral("view/code"), state.code);
    for (auto it = state.widths.cbegin(); it != state.widths.cend(); ++it)
        file.setValue(QStringLiteral("widths/") + QString(it.key()).replace(QLatin1Char('/'), QLatin1Char('|')), joined(it.value()));
    // The sort keys are written only when some list was sorted; without them, read returns an
    // empty list name and column -1.
    if (!state.sortedList.isEmpty()) {
        file.setValue(QStringLiteral("sort/list"), state.sortedList);
        file.setValue(QStringLiteral("sort/column"), state.sortColumn);
        file.setValue(QStringLiteral("sort/descending"), state.descending);
    }
    file.sync();
    return file.status() == QSettings::NoError;
}

State capture(TfrmMain& main, int shownCode)
{
    State state;
    state.code = shownCode;
    for (DataGrid* grid : main.findChildren<DataGrid*>()) {
        const QList<int> widths = grid->userColumnWidths();
        // Only grids with at least one positive width are stored.
        if (std::any_of(widths.begin(), widths.end(), [](int w) { return w > 0; }))
            state.widths.insert(pathOf(main, grid), widths);
        const GridModel* model = grid->gridModel();
        // Only a sorted grid that is visible in the window counts. If several qualify, the last
        // one found is kept.
        if (model && model->sortColumn() >= 0 && grid->isVisibleTo(&main)) {
            state.sortedList = pathOf(main, grid);
            state.sortColumn = model->sortColumn();
            state.descending = model->sortOrder() == Qt::DescendingOrder;
        }
    }
    return state;
}

void applyWidths(TfrmMain& main, const State& state)
{
    for (auto it = state.widths.cbegin(); it != state.widths.cend(); ++it) {
        if (DataGrid* grid = gridAt(main, it.key()))
            grid->setUserColumnWidths(it.value());
    }
}

void applySort(TfrmMain& main, const State& state)
{
    // Nothing is stored, or no valid column is given, so every list keeps its own order.
    if (state.sortedList.isEmpty() || state.sortColumn < 0)
        return;
    if (DataGrid* grid = gridAt(main, state.sortedList))
        grid->sortByColumn(state.sortColumn, state.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

} // namespace viewmemory
