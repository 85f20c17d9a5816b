#pragma once
// Which editor makes a new material of a category. The windows that offer a
// "new" command next to a list of materials (the picker, the
// additional-material window) open the editor through this one table, each
// for the categories it offers.

class QDialog;

namespace editors {

// The editor that adds materials of the category; null when there is none.
QDialog* editorFor(int category);

} // namespace editors
