/*
 * Maps a material's category to the code of the main-window view that lists it, and brings that
 * view forward with the material's row current. goToMaterial reads the category from the MATERIAL
 * table, switches the main window to the view and locates the key in the view's list. Fittings
 * take their own path, because their list is reached through a producer list first.
 */
#include "finding/GoTo.h"

#include "app/CategoryViews.h"
#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "data/DataMod.h"
#include "data/SqlText.h"
#include "frames/DataGrid.h"
#include "frames/ListFrame.h"
#include "frames/TFrameFurnitura.h"

namespace finding {

namespace {
constexpr int kConsoleCode = 49;
const QString kKey = QStringLiteral("ID_MATERIAL");
} // namespace

int viewCode(int category)
{
    // Example: category 26 gives 67, and a category with a view of its own gives its own number.
    switch (category) {
    case 26:
        return 67; // windowsills
    case 27:
        return 68; // drip sills
    case 28:
        return 65; // cost items
    case 13:
        return TFrameFurnitura::kCode;
    default:
        break;
    }
    if (category == 20 || category == 21 || category == 23)
        return 0; // hidden categories
    return app::categoryView(category) ? category : 0;
}

bool goToMaterial(TfrmMain& main, qint64 key)
{
    TDataMod* data = main.dataModule();
    if (!data)
        return false;
    const QString k = sql::number(key);
    const QVariant category = data->singleValue(QStringLiteral("select ID_KATEGOR from MATERIAL where ID_MATERIAL=") + k);
    // The material is taken as gone when the lookup gives no valid value.
    if (!category.isValid())
        return false;
    const int code = viewCode(category.toInt());
    if (code == 0)
        return false;

    // Order matters here: the fittings view is shown, then the producer list is moved to the
    // fitting's producer, and only then is the fitting's key sought in MaterialFurnitura.
    if (code == TFrameFurnitura::kCode) {
        // A fitting is listed under its producer.
        const QVariant producer = data->singleValue(QStringLiteral("select ID_PROIZVODIT_OTKR from MATERIAL where ID_MATERIAL=") + k);
        main.Furnitura1Click();
        if (!data->Proiz_Otkr->locate(QStringLiteral("ID_PROIZVODIT_OTKR"), producer))
            return false;
        main.FrameFurnitura1->DBGrid1->setFocus();
        return data->MaterialFurnitura->locate(kKey, key);
    }
    // The view is brought forward before its frame's list is searched.
    main.categoryClick(code);
    ListFrame* frame = app::categoryView(code)->frame(main);
    return frame->list()->locate(kKey, key);
}

void goToConsole(TfrmMain& main) { main.categoryClick(kConsoleCode); }

} // namespace finding
