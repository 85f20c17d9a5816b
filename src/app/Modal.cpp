#include "app/Modal.h"

#include <QDialog>

namespace modal {

namespace {
Script& currentScript()
{
    static Script script;
    return script;
}
} // namespace

int showModal(QDialog& window)
{
    if (Script& script = currentScript()) {
        window.show(); // runs the show handlers, as a real modal show does
        const int result = script(window);
        window.done(result);
        window.hide();
        return result;
    }
    return window.exec();
}

void setScript(Script script) { currentScript() = std::move(script); }
void clearScript() { currentScript() = nullptr; }

} // namespace modal
