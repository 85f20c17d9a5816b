#pragma once
// Which editor makes a new material of a category. The windows that offer a
// "new" command next to a list of materials (the picker, the
// additional-material window) open the editor through this one table, each
// for the categories it offers.

class QDialog;

namespace editors {

// The editor that adds materials of the category; null when there is none.
QDialog* editorFor(int category);

// Shows the category's editor for a new material, as the frame commands do:
// editor mode "new" and the category as the current code while it is open,
// both put back afterwards. Nothing happens for a category without an editor.
void makeNew(int category);

} // namespace editors
