/*
 * Times searching on the generated catalog: sorting and filtering the shared material list shown
 * in a DataGrid, then opening and typing into the find window. Each timing includes a
 * processEvents, so the repaint it causes is counted. Results go through the report callback, with
 * the bare fetch of a comparable statement as reference, or 0 where there is none. The shared list
 * is closed once the grid part ends, before the find window reads its own data.
 */
#include "FindingBench.h"

#include "Measure.h"

#include "data/DataMod.h"
#include "data/DataSet.h"
#include "data/GridModel.h"
#include "finding/TfrmFindMaterial.h"
#include "frames/DataGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextStream>

namespace {

// Returns milliseconds, converted from nanoseconds.
double elapsedMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    QApplication::processEvents(); // the grid paints what it now shows
    return timer.nsecsElapsed() / 1e6;
}

// Typing the texts one after another into a box; the time of each keystroke.
std::vector<double> type(QLineEdit* box, const QStringList& texts)
{
    // Each setText counts as one keystroke, and the times come back in the order of texts.
    std::vector<double> times;
    for (const QString& text : texts)
        times.push_back(elapsedMs([&] { box->setText(text); }));
    return times;
}

// values must not be empty.
double maximum(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

} // namespace

void benchFinding(TDataMod& dataMod, const BenchReport& report)
{
    QTextStream out(stdout);
    // The whole catalog in the shared list, shown in a grid as the main window shows it.
    DataSet* list = dataMod.MaterialOneGrid;
    list->close();
    list->setStatement(QStringLiteral("select * from MATERIAL order by name_mat;"));
    list->open();
    // This one bare fetch is the reference for every sort and filter line below.
    const double bare = bareFetch(dataMod.connectionName(), list->statement());
    DataGrid grid;
    grid.resize(900, 600);
    // The sort columns used below follow this bind order: 0 is NAME_MAT, 2 is STOIM, 3 is
    // name_valuta.
    grid.bind(list, {"NAME_MAT", "SEBEST", "STOIM", "name_valuta", "ID_SOVMEST"});
    grid.show();
    QApplication::processEvents();
    out << "# finding: " << list->recordCount() << " rows in the list" << Qt::endl;

    // Ordering: by price (numbers), by name (texts), each way; the cursor stays.
    struct Order {
        const char* name;
        int column;
        Qt::SortOrder order;
    };
    for (const Order& o : {Order{"SortPrice", 2, Qt::AscendingOrder}, Order{"SortPriceDescending", 2, Qt::DescendingOrder},
                           Order{"SortName", 0, Qt::AscendingOrder}, Order{"SortNameDescending", 0, Qt::DescendingOrder},
                           Order{"SortCurrency", 3, Qt::AscendingOrder}}) {
        std::vector<double> times;
        // resetArrangement before each of the five runs makes every sort start from the same
        // unsorted order; the median is reported.
        for (int run = 0; run < 5; ++run) {
            grid.resetArrangement();
            times.push_back(elapsedMs([&] { grid.sortByColumn(o.column, o.order); }));
        }
        report(QLatin1String(o.name), median(times), bare);
    }

    // Filtering, sorted by price: the first keystroke reads the shown texts once.
    grid.resetArrangement();
    // The filter starts on a list sorted by price descending, so filtering is measured over a
    // sorted view.
    grid.sortByColumn(2, Qt::DescendingOrder);
    grid.startFilter();
    QLineEdit* box = grid.filterBox();
    const double first = elapsedMs([&] { box->setText("7"); });
    report(QStringLiteral("FilterFirstKeystroke"), first, bare);
    // The texts grow and shrink and include empty text, so the timings cover both narrowing and
    // widening the filter.
    const std::vector<double> keys = type(box, {"70", "700", "70", "7", "", "m", "ma", "mat", "material 1", "material 17",
                                                "material 17-", "material 17-0", "material 17-", "x", "", "0.5", "3"});
    report(QStringLiteral("FilterKeystroke"), median(keys), bare);
    report(QStringLiteral("FilterKeystrokeSlowest"), maximum(keys), bare);
    // The lambda runs at once: it sets "70" and yields the number of rows the model keeps.
    out << "# filter \"70\" keeps " << [&] { box->setText("70"); return grid.gridModel()->rowCount(); }() << " rows" << Qt::endl;
    grid.resetArrangement();
    list->close();

    // The find window: reading the catalog when it opens, then each keystroke.
    TfrmFindMaterial find;
    find.resize(900, 600);
    // Its reference is a bare fetch of the find window's columns in name order, excluding
    // categories 0, 20, 21 and 23.
    const double open = elapsedMs([&] { find.prepare(dataMod); });
    report(QStringLiteral("FindOpen"), open, bareFetch(dataMod.connectionName(),
        QStringLiteral("select ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA from MATERIAL"
                       " where ID_KATEGOR not in (0, 20, 21, 23) order by NAME_MAT")));
    find.show();
    QApplication::processEvents();
    const std::vector<double> findKeys = type(find.eFIND, {"m", "ma", "mat", "mate", "material 1", "material 17",
                                                           "material 17-", "material 17-000", "material 17-0001", "material 17-00012",
                                                           "material 17-0001", "material 1", "s", "sc", ""});
    // A bare value of 0 tells report that there is nothing to compare with.
    report(QStringLiteral("FindKeystroke"), median(findKeys), 0);
    report(QStringLiteral("FindKeystrokeSlowest"), maximum(findKeys), 0);
    find.hide();
}
