/*
 * Maps a material category to the single editor window that adds materials of it, and shows that
 * editor for a new row. While the editor is open, the program's editor mode and current code are
 * switched; the modal call is made in between.
 */
#include "editors/EditorLookup.h"

#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/Windows.h"
#include "editors/TfrmEditFurnitura.h"
#include "editors/TfrmEditOneGrid.h"
#include "editors/TfrmEditUsilitel.h"

namespace editors {

QDialog* editorFor(int category)
{
    switch (category) {
    case 4:
        return app::windows().frmEditUsilitel;
    case 13:
        return app::windows().frmEditFurnitura;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 14:
    case 16:
    case 17:
    case 20:
        return app::windows().frmEditOneGrid;
    default:
        return nullptr;
    }
}

void makeNew(int category)
{
    prog::State& state = prog::state();
    // Both values are saved first and put back after the modal call, so a caller that was itself
    // inside an editor goes on with its own mode and category.
    const QString mode = state.editorMode;
    const int code = state.currentCode;
    state.editorMode = QStringLiteral("new");
    state.currentCode = category;
    if (QDialog* editor = editorFor(category))
        modal::showModal(*editor);
    state.editorMode = mode;
    state.currentCode = code;
}

} // namespace editors
