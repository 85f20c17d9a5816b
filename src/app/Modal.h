#pragma once
// The one seam through which every modal window is shown. The program runs the
// window's own event loop; tests install a script that answers instead, so no
// test waits on a real modal loop.

#include <functional>

class QDialog;

namespace modal {

// Modal results used throughout the program.
inline constexpr int kConfirm = 1;
inline constexpr int kCancel = 2;

// Shows the window modally and returns its result.
int showModal(QDialog& window);

// A script receives the window about to be shown (already made visible and
// given its texts by its show handler) and returns the result it should give.
using Script = std::function<int(QDialog&)>;
void setScript(Script script);
void clearScript();

} // namespace modal
