#include "app/Messages.h"

#include "app/Modal.h"
#include "app/Windows.h"
#include "dialogs/TfrmMessageOK.h"

#include <QLabel>
#include <cstdio>

namespace app {

void showMessage(const QString& text)
{
    TfrmMessageOK* window = windows().frmMessageOK;
    if (!window) {
        // Before start-up made the window (tests of a single part): never lose the message.
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    window->Label1->setText(text);
    modal::showModal(*window);
}

} // namespace app
