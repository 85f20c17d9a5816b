#pragma once
// What the editor tests share: a fresh catalog per test with the data module,
// the main window (its frames and category heading), the message window, the
// picker and every editor registered as start-up does; the statements the
// runner received and the errors it reported; and small helpers to seed rows,
// show an editor through the modal seam and read back what the catalog holds.

#include "CatalogRows.h"
#include "MainWindowHarness.h"
#include "ModalScript.h"

#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/SqlText.h"
#include "dialogs/TfrmMessageOK.h"
#include "editors/TfrmEditImpost.h"
#include "editors/TfrmEditOneGrid.h"
#include "editors/TfrmEditOtliv.h"
#include "editors/TfrmEditPLZAP.h"
#include "editors/TfrmEditPRZAP.h"
#include "editors/TfrmEditRama.h"
#include "editors/TfrmEditStvorka.h"
#include "editors/TfrmEditUsilitel.h"
#include "editors/TfrmEditZATRATI.h"
#include "editors/TfrmListMat.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

namespace editortest {

// The category-0 material a row refers to when it needs no real part.
inline constexpr int kNone = 900;

inline const QString kProg = QString::fromLatin1(prog::kProgramIdentifier);

// An expected statement with "@PROG" standing for the program identifier.
inline QString withProg(QString text)
{
    return text.replace(QStringLiteral("@PROG"), kProg);
}

// The English prompt for a missing input: term 49 with its own blank, a blank, the input.
inline QString pleaseEnter(const QString& what)
{
    return QStringLiteral("Please, enter  ") + what;
}

inline const QString kNameTaken = QStringLiteral("The data brought by you, already are available");

// Box contents by object name; a value starting with "#" clicks the radio button of that name instead.
using Inputs = QMap<QString, QString>;

class Harness : public MainWindowHarness {
public:
    Harness() : MainWindowHarness(CatalogFixture::Empty)
    {
        if (!ok())
            return;
        db = std::make_unique<CatalogConnection>(catalog->path());
        app::Windows& w = app::windows();
        message = std::make_unique<TfrmMessageOK>();
        w.frmMessageOK = message.get();
        picker = std::make_unique<TfrmListMat>();
        w.frmListMat = picker.get();
        usilitel = std::make_unique<TfrmEditUsilitel>();
        w.frmEditUsilitel = usilitel.get();
        oneGrid = std::make_unique<TfrmEditOneGrid>();
        w.frmEditOneGrid = oneGrid.get();
        plzap = std::make_unique<TfrmEditPLZAP>();
        w.frmEditPLZAP = plzap.get();
        przap = std::make_unique<TfrmEditPRZAP>();
        w.frmEditPRZAP = przap.get();
        otliv = std::make_unique<TfrmEditOtliv>();
        w.frmEditOtliv = otliv.get();
        zatrati = std::make_unique<TfrmEditZATRATI>();
        w.frmEditZATRATI = zatrati.get();
        rama = std::make_unique<TfrmEditRama>();
        w.frmEditRama = rama.get();
        impost = std::make_unique<TfrmEditImpost>();
        w.frmEditImpost = impost.get();
        stvorka = std::make_unique<TfrmEditStvorka>();
        w.frmEditStvorka = stvorka.get();
        seed({materialRow(kNone, 0, "(none)")});
    }

    ~Harness()
    {
        app::windows() = app::Windows{};
        stvorka.reset();
        impost.reset();
        rama.reset();
        zatrati.reset();
        otliv.reset();
        przap.reset();
        plzap.reset();
        oneGrid.reset();
        usilitel.reset();
        picker.reset();
        message.reset();
        db.reset();
        QLocale::setDefault(QLocale::c());
    }

    bool seed(const QStringList& rows)
    {
        for (const QString& row : rows) {
            if (!db->exec(row)) {
                failure = db->errorString() + "\n" + row;
                return false;
            }
        }
        return true;
    }

    // The category in front as the menu shows it (for the shared editor: which category it edits).
    void showCategory(int code)
    {
        prog::state().currentCode = code;
        main->Otobragenie_Frame(code);
    }

    // Puts a list on the row with the key, as a click in the frame does.
    bool focusRow(DataSet* list, const QString& keyColumn, int key)
    {
        if (!list->isOpen())
            list->open();
        return list->locate(keyColumn, key);
    }

    // Values of the columns of the rows with that name, "|"-joined, one text per row.
    QStringList rowsNamed(const QString& name, const QString& columns, const QString& table = "MATERIAL",
                          const QString& nameColumn = "NAME_MAT")
    {
        QStringList found;
        for (const QVariantList& row :
             db->rows("select " + columns + " from " + table + " where " + nameColumn + "=" + sql::literal(name))) {
            QStringList values;
            for (const QVariant& value : row)
                values << value.toString().trimmed();
            found << values.join('|');
        }
        return found;
    }

    // An editor by its object name ("frmEditUsilitel" ...).
    QDialog* editor(const QString& objectName) const
    {
        for (QDialog* dialog : std::initializer_list<QDialog*>{usilitel.get(), oneGrid.get(), plzap.get(), przap.get(),
                                                               otliv.get(), zatrati.get(), rama.get(), impost.get(),
                                                               stvorka.get()}) {
            if (dialog->objectName() == objectName)
                return dialog;
        }
        return nullptr;
    }

    int count(const QString& where = "1=1")
    {
        return db->value("select count(*) from MATERIAL where " + where).toInt();
    }

    std::unique_ptr<CatalogConnection> db;
    std::unique_ptr<TfrmMessageOK> message;
    std::unique_ptr<TfrmListMat> picker;
    std::unique_ptr<TfrmEditUsilitel> usilitel;
    std::unique_ptr<TfrmEditOneGrid> oneGrid;
    std::unique_ptr<TfrmEditPLZAP> plzap;
    std::unique_ptr<TfrmEditPRZAP> przap;
    std::unique_ptr<TfrmEditOtliv> otliv;
    std::unique_ptr<TfrmEditZATRATI> zatrati;
    std::unique_ptr<TfrmEditRama> rama;
    std::unique_ptr<TfrmEditImpost> impost;
    std::unique_ptr<TfrmEditStvorka> stvorka;
};

// Types into the boxes (replacing their text) and clicks the named radio buttons.
inline void enter(QDialog& editor, const Inputs& inputs)
{
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
        if (it.value().startsWith('#')) {
            auto* button = editor.findChild<QRadioButton*>(it.key());
            QVERIFY2(button, qPrintable(it.key()));
            button->setChecked(true);
            continue;
        }
        auto* box = editor.findChild<QLineEdit*>(it.key());
        QVERIFY2(box, qPrintable(it.key()));
        box->setText(it.value());
    }
}

inline TFtSpeedButton* button(QWidget& window, const char* name)
{
    return window.findChild<TFtSpeedButton*>(name);
}

inline QLineEdit* box(QWidget& window, const QString& name)
{
    return window.findChild<QLineEdit*>(name);
}

// The prompt as the user sees it: its text while shown, else empty.
inline QString prompt(QWidget& editor, const char* name)
{
    auto* label = editor.findChild<QLabel*>(name);
    return label && !label->isHidden() ? label->text() : QString();
}

// A picker step: types the search text, then chooses the row it lands on.
inline ModalScript::Step choose(const QString& search)
{
    return [search](QDialog& window) {
        auto& picker = static_cast<TfrmListMat&>(window);
        picker.Edit1->setText(search);
        picker.FtSpeedButton1Click();
        return picker.result();
    };
}

// An editor step: runs the action (typing, clicking), then gives the window's result.
inline ModalScript::Step act(std::function<void(QDialog&)> action)
{
    return [action](QDialog& window) {
        action(window);
        return window.result();
    };
}

// Shows the editor in a mode as the frame commands do (the steps of the test's script answer it).
inline int show(QDialog& editor, const QString& mode)
{
    prog::state().editorMode = mode;
    return modal::showModal(editor);
}

// Shows the editor, types, picks ("button=search": a click on the button, answered by the
// picker with the row the search lands on), then runs `then`; an editor still open is cancelled.
inline void runEditor(QDialog& editor, const QString& mode, const Inputs& inputs, const QStringList& picks,
                      std::function<void(QDialog&)> then)
{
    ModalScript script;
    script.then(act([&](QDialog& w) {
        enter(w, inputs);
        for (const QString& pick : picks)
            QTest::mouseClick(button(w, qPrintable(pick.section('=', 0, 0))), Qt::LeftButton);
        then(w);
        if (w.isVisible())
            w.reject();
    }));
    for (const QString& pick : picks)
        script.then(choose(pick.section('=', 1)));
    show(editor, mode);
    QVERIFY(script.finished());
}

// The object name of an editor's prompt label.
inline const char* promptName(const QString& editor)
{
    if (editor == "frmEditOtliv")
        return "lbERROR";
    if (editor == "frmEditPRZAP" || editor == "frmEditRama" || editor == "frmEditImpost" || editor == "frmEditStvorka")
        return "Label14";
    return "Label2";
}

} // namespace editortest
