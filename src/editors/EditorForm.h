#pragma once
// What every material editor shares. An editor describes itself: its fields
// (box, label term, kind, unit or not, column), its radio groups, the ordered
// list of checks, the Enter chain, the list it changes, and its two
// statements. This class does the rest, the same way for all of them:
// captions and save-button colours on every show, emptying or filling the
// boxes from the list's current row, validation on every change, the keys
// (Enter walks the chain and saves in its last box, Escape closes, F2 and a
// double click open a reference's picker), the name check, running the
// statement and putting the list behind the editor on the saved row.
//
// The key of the row being edited is read when the editor is shown and kept:
// whatever happens to the list while the editor is open (the picker's "new"
// command shows the category again), the update goes to that row. So are the
// values the user saw in it: the update writes only while the row still holds
// them, so a change made meanwhile at another workstation is never overwritten
// unseen (EditorConflicts.cpp).

#include "data/CatalogRules.h"
#include "data/NumberColumns.h"
#include "data/RowBasis.h"
#include "frames/DataGrid.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class BoxArea;
class DataSet;
class QAction;
class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TFtSpeedButton;

class EditorForm : public QDialog {
    Q_OBJECT
public:
    enum class Kind {
        Name,      // valid when not empty after trimming; written as a quoted literal
        Whole,     // valid when it is a whole number its column holds; written from the parsed value
        Decimal,   // valid when it is a number in the user's locale that its column holds; written with a point
        Reference, // a read-only box filled by a picker; written as the picked material's id
    };
    // Whether a label (or a prompt) ends with ", " and the length unit of the unit system.
    enum class Unit { None, Length };

    TFtSpeedButton* ftSave;
    TFtSpeedButton* ftCancel;

    // The currency group of the editors that have one (addCurrency()).
    QGroupBox* gbValuta = nullptr;
    QRadioButton* rbUSD = nullptr;
    QRadioButton* rbEuro = nullptr;

    // Validation, run on every change of every box: each failing check in
    // the editor's order replaces the prompt, so the last one is shown; the
    // prompt is visible and saving disabled exactly when a check failed.
    // A number must also fit the column its box fills (the catalog's type of
    // that column in the editor's table): the prompt then says what fits.
    // Nothing else enables or disables ftSave.
    void eNAMEPropertiesChange();
    // Save (also Enter in the last box of the chain); does nothing while the
    // prompt is shown. When nothing could be written the editor stays open
    // with everything the user typed (see writeChange()).
    void ftSaveClick();
    void ftCancelClick();

    // The material a reference box stands for (kept between showings).
    qint64 referenceId(const QLineEdit* box) const;
    // Opens the picker of a reference box.
    void pick(QLineEdit* box);

    // Closing by any way (also the title bar's close box) gives "cancel".
    void reject() override;
    void done(int result) override;

protected:
    EditorForm(const QString& objectName, const QString& promptName, QWidget* parent);

    // The list the editor's rows are in, and the frame whose commands follow it.
    struct ListTarget {
        DataSet* list = nullptr;
        QString table = QStringLiteral("MATERIAL");
        QString keyColumn = QStringLiteral("ID_MATERIAL");
        QString nameColumn = QStringLiteral("NAME_MAT");
        TFtSpeedButton* add = nullptr; // null: no frame to update
        TFtSpeedButton* edit = nullptr;
        TFtSpeedButton* del = nullptr;
        QAction* item1 = nullptr;
        QAction* item2 = nullptr;
        QAction* item3 = nullptr;
        QWidget* grid = nullptr; // gets the focus when the editor closes (profile editors)
        bool locateEditedByKey = false; // after an update, find the row by its key instead of its name
    };
    // The target for a frame with the usual ADD, EDIT, DEL, MenuItem1..3 and DBGrid1.
    template <class Frame>
    static ListTarget frameTarget(DataSet* list, Frame* frame, bool focusGrid = false)
    {
        ListTarget target;
        target.list = list;
        if (frame) {
            target.add = frame->ADD;
            target.edit = frame->EDIT;
            target.del = frame->DEL;
            target.item1 = frame->MenuItem1;
            target.item2 = frame->MenuItem2;
            target.item3 = frame->MenuItem3;
            if (focusGrid)
                target.grid = frame->DBGrid1;
        }
        return target;
    }

    // The window keeps its size fixed to its content unless the editor allows resizing.
    void allowResizing();

    virtual ListTarget listTarget() const = 0;
    virtual QString insertStatement() const = 0;
    virtual QString updateStatement(qint64 key) const = 0;
    // Appended to the caption: by default the term set with setCaptionTerm().
    virtual QString captionTail() const;
    // Runs on show before the boxes are emptied or filled (layouts that depend on the category).
    virtual void arrange() {}

    // ---- describing the editor (constructor only), rows in form order ----
    struct FieldSpec {
        const char* box;
        const char* label;
        int term;            // label text
        Kind kind;
        const char* column;  // the column the box fills and is filled from in "edit" (its type limits a number);
                             // a Name box uses the list's name column
        Unit unit = Unit::None;
        int maxLength = 0;   // 0: no limit
    };
    struct PickerSpec {
        const char* button;
        int category;         // the picker lists this category and category 0
        int term;             // the kind of material, for the picker's title and column
        const char* nameColumn; // the joined name column of the list
        bool f2 = true;       // F2 in the box opens the picker
    };
    using Caption = std::function<QString()>;
    static Caption termCaption(int term);
    static Caption fixedCaption(const QString& text);

    QLineEdit* addField(QLabel*& label, const FieldSpec& description, QGroupBox* inside = nullptr);
    QLineEdit* addReference(QLabel*& label, TFtSpeedButton*& picker, const FieldSpec& description, const PickerSpec& pickerSpec);
    // A stored value no button of the group stands for selects the group's
    // default, as a new row has it: never what the previous showing left.
    QGroupBox* addGroup(const char* name, Caption caption, const char* column,
                        Qt::Orientation orientation = Qt::Horizontal);
    QRadioButton* addRadio(QGroupBox* group, const char* name, Caption caption, int value, bool isDefault = false);
    void addCurrency();

    struct Check {
        QLineEdit* box;
        int term;
        Unit unit = Unit::None;
        int prefixTerm = -1; // named before the field, with ", " between
    };
    // In the order they run; the last failing one names the field. Hidden boxes are not checked.
    void setChecks(QList<Check> checks) { m_checks = std::move(checks); }
    // Enter moves to the next visible box of the chain; from its last box (or a box not in it) it saves.
    void setEnterChain(QList<QLineEdit*> chain);
    void setCaptionSeparator(const QString& separator) { m_captionSeparator = separator; }
    // The editor's own category, named in its caption. (Not the heading of the
    // list in front: the picker's "new" opens an editor over another category.)
    void setCaptionTerm(int term) { m_captionTerm = term; }
    // Whether a taken name puts the focus back on the name box.
    void setRefocusNameWhenTaken(bool refocus) { m_refocusName = refocus; }
    // Shows or hides a field's box, label and picker together (hidden boxes are neither checked nor saved).
    void setFieldShown(QLineEdit* box, bool shown);

    // ---- values for the statements ----
    // The box's value as SQL text, by its kind.
    QString sqlValue(const QLineEdit* box) const;
    // The value of the field that fills a column.
    QString sqlValue(const char* column) const;
    // The number of the group's selected button.
    QString sqlChoice(const QGroupBox* group) const;
    QString sqlProgram() const;   // the program identifier, quoted
    // "COLUMN=value," as one piece of an update's list of assignments.
    static QString assign(const char* column, const QString& value);
    QString sqlNewKey() const;    // the key a new row is sent with
    // The end every material insert shares: ",SEBEST,STOIM,TYPE_VALUTA,'ID_PROG',ID_SOVMEST);".
    QString insertTail() const;
    // The end every material update shares: "TYPE_VALUTA=..,ID_PROG='..',ID_SOVMEST=..  where ID_MATERIAL=key;",
    // with "SEBEST=..,STOIM=..," before it in updateTail().
    QString currencyTail(qint64 key) const;
    QString updateTail(qint64 key) const;

    QLabel* promptLabel() const { return m_prompt; }

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // On a screen too low for every box, the boxes scroll and the buttons stay in reach.
    void fitScreen();
    struct Field {
        QLineEdit* box;
        QLabel* label;
        int term;
        Kind kind;
        QString column;
        Unit unit;
        TFtSpeedButton* picker = nullptr;
        PickerSpec pickerSpec{};
        qint64 referenceId = 0;
        std::optional<catalog::NumberColumn> number{}; // Whole, Decimal: the type of its column
    };
    struct Choice {
        QRadioButton* button;
        Caption caption;
        int value;
    };
    struct Group {
        QGroupBox* box;
        Caption caption;
        QString column;
        QBoxLayout* inner;   // the group's column: its buttons, then its fields
        QBoxLayout* buttons;
        QGridLayout* fields = nullptr; // boxes placed inside the group
        QList<Choice> choices;
        QRadioButton* defaultButton = nullptr;
    };

    void FormShow();
    void applyTexts();
    void emptyForNew();
    void fillFromRow(const ListTarget& target);
    void selectValue(Group& group, qint64 value);
    void enterPressed(QLineEdit* box);
    void resolveNumberColumns(const QString& table);
    bool writeChange(const ListTarget& target, const QString& name);
    void afterSave(const ListTarget& target, const QString& name);

    // ---- when another workstation got in the way of a save (EditorConflicts.cpp) ----
    // The values of the row as the list shows them, for the columns the editor writes.
    RowBasis basisOf(const ListTarget& target) const;
    // Nothing was written: tells the user what happened, keeps every entry, and makes the
    // next save a deliberate one (it overwrites the other workstation's change, or adds the
    // row again when it was deleted).
    void refused(const ListTarget& target, const catalogrule::Refusal& refusal);
    void showChangedRow(const ListTarget& target);
    void offerAsNew();
    QString shownValue(const ListTarget& target, const QString& listField) const;
    QLineEdit* makeBox(const FieldSpec& description);
    QLabel* makeLabel(const char* name);
    Field* fieldOf(const QLineEdit* box);
    const Field* fieldOf(const QLineEdit* box) const;
    const Field* fieldOf(const QString& column) const;
    const Group* groupOf(const QGroupBox* box) const;
    enum class Verdict { Fits, Missing, OutOfRange };
    Verdict judge(const Field& field) const;
    QString limitText(const Field& field) const;
    QString unitSuffix() const;
    QString fieldCaption(int term, Unit unit) const;

    QGridLayout* m_grid;
    BoxArea* m_boxArea; // holds m_grid; scrolls on a screen too low for every box
    int m_rows = 0;
    QLabel* m_prompt;
    QLineEdit* m_nameBox = nullptr;
    QList<Field> m_fields;
    QList<Group> m_groups;
    QList<Check> m_checks;
    QList<QLineEdit*> m_chain;
    bool m_chainSet = false;
    QString m_captionSeparator = QStringLiteral(": ");
    int m_captionTerm = -1;
    bool m_refocusName = true;
    bool m_new = true;
    qint64 m_key = 0;
    RowBasis m_basis;
};
