// Measures how the data module opens lists against a bare fetch of the same
// statement through the same driver, on a large generated catalog.
//
//   materials_bench [--rows N] [--keep FILE]
// Prints one line per measurement: name, our ms, bare ms, ratio.
//   materials_bench --latency MS
// Measures instead the round trips of the user's actions on the demo catalog
// through a private server behind a proxy that delays each direction by MS.

#include "CatalogGenerator.h"
#include "FindingBench.h"
#include "LatencyBench.h"
#include "MainWindowBench.h"
#include "Measure.h"

#include "app/ProgramState.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "data/GridModel.h"
#include "i18n/Terms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <malloc.h>
#include <vector>

namespace {

QTextStream out(stdout);



// Ours: the data set's open, a grid model over all its fields, the first screen of cells.
// The lists that depend on this one stay out of it (they are measured on their own).
double ourOpen(DataSet* set)
{
    set->close();
    QElapsedTimer timer;
    timer.start();
    const QSignalBlocker noDetails(set);
    set->open();
    QStringList fields;
    for (int f = 0; f < set->fieldCount(); ++f)
        fields << set->field(f).name;
    GridModel model(set, fields);
    for (int row = 0; row < std::min(40, model.rowCount()); ++row)
        for (int c = 0; c < model.columnCount(); ++c)
            (void)model.data(model.index(row, c));
    return timer.nsecsElapsed() / 1e6;
}

// A measurement without a bare counterpart (bare 0) shows "-" for it and the ratio.
void report(const QString& name, double ours, double bare)
{
    const bool compared = bare > 0;
    out << name << ' ' << QString::number(ours, 'f', 2) << ' '
        << (compared ? QString::number(bare, 'f', 2) : QStringLiteral("-")) << ' '
        << (compared ? QString::number(ours / bare, 'f', 2) : QStringLiteral("-")) << Qt::endl;
}

size_t allocatedBytes()
{
    return mallinfo2().uordblks;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    i18n::zapolnenie_dimension();

    int rows = 100000;
    QString keep;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--rows"))
            rows = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--keep"))
            keep = args[i + 1];
        else if (args[i] == QLatin1String("--latency"))
            return benchLatency(args[i + 1].toInt());
    }

    QTemporaryDir dir;
    const QString file = keep.isEmpty() ? dir.filePath(QStringLiteral("bench.fdb")) : keep;
    const QString makeCatalog = QStringLiteral(MATERIALS_SOURCE_DIR "/scripts/make-catalog");
    if (QProcess::execute(makeCatalog, {QStringLiteral("--empty"), file}) != 0) {
        out << "could not create the catalog " << file << Qt::endl;
        return 1;
    }

    TDataMod dataMod;
    if (!dataMod.connectTo(file)) {
        out << "could not connect: " << dataMod.lastConnectError() << Qt::endl;
        return 1;
    }
    QElapsedTimer generation;
    generation.start();
    QString error;
    if (!generateCatalog(dataMod.connectionName(), rows, &error)) {
        out << "could not generate the catalog: " << error << Qt::endl;
        return 1;
    }
    out << "# catalog of " << rows << " materials generated in " << generation.elapsed() << " ms" << Qt::endl;
    out << "# name ours_ms bare_ms ratio (median of 5 runs)" << Qt::endl;

    const QString connection = dataMod.connectionName();
    // The shared list's stored statement lists the whole catalog.
    const QStringList lists = {"MaterialOneGrid", "MaterialRama", "MaterialImpost", "MaterialStvorka",
                               "MaterialUsilitel", "MaterialPLZAP", "MaterialPRZAP", "MaterialPetli",
                               "MaterialZamok", "MaterialSetka", "MaterialPorog", "Proiz_Otkr", "qrOtliv", "ZATRATI"};
    for (const QString& name : lists) {
        DataSet* set = dataMod.dataSet(name);
        std::vector<double> ours, bare;
        for (int run = 0; run < 5; ++run) {
            bare.push_back(bareFetch(connection, set->statement()));
            ours.push_back(ourOpen(set));
        }
        set->close();
        report(name, median(ours), median(bare));
    }

    // One row change in the mesh view reopens its six sub-lists.
    prog::state().currentCode = 15;
    DataSet* mesh = dataMod.MaterialSetka;
    mesh->open();
    std::vector<double> ours, bare;
    const QList<DataSet*> subLists = {dataMod.Material_Dop1, dataMod.Material_Dop2, dataMod.Material_Dop3,
                                      dataMod.Material_Dop4, dataMod.Material_Dop5, dataMod.Material_Dop6};
    for (int row = 1; row < std::min(101, mesh->recordCount()); ++row) {
        QElapsedTimer timer;
        timer.start();
        mesh->setCurrentRow(row);
        ours.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        for (DataSet* list : subLists)
            bareFetch(connection, list->statement());
        bare.push_back(timer.nsecsElapsed() / 1e6);
    }
    report(QStringLiteral("MeshRowChange"), median(ours), median(bare));
    mesh->close();

    // One row change in the producer list reopens its fittings, which reopen the first fitting's ranges.
    DataSet* producers = dataMod.Proiz_Otkr;
    producers->open();
    ours.clear();
    bare.clear();
    for (int run = 0; run < 10; ++run) {
        QElapsedTimer timer;
        timer.start();
        producers->setCurrentRow(run % 2 ? 0 : 1);
        ours.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        bareFetch(connection, dataMod.MaterialFurnitura->statement());
        bareFetch(connection, dataMod.Diap_otkriv->statement());
        bare.push_back(timer.nsecsElapsed() / 1e6);
    }
    report(QStringLiteral("ProducerRowChange"), median(ours), median(bare));
    producers->close();

    // Memory of the widest list (the frame profiles' columns) holding every material.
    DataSet wide(QStringLiteral("Wide"), connection);
    // Every material gets valid references for this statement by joining on itself.
    wide.setStatement(QStringLiteral(
        "select a.id_material, a.name_mat, a.id_usilitel, a.id_up_pr, a.id_up_st, a.id_shurup, a.id_kapelnic, a.r3, a.r4, "
        "a.kol_shr_pm, a.ps, a.pp, a.ppu, a.vyvis, a.vyvis_porog, a.sebest, a.stoim, a.type_valuta, a.ID_SOVMEST, "
        "b.name_mat as name_usilitel, c.name_mat as name_up_pr, d.name_mat as name_up_st, e.name_mat as name_shurup, "
        "f.name_mat as name_kapelnic from MATERIAL a, MATERIAL b, MATERIAL c, MATERIAL d, MATERIAL e, MATERIAL f "
        "where b.id_material=mod(a.id_material, 50) + 1 and c.id_material=mod(a.id_material, 40) + 1 "
        "and d.id_material=mod(a.id_material, 30) + 1 and e.id_material=mod(a.id_material, 20) + 1 "
        "and f.id_material=mod(a.id_material, 10) + 1 order by a.name_mat;"));
    malloc_trim(0);
    const size_t before = allocatedBytes();
    wide.open();
    const size_t after = allocatedBytes();
    out << "# widest list: " << wide.recordCount() << " rows x " << wide.fieldCount() << " fields add "
        << QString::number((after - before) / 1048576.0, 'f', 1) << " MB" << Qt::endl;
    wide.close();

    // Choosing a category of 20,000 rows in the main window, end to end.
    benchMainWindow(dataMod, 20000, report);

    // Ordering, filtering and finding on the whole catalog.
    benchFinding(dataMod, report);
    return 0;
}
