#pragma once
// A category view whose materials carry additional materials: next to the
// main list, a group box "In addition to <category>" with one read-only
// sub-list per kind of attached material (its name and quantity).
//
// Focus decides what the three commands act on. Entering the main list makes
// the category the current code; entering a sub-list makes its own code
// current, and then add works only while the main list has a material, edit
// and delete only while the sub-list has a row. On a sub-list, add and edit
// open the additional-material window for the sub-list's kind and delete the
// delete dialog; afterwards the main list is read again and stays on the same
// material, and the sub-list on the row the user worked on.
//
// The concrete frames describe their sub-lists and place them in the group box.

#include "editors/TfrmDopMat.h"
#include "frames/ListFrame.h"

#include <QList>

class QGroupBox;

class SubListFrame : public ListFrame {
    Q_OBJECT
public:
    struct SubListDescription {
        const char* grid;          // the grid's object name
        DataSet* TDataMod::*list;  // Material_Dop1 .. Material_Dop6
        int code;                  // the current code while the sub-list has the focus
        int kind;                  // category of the materials it lists
        int titleTerm;             // its name column and the additional-material window's title
    };
    struct SubList {
        SubListDescription description;
        DataGrid* grid;
        DataSet* list = nullptr;
    };

    void attach(TDataMod& data) override;
    void applyTexts() override;
    void ADDClick() override;
    void EDITClick() override;
    void DELClick() override;
    void Refresh1Click() override;

    // The Enter handler of a sub-list grid (the grids call it when they get the focus).
    void subListEnter(int index);
    // A double click on a sub-list: change its row, or attach one when it has none.
    void subListDblClick(int index);

    const QList<SubList>& subLists() const { return m_subLists; }
    QGroupBox* group() const { return m_group; }

    // The statement that lists the candidates of a kind.
    static QString candidatesStatement(int kind);

protected:
    SubListFrame(TfrmMain& main, Description description, int categoryTerm, const char* groupName,
                 const QList<SubListDescription>& subLists, QWidget* parent);

    // The sub-list the current code names; -1 while it names the main list.
    int focusedSubList() const;
    // The space inside the group box the sub-lists are placed in.
    QWidget* subListArea() const { return m_area; }
    // A body with the main list at the left and the group box docked right.
    void dockGroupRight(int width);
    // Tab goes from the main list through the sub-lists in their order (call once laid out).
    void orderTabs();
    // Places the sub-lists when the area's size changes.
    virtual void arrangeSubLists(const QSize& area) = 0;
    // Gives every sub-list the height; the last takes what is left.
    void stackSubLists(const QList<int>& heights, const QSize& area);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TfrmDopMat::Target targetOf(const SubList& sub) const;
    // The steps after the dialog, whatever it returned.
    void afterDialog(int index, qint64 material);
    qint64 currentMaterial() const;
    void fitNameColumn(DataGrid* grid);
    // A group docked right grows beyond its usual width when a language's captions need it.
    void fitGroupWidth();
    // The list the commands act on shows its row in the selection colour, the others in grey.
    void markFocusedList();

    int m_categoryTerm;
    QGroupBox* m_group;
    QWidget* m_area;
    int m_dockedWidth = 0; // the group's usual width when docked right
    QList<SubList> m_subLists;
};
