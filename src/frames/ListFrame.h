#pragma once
// A category view with one main list: a toolbar with add, edit and delete, the
// read-only grid of the category's data set and a popup menu with the same
// commands (Insert, F2, Delete) plus a hidden refresh reached through F5.
// Enter on a row of the list edits it, as F2 does.
//
// Every command first asks its own toolbar button: a disabled button means the
// command does nothing, whether it came from the button, a popup item, a
// shortcut or a double click. The frame holds no data of its own; the current
// code, the editor mode and the data set's cursor carry everything.

#include <QFrame>
#include <QStringList>

class DataGrid;
class DataSet;
class QAction;
class QDialog;
class QMenu;
class QVBoxLayout;
class TDataMod;
class TFtSpeedButton;
class TfrmMain;

class ListFrame : public QFrame {
    Q_OBJECT
public:
    struct Description {
        QString objectName;             // the frame's class name without the T, e.g. "FrameRama"
        DataSet* TDataMod::*list;       // the main list
        QStringList columns;            // grid columns, in order
        int enterCode = 0;              // written into the current code when the grid is entered; 0 keeps it
        QString popupName = QStringLiteral("PopupMenuEditRow");
        QDialog* (*editor)() = nullptr; // the category's editor; null while there is none
    };

    ListFrame(TfrmMain& main, Description description, QWidget* parent = nullptr);

    // Binds the grid to the data module's list (the main window calls it once).
    virtual void attach(TDataMod& data);
    DataSet* list() const { return m_list; }

    QWidget* Panel1;
    TFtSpeedButton* ADD;
    TFtSpeedButton* EDIT;
    TFtSpeedButton* DEL;
    DataGrid* DBGrid1;
    QMenu* popupMenu;   // PopupMenuEditRow (named per frame)
    QAction* MenuItem1; // Insert: add
    QAction* MenuItem2; // F2: edit
    QAction* MenuItem3; // Delete: delete
    QAction* N1;        // hidden separator
    QAction* Refresh1;  // F5 only: not in the popup
    QAction* WhereUsed1; // where the focused material is used (Ctrl+U through the main window)

    virtual void ADDClick();
    virtual void EDITClick();
    virtual void DELClick();
    virtual void Refresh1Click();
    void MenuItem1Click() { ADDClick(); }
    void MenuItem2Click() { EDITClick(); }
    void MenuItem3Click() { DELClick(); }
    // Current code (when the frame has its own) and the command states.
    virtual void DBGrid1Enter();
    void DBGrid1DBTableView1CellDblClick() { EDITClick(); }
    // The frame's own texts in the current language (group captions, titles,
    // hints) beyond the column captions the main window sets; called whenever
    // the frame is shown and when the language changes.
    virtual void applyTexts() {}

protected:
    // A toolbar button of the frames' look for add, edit or delete, in its place on the toolbar.
    enum class Command { Add, Edit, Delete };
    static TFtSpeedButton* makeToolButton(QWidget* toolbar, const char* name, Command command);
    // Commands act only while this holds (checked after the editor mode is set).
    virtual bool commandsAllowed() const { return true; }
    // Opens the category's editor in the given mode ("new" or "edit").
    void openEditor(const QString& mode);
    // Adds a band between the toolbar and the grid area.
    void addBand(QWidget* band);
    // Replaces the grid as the frame's main area (frames that place the grid in a larger layout).
    void setBody(QWidget* body);

    TfrmMain& m_main;
    Description m_description;
    DataSet* m_list = nullptr;

private:
    QVBoxLayout* m_layout;
    QWidget* m_body;
};
