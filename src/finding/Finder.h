#pragma once
// The main window's finding commands: where the focused material is used
// (Ctrl+U, and the lists' popup item) and finding a material in the whole
// catalog (Ctrl+Shift+F). Each opens its window and, after "Go to", shows the
// chosen material in its list. The windows are made once and reused.

#include <QObject>

class DataGrid;
class TfrmFindMaterial;
class TfrmMain;
class TfrmWhereUsed;

namespace finding {

class Finder : public QObject {
    Q_OBJECT
public:
    explicit Finder(TfrmMain& main);

    // Where the material on the list's cursor is used; the focused list (or
    // the shown category's list) when none is given.
    void showWhereUsed(DataGrid* list = nullptr);
    void showFindInCatalog();

    TfrmWhereUsed* whereUsedWindow();
    TfrmFindMaterial* findWindow();

private:
    DataGrid* focusedList() const;

    TfrmMain& m_main;
    TfrmWhereUsed* m_whereUsed = nullptr;
    TfrmFindMaterial* m_find = nullptr;
};

} // namespace finding
