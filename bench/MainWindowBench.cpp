/*
 * Benchmarks the main window on a large category. It inserts rows into category 20 with one
 * execute block, times switching to that category and a whole-catalog grid with scrolling, each
 * against bareFetch of the same statement, and then runs the mesh row-change benchmark on the same
 * window. The working folder points to a temporary one while the window exists and is restored
 * afterwards.
 */
#include "MainWindowBench.h"
#include "Measure.h"
#include "SubListBench.h"

#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "frames/DataGrid.h"
#include "frames/ListFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

// Glass (category 20): the generated catalog leaves it empty.
constexpr int kCategory = 20;



// Returns ZAPROS_SQL's result. On false, benchMainWindow returns without reporting anything.
bool addRows(TDataMod& dataMod, int rows)
{
    return dataMod.ZAPROS_SQL(QStringLiteral(
        "execute block as declare i integer = 0; begin "
        "while (i < %1) do begin "
        "insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST) "
        "values (0, %2, 'Float glass ' || lpad(:i, 6, '0') || ' mm clear', mod(:i, 97) + 0.125, mod(:i, 89) + 1.5, "
        "mod(:i, 2) + 1, 'bench', mod(:i, 7)); i = i + 1; end end").arg(rows).arg(kCategory));
}

// Paints what the grid shows now, as the screen would.
void paint(TfrmMain& main)
{
    // Assumes the front widget is a ListFrame.
    auto* frame = qobject_cast<ListFrame*>(main.pnlFrame->currentWidget());
    frame->DBGrid1->viewport()->repaint();
}

} // namespace

void benchMainWindow(TDataMod& dataMod, int rows, const BenchReport& report)
{
    if (!addRows(dataMod, rows))
        return;
    // The main window reads and writes its settings file in the working folder.
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    {
        TfrmMain main(&dataMod);
        main.show();
        QCoreApplication::processEvents();
        const QString connection = dataMod.connectionName();
        const QString statement =
            QStringLiteral("select * from MATERIAL where id_kategor=%1 order by name_mat;").arg(kCategory);

        std::vector<double> ours, bare;
        for (int run = 0; run < 5; ++run) {
            main.categoryClick(4); // another category in front first
            // The bare fetch runs before each timed switch, so both see the catalog in the same
            // state.
            bare.push_back(bareFetch(connection, statement));
            QElapsedTimer timer;
            timer.start();
            // The timing covers the switch and one synchronous repaint of the front grid.
            main.categoryClick(kCategory);
            paint(main);
            ours.push_back(timer.nsecsElapsed() / 1e6);
        }
        report(QStringLiteral("CategoryDisplay%1").arg(rows), median(ours), median(bare));

        // The shared list over the whole catalog: open, paint, then jump to its end and paint.
        DataSet* all = dataMod.MaterialOneGrid;
        all->setStatement(QStringLiteral("select * from MATERIAL order by name_mat;"));
        ours.clear();
        bare.clear();
        std::vector<double> scrolls;
        // The front frame after the category loop; its grid's scroll bar is moved below.
        ListFrame* frame = qobject_cast<ListFrame*>(main.pnlFrame->currentWidget());
        for (int run = 0; run < 5; ++run) {
            bare.push_back(bareFetch(connection, all->statement()));
            QElapsedTimer timer;
            timer.start();
            all->reopen();
            paint(main);
            ours.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            for (int step = 0; step < 20; ++step) {
                QScrollBar* bar = frame->DBGrid1->verticalScrollBar();
                // The 20 steps go from 1/20 of the maximum to the maximum itself, for example 950,
                // 1900, ..., 19000 for a maximum of 19000. The time per step is their average.
                bar->setValue(bar->maximum() * (step + 1) / 20);
                paint(main);
            }
            scrolls.push_back(timer.nsecsElapsed() / 1e6 / 20);
        }
        // The name carries the number of rows the list holds.
        report(QStringLiteral("WholeCatalogGrid%1").arg(all->recordCount()), median(ours), median(bare));
        report(QStringLiteral("GridScrollStep"), median(scrolls), 0);

        benchMeshRowChange(main, dataMod, report);
        main.hide();
    }
    // By this point the window has been destroyed inside the block, while the temporary folder was
    // still current.
    QDir::setCurrent(previous);
}
