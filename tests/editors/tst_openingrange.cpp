// The opening-range editor: the opening type and its check boxes, the rules
// the boxes follow, the symbol drawn for each type, the prompt, and the rows
// the editor writes into a real catalog.

#include "CatalogFixture.h"
#include "CatalogRows.h"
#include "ModalScript.h"

#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/Windows.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/OpeningType.h"
#include "editors/OpeningPicture.h"
#include "editors/TfrmDiap_Otkr.h"
#include "i18n/Terms.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

using opening::Box;
using opening::Directions;

namespace {

// The fitting's material key, the one seeded range's key, and the program identifier written into
// ID_PROG.
constexpr int kFitting = 501;
constexpr int kRange = 71;
const QString kProg = QString::fromLatin1(prog::kProgramIdentifier);

// Boxes by letters: U up, D down, L left, R right, X universal.
Directions boxes(const QString& letters)
{
    // Field order of Directions: up, down, left, right, universal.
    return {letters.contains('U'), letters.contains('D'), letters.contains('L'), letters.contains('R'),
            letters.contains('X')};
}

// Always emits letters in the order UDLRX, whatever order the boxes were ticked in; down, left and
// universal give "DLX".
QString letters(const Directions& d)
{
    QString text;
    if (d.up) text += 'U';
    if (d.down) text += 'D';
    if (d.left) text += 'L';
    if (d.right) text += 'R';
    if (d.universal) text += 'X';
    return text;
}

// The lines the symbols are made of, from a corner of the sash's inner edge to the middle of a side.
struct Line {
    // Matched against the line names in symbol_data.
    const char* name;
    QPoint from, to;
};
// Coordinates are in the units passed to opening::toPixel. The corners are at 120 and 780 across
// and at 120 and 1380 down; the side middles are at 450 across and 750 down.
const Line kLines[] = {
    {"topLeft-right", {120, 120}, {780, 750}},  {"bottomLeft-right", {120, 1380}, {780, 750}},
    {"topRight-left", {780, 120}, {120, 750}},  {"bottomRight-left", {780, 1380}, {120, 750}},
    {"bottomLeft-top", {120, 1380}, {450, 120}}, {"bottomRight-top", {780, 1380}, {450, 120}},
    {"topLeft-bottom", {120, 120}, {450, 1380}}, {"topRight-bottom", {780, 120}, {450, 1380}},
};

// Whether the line is drawn: a dark pixel near a point a third of the way along it.
bool drawn(const QImage& image, QPoint origin, const Line& line)
{
    const QPoint a = opening::toPixel(origin, line.from.x(), line.from.y());
    const QPoint b = opening::toPixel(origin, line.to.x(), line.to.y());
    // The sample point sits a third of the way from the start. The 3x3 pixels around it are
    // checked, and any gray value below 64 counts as drawn.
    const QPoint at = a + (b - a) / 3;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (qGray(image.pixel(at + QPoint(dx, dy))) < 64)
                return true;
        }
    }
    return false;
}

} // namespace

// Each test gets a fresh catalog seeded with one screw, one producer, one fitting of that producer
// and one range (kRange) of that fitting. A data module connected to it records every statement it
// runs and every error it reports.
class TestOpeningRange : public QObject {
    Q_OBJECT

    std::unique_ptr<CatalogFixture> m_catalog;
    std::unique_ptr<TDataMod> m_data;
    std::unique_ptr<TfrmDiap_Otkr> m_editor;
    QStringList m_statements;
    QStringList m_reported;

    // Reads through its own connection, so it sees what reached the catalog rather than the
    // module's cached list. With no such row it returns an empty string, and ID_PROG is trimmed
    // before joining.
    QString rowOf(int key)
    {
        CatalogConnection db(m_catalog->path());
        const QList<QVariantList> rows = db.rows(
            "select ID_MATERIAL, VISOTA_OT, VISOTA_DO, SHIRINA_OT, SHIRINA_DO, TIP_OTKR, KOLVO, trim(ID_PROG) "
            "from DIAPAZON_OTKR where ID_DIAPAZON_OTKR=" + QString::number(key));
        QStringList values;
        for (const QVariant& value : rows.value(0))
            values << value.toString();
        return values.join('|');
    }

    // Shows the editor in a mode; the action runs while it is shown.
    int show(const QString& mode, std::function<void(TfrmDiap_Otkr&)> action)
    {
        // The mode is put into global state before the dialog opens. The scripted step runs the
        // action on the shown editor and then yields the dialog's current result.
        prog::state().editorMode = mode;
        ModalScript script;
        script.then([action](QDialog& window) {
            action(static_cast<TfrmDiap_Otkr&>(window));
            return window.result();
        });
        return modal::showModal(*m_editor);
    }

    static void type(QLineEdit* box, const QString& text)
    {
        // Selecting first makes the typed text replace the box's content, which matters in edit
        // mode, where the boxes come prefilled.
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    static QString prompt(const TfrmDiap_Otkr& editor)
    {
        // A hidden label counts as no prompt and gives an empty string, which is what the data
        // rows use for "none".
        return editor.lbERROR->isHidden() ? QString() : editor.lbERROR->text();
    }

private slots:
    void initTestCase()
    {
        // Fills the dimension terms once before any test, so captions, prompts and type names come
        // out in the expected words.
        i18n::zapolnenie_dimension();
    }

    void init()
    {
        // State is reset each time, then the language and program id are set again, so one test's
        // editor mode or fitting cannot carry over.
        prog::resetState();
        prog::state().language = 1;
        prog::state().programId = kProg;
        m_catalog = std::make_unique<CatalogFixture>(CatalogFixture::Empty);
        QVERIFY2(m_catalog->isValid(), qPrintable(m_catalog->errorString()));
        {
            CatalogConnection db(m_catalog->path());
            // The seeded range belongs to fitting 501: heights 400 to 800, widths 300 to 600, type
            // 6, quantity 2, and an ID_PROG of 'x'. That 'x' lets cancelWritesNothing tell an
            // untouched row from a rewritten one.
            for (const QString& row : {materialRow(900, 17, "Screw 4x30"),
                                       QString("insert into PROIZVODIT_OTKR values (7, 'Vento', 'x');"),
                                       materialRow(kFitting, 13, "Vento tilt-turn", {{"ID_PROIZVODIT_OTKR", 7}, {"ID_SHURUP", 900}}),
                                       QString("insert into DIAPAZON_OTKR values (%1, %2, 400, 800, 300, 600, 6, 2, 'x');")
                                           .arg(kRange).arg(kFitting)})
                QVERIFY2(db.exec(row), qPrintable(db.errorString() + "\n" + row));
        }
        // Every statement the module runs is collected in m_statements, and every error goes to
        // m_reported. The module is then registered as the application's data module.
        m_data = std::make_unique<TDataMod>();
        QVERIFY2(m_data->connectTo(m_catalog->path()), qPrintable(m_data->lastConnectError()));
        m_data->setErrorReporter([this](const QString& text) { m_reported << text; });
        connect(m_data.get(), &TDataMod::statementRun, this, [this](const QString& text) { m_statements << text; });
        app::windows().DataMod = m_data.get();
        // The producer brings its fitting and the fitting its ranges.
        QVERIFY(m_data->Proiz_Otkr->open());
        // Opening the producer must open the fitting's ranges in turn; one record means the chain
        // reaches the seeded range.
        QCOMPARE(m_data->Diap_otkriv->recordCount(), 1);
        // New ranges take this fitting; it is the second value of the expected insert.
        prog::state().currentFitting = kFitting;
        m_editor = std::make_unique<TfrmDiap_Otkr>();
        app::windows().frmDiap_Otkr = m_editor.get();
        // Only statements from the test body count.
        m_statements.clear();
    }

    void cleanup()
    {
        // The editor goes first, then the data module, then the catalog. The registered windows
        // are cleared last, so no pointer to a destroyed object stays registered.
        m_editor.reset();
        m_data.reset();
        m_catalog.reset();
        app::windows() = app::Windows{};
    }

    // Each combination of boxes has its type, reopens as boxes of that type, and is named.
    void encoding_data()
    {
        // Right with universal encodes as type 3, the same as left with universal, so it reopens
        // as "LX". Universal alone encodes as 0.
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("reopened");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << "" << 0 << "" << "";
        QTest::newRow("left") << "L" << 1 << "L" << "Single left";
        QTest::newRow("right") << "R" << 2 << "R" << "Single right";
        QTest::newRow("left universal") << "LX" << 3 << "LX" << "Single universal";
        QTest::newRow("right universal") << "RX" << 3 << "LX" << "Single universal";
        QTest::newRow("left down") << "DL" << 4 << "DL" << "Double left";
        QTest::newRow("right down") << "DR" << 5 << "DR" << "Double right";
        QTest::newRow("left down universal") << "DLX" << 6 << "DLX" << "Double universal";
        QTest::newRow("right down universal") << "DRX" << 6 << "DLX" << "Double universal";
        QTest::newRow("up") << "U" << 7 << "U" << "Up";
        QTest::newRow("down") << "D" << 8 << "D" << "Down";
        QTest::newRow("universal alone") << "X" << 0 << "" << "";
    }

    void encoding()
    {
        QFETCH(QString, ticked);
        QFETCH(int, type);
        QFETCH(QString, reopened);
        QFETCH(QString, name);
        // The encoding functions are checked first, then the editor opened on a row of that type.
        QCOMPARE(opening::typeOf(boxes(ticked)), type);
        QCOMPARE(letters(opening::directionsOf(type)), reopened);
        QCOMPARE(opening::typeName(type), name);

        // The editor reopens a stored type with those boxes, names it and draws it.
        QVERIFY(m_data->Diap_otkriv->reopen());
        // Rewrites the one range's type behind the module's back. The following reopen makes the
        // module load the new value before the editor opens.
        CatalogConnection(m_catalog->path()).exec(QString("update DIAPAZON_OTKR set TIP_OTKR=%1").arg(type));
        QVERIFY(m_data->Diap_otkriv->reopen());
        show("edit", [&](TfrmDiap_Otkr& editor) {
            QCOMPARE(letters(editor.directions()), reopened);
            QCOMPARE(editor.Image1->type(), type);
            const QString memo = editor.Memo2->toPlainText();
            // The memo shows the heading alone for type 0, and otherwise the heading and the type
            // name on a second line.
            QCOMPARE(memo, name.isEmpty() ? QString("Select opening:") : "Select opening:\n" + name);
        });
    }

    // Whatever is ticked, the boxes of its type give the same type again.
    void everyCombinationReopensAsItsType()
    {
        // Five boxes give 32 combinations: bit 1 up, 2 down, 4 left, 8 right, 16 universal.
        for (int bits = 0; bits < 32; ++bits) {
            const Directions d{bool(bits & 1), bool(bits & 2), bool(bits & 4), bool(bits & 8), bool(bits & 16)};
            const int type = opening::typeOf(d);
            // Every type lies between 0 and kLastType and survives a round trip through its boxes.
            // Only type 0 has no name.
            QVERIFY(type >= 0 && type <= opening::kLastType);
            QCOMPARE(opening::typeOf(opening::directionsOf(type)), type);
            QCOMPARE(opening::typeName(type).isEmpty(), type == 0);
        }
    }

    // Clicks on the boxes, one after another from none ticked.
    void rules_data()
    {
        // The clicks are letters separated by spaces. Each one picks a box by its position in
        // "UDLRX" and toggles it. For "L X L", universal is ticked with left, then unticking left
        // clears it as well, leaving "".
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("result");
        QTest::newRow("right after left") << "L R" << "R";
        QTest::newRow("left after right") << "R L" << "L";
        QTest::newRow("up clears the others") << "L D X U" << "U";
        QTest::newRow("down after up") << "U D" << "D";
        QTest::newRow("left after up") << "U L" << "L";
        QTest::newRow("universal alone stays off") << "X" << "";
        QTest::newRow("universal with up stays off") << "U X" << "U";
        QTest::newRow("universal with down alone stays off") << "D X" << "D";
        QTest::newRow("universal with right") << "R X" << "RX";
        QTest::newRow("down keeps the side") << "R X D" << "DRX";
        QTest::newRow("unticking the side drops universal") << "L X L" << "";
        QTest::newRow("unticking the side keeps down") << "L D L" << "D";
    }

    void rules()
    {
        QFETCH(QString, clicks);
        QFETCH(QString, result);
        show("new", [&](TfrmDiap_Otkr& editor) {
            QCheckBox* check[] = {editor.CheckVv, editor.CheckVn, editor.CheckVl, editor.CheckVp, editor.CheckUni};
            for (const QString& click : clicks.split(' ')) {
                const int at = QString("UDLRX").indexOf(click);
                check[at]->click();
            }
            QCOMPARE(letters(editor.directions()), result);
            // The picture follows the boxes at once, with no save needed.
            QCOMPARE(editor.Image1->type(), opening::typeOf(boxes(result)));
        });
    }

    // A few pixels tell the types apart: which lines of the symbol are drawn.
    void symbol_data()
    {
        // The universal types 3 and 6 draw none of the eight sampled lines. The double types draw
        // the turn lines plus the tilt lines.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("lines");
        const QStringList turnLeft = {"topLeft-right", "bottomLeft-right"};
        const QStringList turnRight = {"topRight-left", "bottomRight-left"};
        const QStringList tilt = {"bottomLeft-top", "bottomRight-top"};
        QTest::newRow("0 none") << 0 << QStringList{};
        QTest::newRow("1 single left") << 1 << turnLeft;
        QTest::newRow("2 single right") << 2 << turnRight;
        QTest::newRow("3 single universal") << 3 << QStringList{};
        QTest::newRow("4 double left") << 4 << turnLeft + tilt;
        QTest::newRow("5 double right") << 5 << turnRight + tilt;
        QTest::newRow("6 double universal") << 6 << QStringList{};
        QTest::newRow("7 up") << 7 << QStringList{"topLeft-bottom", "topRight-bottom"};
        QTest::newRow("8 down") << 8 << tilt;
    }

    void symbol()
    {
        QFETCH(int, type);
        QFETCH(QStringList, lines);
        QImage image(200, 320, QImage::Format_RGB32);
        // A light gray fill tells unpainted pixels apart from the white rings and the dark lines.
        image.fill(Qt::lightGray);
        const QPoint origin(2, 2);
        {
            // The painter lives in its own scope and finishes before any pixel is read.
            QPainter painter(&image);
            opening::paintWindow(painter, origin, type);
        }
        for (const Line& line : kLines)
            QVERIFY2(drawn(image, origin, line) == lines.contains(line.name), line.name);
        // The rings: white inside the frame ring and the sash ring, the face colour outside the window.
        QCOMPARE(image.pixel(opening::toPixel(origin, 450, 30)), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(opening::toPixel(origin, 450, 80)), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(opening::toPixel(origin, 450, 1580)), QColor(Qt::lightGray).rgb());
    }

    // The prompt names the last missing or wrong input in this order: direction, width to,
    // width from, height to, height from.
    void prompt_data()
    {
        // The four sizes are typed into Edit1 to Edit4. "8OO" uses letters O in place of zeros.
        QTest::addColumn<QStringList>("sizes"); // height from, height to, width from, width to
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("expected");
        // The suffix added when a box holds text that is not a whole number from 0 to 32767:
        // 32768, -1 and 400.5 each get it.
        const QString range = ", a whole number from 0 to 32767";
        QTest::newRow("nothing") << QStringList{"", "", "", ""} << "" << "Please, enter  Height from";
        QTest::newRow("widths missing") << QStringList{"400", "800", "", ""} << "L" << "Please, enter  Width from";
        QTest::newRow("no direction") << QStringList{"400", "800", "300", "600"} << "" << "Please, enter  Degree opening";
        QTest::newRow("not a number") << QStringList{"400", "8OO", "300", "600"} << "L" << "Please, enter  Height to do" + range;
        QTest::newRow("too large") << QStringList{"400", "800", "32768", "600"} << "L" << "Please, enter  Width from" + range;
        QTest::newRow("negative") << QStringList{"400", "800", "300", "-1"} << "L" << "Please, enter  Width to do" + range;
        QTest::newRow("decimal") << QStringList{"400.5", "800", "300", "600"} << "L" << "Please, enter  Height from" + range;
        // The limits 32767 and 0 are accepted, and a "from" above its "to" raises no prompt.
        QTest::newRow("limits, from above to") << QStringList{"32767", "0", "600", "300"} << "R" << "";
    }

    void prompt()
    {
        QFETCH(QStringList, sizes);
        QFETCH(QString, ticked);
        QFETCH(QString, expected);
        show("new", [&](TfrmDiap_Otkr& editor) {
            QLineEdit* box[] = {editor.Edit1, editor.Edit2, editor.Edit3, editor.Edit4};
            for (int i = 0; i < 4; ++i)
                type(box[i], sizes[i]);
            if (ticked == "L")
                editor.CheckVl->click();
            if (ticked == "R")
                editor.CheckVp->click();
            QCOMPARE(prompt(editor), expected);
            // FtSpeedButton1 saves, and it is enabled exactly when no prompt shows.
            QCOMPARE(editor.FtSpeedButton1->isEnabled(), expected.isEmpty());
            // Saving while the prompt shows does nothing.
            if (!expected.isEmpty())
                editor.FtSpeedButton1Click();
        });
        QVERIFY(m_statements.isEmpty());
    }

    // Typing through the Enter chain: the exact statements and the rows they leave.
    void newAndChangedRange()
    {
        // Return moves the focus along Edit1 to Edit4, then through the boxes to Edit5. The
        // leading blank in " 2400" is accepted. Space ticks down and then left, so the saved type
        // is 4. Return in Edit5 saves and confirms.
        const int result = show("new", [&](TfrmDiap_Otkr& editor) {
            QCOMPARE(editor.windowTitle(), QString("New: Degree opening"));
            QCOMPARE(editor.focusWidget(), editor.Edit1);
            for (const char* size : {"1201", " 2400", "801", "1400"}) {
                QTest::keyClicks(editor.focusWidget(), size);
                QTest::keyClick(editor.focusWidget(), Qt::Key_Return);
            }
            QCOMPARE(editor.focusWidget(), editor.CheckVv);
            QTest::keyClick(editor.CheckVv, Qt::Key_Return);
            QTest::keyClick(editor.CheckVn, Qt::Key_Space);
            QTest::keyClick(editor.CheckVn, Qt::Key_Return);
            QTest::keyClick(editor.CheckVl, Qt::Key_Space);
            for (QWidget* box : {static_cast<QWidget*>(editor.CheckVl), static_cast<QWidget*>(editor.CheckVp),
                                 static_cast<QWidget*>(editor.CheckUni)})
                QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(editor.focusWidget(), editor.Edit5);
            // The quantity is saved as 2, so the typed "9" has no effect on it.
            QTest::keyClick(editor.Edit5, Qt::Key_Up); // the quantity moves with the arrows
            QTest::keyClicks(editor.Edit5, "9");       // and cannot be typed
            QTest::keyClick(editor.Edit5, Qt::Key_Return);
        });
        QCOMPARE(result, modal::kConfirm);
        QCOMPARE(m_statements.size(), 1);
        // The insert passes key 0. The key the list then stands on differs from kRange, and the
        // catalog row under that key holds the typed values.
        QCOMPARE(m_statements[0], QString("insert into DIAPAZON_OTKR values (0,501,1201,2400,801,1400,4,2,'%1');").arg(kProg));
        // The list is on the new range.
        const int added = int(m_data->Diap_otkriv->fieldInteger("ID_DIAPAZON_OTKR"));
        QVERIFY(added != kRange);
        QCOMPARE(rowOf(added), QString("501|1201|2400|801|1400|4|2|") + kProg);

        // Change the stored range: it opens with its values and boxes, and only it changes.
        QVERIFY(m_data->Diap_otkriv->locate("ID_DIAPAZON_OTKR", kRange));
        m_statements.clear();
        show("edit", [&](TfrmDiap_Otkr& editor) {
            QCOMPARE(editor.windowTitle(), QString("Edit: Degree opening"));
            QCOMPARE(editor.Edit1->text() + editor.Edit2->text() + editor.Edit3->text() + editor.Edit4->text(),
                     QString("400800300600"));
            QCOMPARE(editor.Edit5->value(), 2);
            QCOMPARE(letters(editor.directions()), QString("DLX"));
            type(editor.Edit2, "900");
            // Unticking down turns "DLX" into "LX", which is type 3.
            editor.CheckVn->click(); // down off: single universal
            editor.FtSpeedButton1Click();
        });
        // Every column is rewritten, though only VISOTA_DO and the type changed. ID_PROG replaces
        // the seeded 'x'.
        QCOMPARE(m_statements, QStringList{QString("update DIAPAZON_OTKR set VISOTA_OT=400,VISOTA_DO=900,SHIRINA_OT=300,"
                                                   "SHIRINA_DO=600,TIP_OTKR=3,KOLVO=2,ID_PROG='%1' where ID_DIAPAZON_OTKR=71;")
                                               .arg(kProg)});
        QCOMPARE(rowOf(kRange), QString("501|400|900|300|600|3|2|") + kProg);
        QCOMPARE(m_data->Diap_otkriv->fieldInteger("ID_DIAPAZON_OTKR"), kRange);
        // The range added earlier is left as it was.
        QCOMPARE(rowOf(added), QString("501|1201|2400|801|1400|4|2|") + kProg);
    }

    // A range deleted meanwhile: the update finds no row, the editor keeps the typing and
    // offers to add the range again (what the user is told: tst_twoworkstations).
    void refusedSaveKeepsTheTyping()
    {
        // The row is deleted through another connection, so the module still stands on the removed
        // range when the editor opens.
        CatalogConnection(m_catalog->path()).exec("delete from DIAPAZON_OTKR");
        bool stayed = false;
        QString caption;
        show("edit", [&](TfrmDiap_Otkr& editor) {
            type(editor.Edit4, "650");
            editor.FtSpeedButton1Click();
            // Read before the dialog closes: the editor must still be shown, with the typed width
            // in place.
            stayed = editor.isVisible() && editor.Edit4->text() == "650";
            caption = editor.windowTitle();
        });
        QVERIFY(stayed);
        // The caption changes to one starting with term 25, and the data module reports no error.
        QVERIFY(caption.startsWith(i18n::term(25)));
        QCOMPARE(m_reported, QStringList{});
    }

    // Cancel and Escape write nothing.
    void cancelWritesNothing()
    {
        // Escape is tried first; 0 stands for the cancel button FtSpeedButton2.
        for (int key : {int(Qt::Key_Escape), 0}) {
            const int result = show("edit", [&](TfrmDiap_Otkr& editor) {
                type(editor.Edit1, "123");
                if (key)
                    QTest::keyClick(editor.Edit1, Qt::Key(key));
                else
                    editor.FtSpeedButton2Click();
            });
            QCOMPARE(result, modal::kCancel);
        }
        QVERIFY(m_statements.isEmpty());
        // The seeded row still holds its original values, including ID_PROG 'x', so nothing
        // rewrote it.
        QCOMPARE(rowOf(kRange), QString("501|400|800|300|600|6|2|x"));
    }
};

QTEST_MAIN(TestOpeningRange)
#include "tst_openingrange.moc"
