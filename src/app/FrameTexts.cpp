#include "app/FrameTexts.h"

#include "app/CategoryViews.h"
#include "app/TfrmMain.h"
#include "frames/DataGrid.h"
#include "frames/ListFrame.h"
#include "frames/TFrameConsole.h"
#include "frames/TFrameFurnitura.h"
#include "i18n/Terms.h"

#include <QLabel>
#include <QStackedWidget>

namespace app {
namespace {

// The caption bar for the view in front, found by its frame: a sub-list or
// the fittings view has the focus under a current code that shows nothing of
// its own, and its caption must still follow the language.
void retitleFront(TfrmMain& main)
{
    QWidget* front = main.pnlFrame->currentWidget();
    int term = -1;
    int code = 0;
    if (front == main.FrameConsole1) {
        term = 23;
    } else if (front == main.FrameFurnitura1) {
        term = 14;
    } else {
        for (const CategoryView& view : categoryViews()) {
            if (view.frame(main) == front) {
                term = view.captionTerm;
                code = view.code;
                break;
            }
        }
    }
    if (term < 0)
        return;
    const QString caption = i18n::term(term);
    main.Label1->setText(code == 65 ? caption + QStringLiteral("  ")
                                    : QStringLiteral("  ") + caption + QStringLiteral("  "));
}

} // namespace

void Localization(TfrmMain& main)
{
    if (TDataMod* data = main.dataModule()) {
        // The fittings view (13) and the console (49) sit where their lists
        // come in this order; the simple categories share one list and end
        // with the window sills (67).
        constexpr int kOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17,
                                  18, 19, 20, 22, 49, 65, 67, 68};
        for (int code : kOrder) {
            if (code == 13)
                applyCaptions(*data, fittingsCaptions());
            else if (const CategoryView* view = categoryView(code))
                applyCaptions(*data, view->captions);
        }
    }
    for (ListFrame* frame : main.pnlFrame->findChildren<ListFrame*>())
        frame->applyTexts();
    main.FrameConsole1->applyTexts();
    // Grids that are not reopened read their new captions now.
    for (DataGrid* grid : main.pnlFrame->findChildren<DataGrid*>())
        grid->refreshHeaders();
    retitleFront(main);
}

} // namespace app
