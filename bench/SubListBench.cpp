/*
 * Times one row change in the mesh view through the main window. It moves the mesh list's current
 * row and repaints the frame's grid and every sub-list grid, against bare fetches of the six
 * sub-list statements as they are after the move. Medians over the rows are reported.
 */
#include "SubListBench.h"
#include "Measure.h"

#include "app/TfrmMain.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "frames/DataGrid.h"
#include "frames/TFrameSetka.h"

#include <QElapsedTimer>

#include <vector>

void benchMeshRowChange(TfrmMain& main, TDataMod& dataMod, const BenchReport& report)
{
    main.categoryClick(15);
    TFrameSetka& frame = *main.FrameSetka1;
    DataSet* mesh = dataMod.MaterialSetka;
    const QList<DataSet*> subLists = {dataMod.Material_Dop1, dataMod.Material_Dop2, dataMod.Material_Dop3,
                                      dataMod.Material_Dop4, dataMod.Material_Dop5, dataMod.Material_Dop6};
    const QString connection = dataMod.connectionName();
    std::vector<double> ours, bare;
    // Rows 1 to 100, or fewer if the list is shorter. The loop starts at row 1, so every step
    // moves the cursor to a new row.
    for (int row = 1; row < std::min(101, mesh->recordCount()); ++row) {
        QElapsedTimer timer;
        timer.start();
        mesh->setCurrentRow(row);
        frame.DBGrid1->viewport()->repaint();
        // Each sub-list grid of the frame is repainted synchronously, so reading and painting are
        // both timed.
        for (const SubListFrame::SubList& sub : frame.subLists())
            sub.grid->viewport()->repaint();
        ours.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        // The statements are read after the move, so the bare fetch reads what the sub-lists now
        // show.
        for (DataSet* list : subLists)
            bareFetch(connection, list->statement());
        bare.push_back(timer.nsecsElapsed() / 1e6);
    }
    report(QStringLiteral("MeshRowChangeShown"), median(ours), median(bare));
}
