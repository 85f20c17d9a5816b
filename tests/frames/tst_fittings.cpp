// The fittings view on a real catalog: the three lists' command states, the
// producer pop-up, and producers, fittings and opening ranges made, changed
// and deleted from the keyboard, with the statements and rows that result.

#include "MainWindowHarness.h"
#include "CatalogRows.h"
#include "ModalScript.h"

#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "delete/TfrmDEL.h"
#include "editors/TfrmDiap_Otkr.h"
#include "editors/TfrmEditFurnitura.h"
#include "editors/TfrmEditOneGrid.h"
#include "editors/TfrmListMat.h"
#include "frames/DataGrid.h"
#include "frames/TFrameFurnitura.h"
#include "i18n/Terms.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

namespace {

// The program identifier that rows made by the view carry in their last value.
const QString kProg = QString::fromLatin1(prog::kProgramIdentifier);
// Fixed keys for seeded rows. kScrew also appears in the expected fitting statements.
constexpr int kScrew = 900;
constexpr int kProducer = 7;
constexpr int kFitting = 501;

// A step that types into the window's boxes (by name, in order) pressing Enter after each.
ModalScript::Step typeAndEnter(QList<QPair<QString, QString>> inputs)
{
    // For each named box in order, the step selects all so typing replaces the text, then presses
    // Enter. If a box is missing, it returns -1 without touching later boxes. An empty text just
    // presses Enter.
    return [inputs](QDialog& window) {
        for (const auto& [name, text] : inputs) {
            auto* box = window.findChild<QLineEdit*>(name);
            if (!box)
                return -1;
            box->selectAll();
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Return);
        }
        return window.result();
    };
}

ModalScript::Step pressEnter()
{
    return [](QDialog& window) {
        // Enter goes to the dialog itself, which here confirms the delete window.
        QTest::keyClick(&window, Qt::Key_Return);
        return window.result();
    };
}

} // namespace

// Each slot starts from an empty catalog with the editors registered. seed adds the rows the slot
// needs.
class TestFittings : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;
    TFrameFurnitura* m_frame = nullptr;

    void exec(const QString& statement) { QVERIFY2(h->exec(statement), qPrintable(h->failure)); }

    // Returns each row as its trimmed values joined by '|', for example "7|Vento".
    QStringList rows(const QString& statement)
    {
        QStringList found;
        for (const QVariantList& row : h->rows(statement)) {
            QStringList values;
            for (const QVariant& value : row)
                values << value.toString().trimmed();
            found << values.join('|');
        }
        return found;
    }

    // Seeds the catalog up to a level: 1 a producer, 2 with a fitting, 3 with two ranges.
    void seed(int level)
    {
        // The screw is seeded at every level, including 0.
        exec(materialRow(kScrew, 17, "Screw 4x30"));
        if (level >= 1)
            exec("insert into PROIZVODIT_OTKR values (7, 'Vento', 'x');");
        if (level >= 2)
            exec(materialRow(kFitting, 13, "Vento tilt-turn", {{"ID_PROIZVODIT_OTKR", kProducer}, {"ID_SHURUP", kScrew}}));
        if (level >= 3) {
            // Ranges 71 and 72 belong to fitting 501.
            exec("insert into DIAPAZON_OTKR values (71, 501, 400, 800, 300, 600, 1, 1, 'x');");
            exec("insert into DIAPAZON_OTKR values (72, 501, 801, 1400, 300, 600, 4, 1, 'x');");
        }
    }

    void showView()
    {
        // The statements are cleared after showing the view, so only what the slot itself causes
        // is compared.
        h->main->Furnitura1->trigger();
        h->statements.clear();
    }

    // Enabled commands as letters: a add, e edit, d delete; "-" for a disabled one.
    static QString states(QObject* add, QObject* edit, QObject* del)
    {
        QString text;
        const char letters[] = {'a', 'e', 'd'};
        int i = 0;
        for (QObject* command : {add, edit, del})
            text += command->property("enabled").toBool() ? QChar(letters[i++]) : (i++, QChar('-'));
        return text;
    }

    QString toolbars() const
    {
        TFrameFurnitura& f = *m_frame;
        // Three groups for the producer, fitting and range toolbars, separated by spaces, in the
        // same order as the data rows.
        return states(f.ADD_PR_F, f.EDIT_PR_F, f.DEL_PR_F) + " " + states(f.ADD, f.EDIT, f.DEL) + " "
            + states(f.FtSpeedButton2, f.FtSpeedButton3, f.FtSpeedButton4);
    }

    QString popupItems() const
    {
        return states(m_frame->MenuItem1, m_frame->MenuItem2, m_frame->MenuItem3);
    }

    void focus(QWidget* grid)
    {
        grid->setFocus();
        // A failing QCOMPARE here only leaves this helper. The calling slot goes on with the
        // failure already recorded.
        QCOMPARE(QApplication::focusWidget(), grid);
    }

private slots:
    void initTestCase() { QVERIFY(MainWindowHarness::prepareProgram()); }

    void init()
    {
        h = std::make_unique<MainWindowHarness>(CatalogFixture::Empty);
        QVERIFY2(h->ok(), qPrintable(h->failure));
        // Set so that statements made by the view carry kProg.
        prog::state().programId = kProg;
        h->addWindow(&app::Windows::frmEditOneGrid);
        h->addWindow(&app::Windows::frmListMat);
        h->addWindow(&app::Windows::frmDiap_Otkr);
        h->addWindow(&app::Windows::frmEditFurnitura);
        h->addWindow(&app::Windows::frmDEL);
        m_frame = h->main->FrameFurnitura1;
        // The main window must be shown for the focus and visibility checks.
        QVERIFY(h->showMain());
    }

    void cleanup() { h.reset(); }

    // Each toolbar follows its own list; the popup items follow the focused list's toolbar.
    void commandStates_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("toolbars"); // producers, fittings, ranges
        QTest::newRow("no producer") << 0 << "a-- --- ---";
        QTest::newRow("producer without fittings") << 1 << "aed a-- ---";
        QTest::newRow("fitting without ranges") << 2 << "aed aed a--";
        QTest::newRow("fitting with ranges") << 3 << "aed aed aed";
    }

    void commandStates()
    {
        QFETCH(int, level);
        QFETCH(QString, toolbars);
        seed(level);
        showView();
        // Each list sets its own currentCode when it takes focus: 13 on showing, 30 for the ranges
        // and 24 for the producers.
        QCOMPARE(prog::state().currentCode, 13);
        QCOMPARE(this->toolbars(), toolbars);
        const QStringList bars = toolbars.split(' ');
        QCOMPARE(popupItems(), bars[1]);
        focus(m_frame->DBGrid3);
        QCOMPARE(prog::state().currentCode, 30);
        QCOMPARE(popupItems(), bars[2]);
        m_frame->FtSpeedButton1Click();
        QCOMPARE(QApplication::focusWidget(), m_frame->DBGrid2);
        QCOMPARE(prog::state().currentCode, 24);
        QCOMPARE(popupItems(), bars[0]);
        // Edit9 shows the producer's name once one exists.
        QCOMPARE(m_frame->Edit9->text(), level ? QString("Vento") : QString());

        // Keys whose command is off open nothing, in each list.
        ModalScript script;
        const QList<QWidget*> grids = {m_frame->DBGrid2, m_frame->DBGrid1, m_frame->DBGrid3};
        const Qt::Key keys[] = {Qt::Key_Insert, Qt::Key_F2, Qt::Key_Delete};
        // In each list, every key whose command is disabled is pressed. The producer list is
        // reached through the pop-up that FtSpeedButton1Click opened. The script has no steps, so
        // an empty shown() proves no window opened.
        for (int list = 0; list < 3; ++list) {
            if (list == 0)
                QVERIFY(m_frame->pnl_Furnit->isVisible());
            else
                focus(grids[list]);
            for (int command = 0; command < 3; ++command) {
                if (bars[list][command] == '-')
                    QTest::keyClick(grids[list], keys[command]);
            }
        }
        QVERIFY(script.shown().isEmpty());
    }

    // The pop-up: arrows move the producer at once, Esc keeps it, Enter chooses, leaving hides it.
    void producerPopup()
    {
        seed(2);
        // A second producer gives the arrow keys somewhere to move.
        exec("insert into PROIZVODIT_OTKR values (8, 'Werra', 'x');");
        showView();
        QVERIFY(!m_frame->pnl_Furnit->isVisible());
        QTest::keyClick(m_frame->DBGrid1, Qt::Key_F4);
        QVERIFY(m_frame->pnl_Furnit->isVisible());
        // Down changes the producer at once. The fitting list follows it and is empty for the
        // second producer.
        QTest::keyClick(m_frame->DBGrid2, Qt::Key_Down);
        QCOMPARE(m_frame->Edit9->text(), QString("Werra"));
        QCOMPARE(h->data->MaterialFurnitura->recordCount(), 0);
        // Esc hides the pop-up, returns focus to the fitting list and keeps the producer it moved
        // to.
        QTest::keyClick(m_frame->DBGrid2, Qt::Key_Escape);
        QVERIFY(!m_frame->pnl_Furnit->isVisible());
        QCOMPARE(QApplication::focusWidget(), m_frame->DBGrid1);
        QCOMPARE(m_frame->Edit9->text(), QString("Werra"));

        QTest::keyClick(m_frame->Edit9, Qt::Key_Return); // the name box opens it too
        QVERIFY(m_frame->pnl_Furnit->isVisible());
        QTest::keyClick(m_frame->DBGrid2, Qt::Key_Up);
        // Up returns to producer 7 and Enter chooses it. Its one fitting is listed again.
        QTest::keyClick(m_frame->DBGrid2, Qt::Key_Return);
        QVERIFY(!m_frame->pnl_Furnit->isVisible());
        QCOMPARE(prog::state().currentProducer, kProducer);
        QCOMPARE(h->data->MaterialFurnitura->recordCount(), 1);

        // Moving on to the range list hides the pop-up.
        m_frame->FtSpeedButton1Click();
        focus(m_frame->DBGrid3);
        QVERIFY(!m_frame->pnl_Furnit->isVisible());
    }

    // Producer, fitting and ranges made and changed from the keyboard; what the catalog then holds.
    void makeAndChangeFromTheKeyboard()
    {
        seed(0);
        showView();
        ModalScript script;

        // A producer: Insert in the producer list.
        m_frame->FtSpeedButton1Click();
        script.then(typeAndEnter({{"eNAME", "Vento"}}));
        QTest::keyClick(m_frame->DBGrid2, Qt::Key_Insert);
        // The producer is inserted with key 0, so the key it actually gets is read back from the
        // table.
        QCOMPARE(h->statements, QStringList{"insert into PROIZVODIT_OTKR values (0,'Vento','" + kProg + "');"});
        const QStringList producers = rows("select ID_PROIZVODIT_OTKR, NAME from PROIZVODIT_OTKR");
        QCOMPARE(producers.size(), 1);
        const QString producer = producers[0].section('|', 0, 0);
        QCOMPARE(m_frame->Edit9->text(), QString("Vento"));
        // Enter chooses the new producer and closes the pop-up.
        QTest::keyClick(m_frame->DBGrid2, Qt::Key_Return);

        // A fitting with its screw (picked with F2), under that producer.
        h->statements.clear();
        // Steps run in the order their windows open. F2 in eSHURUP opens the picker, which the
        // next queued step serves, and then the remaining fields are typed.
        script.then([](QDialog& window) {
            auto* name = window.findChild<QLineEdit*>("eNAME");
            QTest::keyClicks(name, "Vento DK");
            QTest::keyClick(name, Qt::Key_Return);
            QTest::keyClick(window.findChild<QLineEdit*>("eSHURUP"), Qt::Key_F2);
            return typeAndEnter({{"eSHURUP", ""}, {"eKOLVOSHUR", "12"}, {"eSEBEST", "10.5"}, {"eSTOIM", "14"},
                                 {"eID_SOVMEST", "7"}})(window);
        });
        script.then([](QDialog& window) {
            auto& picker = static_cast<TfrmListMat&>(window);
            // "Screw 4" narrows the picker to the seeded screw, and FtSpeedButton1 accepts it.
            picker.Edit1->setText("Screw 4");
            picker.FtSpeedButton1Click();
            return picker.result();
        });
        focus(m_frame->DBGrid1);
        QTest::keyClick(m_frame->DBGrid1, Qt::Key_Insert);
        QVERIFY(script.finished());
        // The insert carries the producer key third, screw 900, 12 screws, prices 10.5 and 14,
        // then 1, kProg and 7.
        QCOMPARE(h->statements, QStringList{"insert into MATERIAL values (0,13," + producer
                                           + ",0,0,0,900,0,0,0,'Vento DK',0,0,0,12,0,0,0,0,0,10.5,14,1,'" + kProg + "',7);"});
        const QStringList fittings = rows("select ID_MATERIAL, ID_PROIZVODIT_OTKR, ID_SHURUP, KOL_SHR_PM from MATERIAL where ID_KATEGOR=13");
        QCOMPARE(fittings.size(), 1);
        const QString fitting = fittings[0].section('|', 0, 0);
        QCOMPARE(fittings[0], fitting + "|" + producer + "|900|12");
        QCOMPARE(h->data->MaterialFurnitura->fieldText("NAME_MAT").trimmed(), QString("Vento DK"));

        // Two ranges: a turn and a tilt-and-turn, attached to the fitting.
        focus(m_frame->DBGrid3);
        // The first pass makes a range with all sizes 500 and type 1. The second uses 1000 and
        // also clicks CheckVn, giving type 4.
        for (const char* kind : {"turn", "tilt-turn"}) {
            h->statements.clear();
            const bool tilt = QByteArray(kind) == "tilt-turn";
            script.then([tilt](QDialog& window) {
                auto& editor = static_cast<TfrmDiap_Otkr&>(window);
                for (QLineEdit* box : {editor.Edit1, editor.Edit2, editor.Edit3, editor.Edit4})
                    QTest::keyClicks(box, tilt ? "1000" : "500");
                if (tilt)
                    editor.CheckVn->click();
                editor.CheckVl->click();
                QTest::keyClick(editor.Edit5, Qt::Key_Return);
                return editor.result();
            });
            QTest::keyClick(m_frame->DBGrid3, Qt::Key_Insert);
            // %2 fills all four size values.
            QCOMPARE(h->statements, QStringList{QString("insert into DIAPAZON_OTKR values (0,%1,%2,%2,%2,%2,%3,1,'%4');")
                                                   .arg(fitting, tilt ? "1000" : "500", tilt ? "4" : "1", kProg)});
        }
        QCOMPARE(rows("select ID_MATERIAL, VISOTA_OT, TIP_OTKR from DIAPAZON_OTKR order by VISOTA_OT"),
                 (QStringList{fitting + "|500|1", fitting + "|1000|4"}));
        QCOMPARE(h->data->Diap_otkriv->recordCount(), 2);
        // The range just added is the current row.
        QCOMPARE(h->data->Diap_otkriv->fieldInteger("VISOTA_OT"), 1000); // on the range just added

        // Change the fitting: it stays under its producer and the list stays on it.
        h->statements.clear();
        focus(m_frame->DBGrid1);
        // The boxes are selected before typing, so the values replace the old ones. The name and
        // the screw are left as they are.
        script.then(typeAndEnter({{"eKOLVOSHUR", "16"}, {"eSEBEST", "10.5"}, {"eSTOIM", "14"}, {"eID_SOVMEST", "7"}}));
        QTest::keyClick(m_frame->DBGrid1, Qt::Key_F2);
        // The update does not touch ID_PROIZVODIT_OTKR, so the fitting stays under its producer.
        QCOMPARE(h->statements, QStringList{"update MATERIAL set NAME_MAT ='Vento DK',ID_SHURUP=900,KOL_SHR_PM=16,SEBEST=10.5,"
                                           "STOIM=14,TYPE_VALUTA=1,ID_PROG='" + kProg + "',ID_SOVMEST=7  where ID_MATERIAL=" + fitting + ";"});
        QCOMPARE(rows("select ID_PROIZVODIT_OTKR, KOL_SHR_PM from MATERIAL where ID_MATERIAL=" + fitting),
                 QStringList{producer + "|16"});
        QCOMPARE(h->data->MaterialFurnitura->fieldInteger("ID_MATERIAL"), fitting.toInt());
        QCOMPARE(h->data->Diap_otkriv->recordCount(), 2);
    }

    // F5 reloads the three lists and keeps producer, fitting and range; rows others made appear.
    void refreshKeepsTheRows()
    {
        // Producer 8 gives the reload another producer it could land on.
        seed(3);
        exec("insert into PROIZVODIT_OTKR values (8, 'Aaron', 'x');");
        showView();
        QVERIFY(h->data->Proiz_Otkr->locate("ID_PROIZVODIT_OTKR", kProducer));
        QVERIFY(h->data->Diap_otkriv->locate("ID_DIAPAZON_OTKR", 72));
        focus(m_frame->DBGrid3);
        // The range is inserted behind the view. F5 must show all three rows while staying on
        // range 72.
        exec("insert into DIAPAZON_OTKR values (73, 501, 100, 200, 300, 600, 2, 1, 'x');");
        QTest::keyClick(m_frame->DBGrid3, Qt::Key_F5);
        QCOMPARE(h->data->Proiz_Otkr->fieldInteger("ID_PROIZVODIT_OTKR"), kProducer);
        QCOMPARE(h->data->MaterialFurnitura->fieldInteger("ID_MATERIAL"), kFitting);
        QCOMPARE(h->data->Diap_otkriv->recordCount(), 3);
        QCOMPARE(h->data->Diap_otkriv->fieldInteger("ID_DIAPAZON_OTKR"), 72);
        QCOMPARE(m_frame->Edit9->text(), QString("Vento"));
    }

    // Deleting: a range alone (the view stays on producer and fitting), a producer that still
    // has fittings is refused, a fitting goes with its ranges, then its producer may go.
    void deleting()
    {
        seed(3);
        exec("insert into PROIZVODIT_OTKR values (8, 'Aaron', 'x');");
        showView();
        QVERIFY(h->data->Proiz_Otkr->locate("ID_PROIZVODIT_OTKR", kProducer));
        QVERIFY(h->data->Diap_otkriv->locate("ID_DIAPAZON_OTKR", 72));
        ModalScript script;
        focus(m_frame->DBGrid3);
        // The delete window is confirmed with Enter.
        script.then(pressEnter());
        QTest::keyClick(m_frame->DBGrid3, Qt::Key_Delete);
        QCOMPARE(rows("select ID_DIAPAZON_OTKR from DIAPAZON_OTKR"), QStringList{"71"});
        QCOMPARE(h->data->Proiz_Otkr->fieldInteger("ID_PROIZVODIT_OTKR"), kProducer);
        QCOMPARE(h->data->MaterialFurnitura->fieldInteger("ID_MATERIAL"), kFitting);
        QCOMPARE(h->data->Diap_otkriv->recordCount(), 1);

        m_frame->FtSpeedButton1Click();
        script.then(pressEnter());
        // Producer 7 still has its fitting, so the delete is refused and both producers stay.
        QTest::keyClick(m_frame->DBGrid2, Qt::Key_Delete);
        QCOMPARE(rows("select count(*) from PROIZVODIT_OTKR"), QStringList{"2"});

        // Esc closes the pop-up. Deleting the fitting also removes its remaining range.
        QTest::keyClick(m_frame->DBGrid2, Qt::Key_Escape);
        script.then(pressEnter());
        QTest::keyClick(m_frame->DBGrid1, Qt::Key_Delete);
        QCOMPARE(rows("select count(*) from MATERIAL where ID_KATEGOR=13"), QStringList{"0"});
        QCOMPARE(rows("select count(*) from DIAPAZON_OTKR"), QStringList{"0"});
        // The producer now has no fittings, so fitting commands other than add are disabled and
        // the range toolbar is fully disabled.
        QCOMPARE(toolbars(), QString("aed a-- ---"));

        m_frame->FtSpeedButton1Click();
        script.then(pressEnter());
        // With no fittings left, producer 7 can be deleted and only Aaron remains.
        QTest::keyClick(m_frame->DBGrid2, Qt::Key_Delete);
        QCOMPARE(rows("select NAME from PROIZVODIT_OTKR"), QStringList{"Aaron"});
        // All four queued steps ran.
        QVERIFY(script.finished());
    }

    // Every text of the view in the current language, also after a switch.
    void textsFollowTheLanguage()
    {
        seed(3);
        for (int language : {1, 2}) {
            prog::state().language = std::uint8_t(language);
            // The first pass builds the view in language 1. The second applies the texts in place
            // after switching to language 2.
            language == 1 ? showView() : m_frame->applyTexts();
            QCOMPARE(m_frame->Label9->text(), i18n::term(14));
            QCOMPARE(m_frame->GroupBox12->title(), i18n::term(64) + " " + i18n::term(14));
            QCOMPARE(m_frame->FtSpeedButton1->toolTip(), i18n::term(69));
            QCOMPARE(m_frame->FtSpeedButton3->toolTip(), i18n::term(26));
            QCOMPARE(m_frame->EDIT_PR_F->toolTip(), i18n::term(26));
            QCOMPARE(m_frame->MenuItem3->text(), i18n::term(27));
            QCOMPARE(h->data->Diap_otkriv->displayLabel("VISOTA_DO"), i18n::term(92) + " " + i18n::term(95));
            QCOMPARE(h->data->Diap_otkriv->displayLabel("name_diap_tip"), i18n::term(91));
            // The range type column's text in row 0 must be term 80 in each language.
            QCOMPARE(h->data->Diap_otkriv->displayText(0, h->data->Diap_otkriv->fieldIndex("name_diap_tip")),
                     i18n::term(80));
        }
    }
};

QTEST_MAIN(TestFittings)
#include "tst_fittings.moc"
