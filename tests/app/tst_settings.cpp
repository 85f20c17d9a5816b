// The settings file: the byte layout of its one record, reading at start with
// every kind of damaged or unwritable file, and the round trip through the main
// window (placement, window state, language, units, welcome switch).

#include "ModalScript.h"

#include "app/FramePlacement.h"
#include "app/ProgramState.h"
#include "app/Settings.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "dialogs/TfrmExit.h"
#include "dialogs/TfrmMessageOK.h"
#include "i18n/Terms.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one read
// the same here; the relative name resolves against the current folder, which init() points at the
// test's own folder.
QByteArray fileBytes(const QString& name = QLatin1String(settings::kFileName))
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates before writing, so a shorter content replaces a longer file fully. A failing QVERIFY
// or QCOMPARE here returns only from this helper, not from the calling test.
void writeFile(const QByteArray& bytes, const QString& name = QLatin1String(settings::kFileName))
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Builds a record through its setters on a default record, which is all zero bytes, so any field
// not set here stays zero.
settings::Record recordOf(qint32 left, qint32 top, qint32 width, qint32 height, quint8 state, quint8 language,
                          quint8 units, quint8 welcome)
{
    settings::Record record;
    record.setPlacement(left, top, width, height);
    record.setWindowState(state);
    record.setLanguage(language);
    record.setUnits(units);
    record.setWelcome(welcome);
    return record;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_startFolder;

    // The start-up state before the main window reads the file (delivered brand: English).
    void resetProgram()
    {
        prog::resetState();
        prog::state().language = 1;
    }

private slots:
    void initTestCase()
    {
        i18n::zapolnenie_dimension();
        // Kept so cleanup() can step back out of each test's temporary folder before that folder
        // is deleted.
        m_startFolder = QDir::currentPath();
    }

    void init()
    {
        // Each test gets a fresh, empty folder, so a settings file left by one test can never be
        // read by the next.
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        QVERIFY(QDir::setCurrent(m_folder->path()));
        resetProgram();
    }

    void cleanup()
    {
        // The current folder is left before the temporary folder is destroyed, so the deletion
        // does not remove the folder the process is standing in.
        QDir::setCurrent(m_startFolder);
        m_folder.reset();
        // Tests register stack windows such as frmExit in the shared registry; resetting it keeps
        // the next test from reaching windows that are already destroyed.
        app::windows() = app::Windows{};
    }

    void layout_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("expected");
        // left -2 (signed), top 160, width 1024, height 70000, state 2, language 11, units 2, welcome 1
        QTest::newRow("left, signed") << 0 << QByteArray::fromHex("feffffff");
        QTest::newRow("top") << 4 << QByteArray::fromHex("a0000000");
        QTest::newRow("width") << 8 << QByteArray::fromHex("00040000");
        QTest::newRow("height") << 12 << QByteArray::fromHex("70110100");
        // The four one-byte flags follow the placement directly: state 2, language 11 (0x0b),
        // units 2, welcome 1.
        QTest::newRow("state, language, units, welcome") << 16 << QByteArray::fromHex("020b0201");
    }

    void layout()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, expected);
        settings::Record record = recordOf(-2, 160, 1024, 70000, 2, 11, 2, 1);
        // The record's own bytes must have the layout before saving, and the file must carry the
        // same bytes and exactly one record's length.
        QCOMPARE(record.bytes().size(), settings::kRecordSize);
        QCOMPARE(record.bytes().mid(offset, expected.size()).toHex(), expected.toHex());
        // An empty message means the save succeeded; any text is the error shown to the user.
        QCOMPARE(settings::save_settings(record), QString());
        QCOMPARE(fileBytes().mid(offset, expected.size()).toHex(), expected.toHex());
        QCOMPARE(fileBytes().size(), settings::kRecordSize);
    }

    // The reserved texts: their length bytes are cleared, their characters and
    // the filler are written back as the record holds them.
    void reservedTextsKeepTheirCharacters()
    {
        // Filling every byte with 'x' makes any byte the clear step touches show up as a change.
        QByteArray bytes(settings::kRecordSize, 'x');
        settings::Record record(bytes);
        record.clearReservedTexts();
        for (int i = 0; i < settings::kReservedTexts; ++i) {
            const int at = settings::kReservedTextsOffset + i * settings::kReservedTextSize;
            // Only the first byte of each reserved slot, its length, is zeroed; the next 20
            // characters keep their 'x'.
            QCOMPARE(int(record.bytes()[at]), 0);
            QCOMPARE(record.bytes().mid(at + 1, 20), QByteArray(20, 'x'));
        }
        // The two filler bytes at 230 and 231 are written back unchanged.
        QCOMPARE(record.bytes().mid(230, 2), QByteArray("xx"));
        // A default record is all zero bytes, which recordOf relies on.
        QCOMPARE(settings::Record().bytes(), QByteArray(settings::kRecordSize, '\0'));
    }

    void missingFileIsCreatedFromTheInitialRecord()
    {
        const settings::Record initial = recordOf(262, 160, 696, 480, 0, 1, 1, 1);
        // With no file, the initial record is written out as it is and reported as a normal read,
        // not a repair.
        const settings::Reading reading = settings::readSettings(initial);
        QCOMPARE(int(reading.result), int(settings::ReadResult::Read));
        QCOMPARE(reading.problem, QString());
        QCOMPARE(fileBytes(), initial.bytes());
        QCOMPARE(reading.record.bytes(), initial.bytes());
        // Reading applies the record's units to the program state: units byte 1 gives millimetres.
        QCOMPARE(int(prog::state().units), int(prog::kMillimetres));
    }

    void longerFileKeepsItsExtraBytes()
    {
        const QByteArray tail("extra bytes after the record");
        // The tail stands for bytes a longer file holds after the record; they must survive a
        // save.
        writeFile(recordOf(10, 20, 800, 600, 0, 5, 2, 0).bytes() + tail);
        const settings::Reading reading = settings::readSettings(settings::Record());
        QCOMPARE(int(reading.result), int(settings::ReadResult::Read));
        QCOMPARE(int(reading.record.language()), 5);
        QCOMPARE(reading.record.width(), 800);

        settings::Record changed = reading.record;
        changed.setLanguage(2);
        QCOMPARE(settings::save_settings(changed), QString());
        const QByteArray after = fileBytes();
        // Saving overwrites only the first kRecordSize bytes: the file keeps its length and its
        // tail.
        QCOMPARE(after.size(), settings::kRecordSize + tail.size());
        QCOMPARE(after.left(settings::kRecordSize), changed.bytes());
        QCOMPARE(after.mid(settings::kRecordSize), tail);
    }

    // A damaged file (too short for a record) gives the default flags and is
    // written back whole, so the damage does not come back at every start.
    void shortFilesAreRepairedWithTheDefaultFlags_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("empty") << 0;
        QTest::newRow("one byte") << 1;
        QTest::newRow("part of a record") << 100;
    }

    void shortFilesAreRepairedWithTheDefaultFlags()
    {
        QFETCH(int, length);
        // The truncated record had units 0; the check below shows the initial record's flags are
        // used instead, so no part of a short file is kept.
        writeFile(recordOf(10, 20, 800, 600, 0, 5, 0, 0).bytes().left(length));
        const settings::Record initial = recordOf(262, 160, 696, 480, 0, 1, 1, 1);
        const settings::Reading reading = settings::readSettings(initial);
        QCOMPARE(int(reading.result), int(settings::ReadResult::Repaired));
        QCOMPARE(reading.problem, QString());
        // The repaired record and the rewritten file are both exactly the initial record.
        QCOMPARE(reading.record.bytes(), initial.bytes());
        QCOMPARE(fileBytes(), initial.bytes());
        QCOMPARE(int(prog::state().units), int(prog::kMillimetres));
    }

    // A name that cannot be opened at all: a folder where the file should be
    // (works for every user, root included, unlike read-only flags). It is the
    // read that failed, and the message says so.
    void unreadableFileIsReportedAsRead()
    {
        // A folder with the settings file's name makes both opening for reading and writing fail.
        QVERIFY(QDir().mkdir(QLatin1String(settings::kFileName)));
        const settings::Reading reading = settings::readSettings(recordOf(262, 160, 696, 480, 0, 1, 1, 1));
        QCOMPARE(int(reading.result), int(settings::ReadResult::CannotRead));
        QVERIFY2(reading.problem.contains(QLatin1String("could not be read")), qPrintable(reading.problem));
        // Saving over the same folder fails too, and returns a non-empty message.
        QVERIFY(!settings::save_settings(settings::Record()).isEmpty());
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("expected");
        const QRect design(262, 160, 696, 480);
        QTest::newRow("inside the first screen") << QRect(30, 40, 700, 500) << QRect(30, 40, 700, 500);
        QTest::newRow("on the second screen") << QRect(1400, 100, 600, 400) << QRect(1400, 100, 600, 400);
        // The stored size is cut to the size of the screen it lies on: 32767 x 32767 at the origin
        // becomes 1280 x 1024.
        QTest::newRow("larger than its screen: clamped") << QRect(0, 0, 32767, 32767) << QRect(0, 0, 1280, 1024);
        QTest::newRow("far off to the left") << QRect(-20898, 100, 696, 480) << design;
        QTest::newRow("title bar above the screens") << QRect(100, -200, 696, 480) << design;
        QTest::newRow("below every screen") << QRect(100, 5000, 696, 480) << design;
        // The second screen ends at x 2304, so a window at 2250 shows only 54 pixels of its title
        // bar and falls back to the design placement.
        QTest::newRow("only a sliver of the title bar") << QRect(2250, 100, 696, 480) << design;
        // Starting 30 pixels left of the second screen, this window is still reachable and is kept
        // where it is.
        QTest::newRow("across both screens") << QRect(1250, 100, 696, 480) << QRect(1250, 100, 696, 480);
        // At x 1300 it is right of the first screen, and at y 900 it is below the second screen's
        // 768 rows, so it lies on neither.
        QTest::newRow("in the gap under the smaller screen") << QRect(1300, 900, 400, 300) << design;
        // A zero width or a negative height is never used as a placement.
        QTest::newRow("no size") << QRect(10, 10, 0, -5) << design;
    }

    // Two screens side by side: 1280x1024 and 1024x768 to its right.
    void placement()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, expected);
        const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1024, 768)};
        QCOMPARE(settings::usablePlacement(stored, screens, QRect(262, 160, 696, 480)), expected);
    }

    // --- through the main window ---------------------------------------------

    void firstStartCreatesTheFile()
    {
        // Constructing the main window reads the settings; with no file it writes one from the
        // design placement and the start-up flags.
        TfrmMain window;
        const settings::Record record(fileBytes());
        QCOMPARE(fileBytes().size(), settings::kRecordSize);
        QCOMPARE(record.left(), TfrmMain::kDesignLeft);
        QCOMPARE(record.top(), TfrmMain::kDesignTop);
        QCOMPARE(record.width(), TfrmMain::kDesignWidth);
        QCOMPARE(record.height(), TfrmMain::kDesignHeight);
        QCOMPARE(int(record.windowState()), 0);
        QCOMPARE(int(record.language()), 1);
        QCOMPARE(int(record.units()), 1);
        QCOMPARE(int(record.welcome()), 1);
        QCOMPARE(int(prog::state().welcome), 1);
        QCOMPARE(int(prog::state().firstActivation), 1);
        QCOMPARE(prog::state().programId, QLatin1String(prog::kProgramIdentifier));
        // The program state keeps a copy of the bytes it read, equal to what is on disk.
        QCOMPARE(prog::state().settingsRecord, record.bytes());
    }

    void storedValuesAreApplied_data()
    {
        QTest::addColumn<quint8>("storedUnits");
        QTest::addColumn<quint8>("storedLanguage");
        QTest::addColumn<int>("units");
        QTest::newRow("millimetres, German") << quint8(1) << quint8(5) << 1;
        QTest::newRow("inches, Dutch") << quint8(2) << quint8(10) << 2;
        // Units outside 1 and 2 are not applied: the flag keeps its reset value 0.
        QTest::newRow("units 0 leave the flag") << quint8(0) << quint8(2) << 0;
        QTest::newRow("units 3 leave the flag") << quint8(3) << quint8(2) << 0;
        // A language index past the dictionary is still taken as stored.
        QTest::newRow("language outside the dictionary") << quint8(1) << quint8(200) << 1;
    }

    void storedValuesAreApplied()
    {
        QFETCH(quint8, storedUnits);
        QFETCH(quint8, storedLanguage);
        QFETCH(int, units);
        writeFile(recordOf(30, 40, 700, 500, 0, storedLanguage, storedUnits, 0).bytes());
        TfrmMain window;
        QCOMPARE(window.pos(), QPoint(30, 40));
        QCOMPARE(window.size(), QSize(700, 500));
        QCOMPARE(int(prog::state().language), int(storedLanguage));
        QCOMPARE(int(prog::state().units), units);
        QCOMPARE(int(prog::state().welcome), 0);
        // Any language index reads a text (the brand's language when it has no slot).
        QVERIFY(!i18n::term(61).isEmpty());
    }

    // An unreadable file: the design placement, millimetres, and the user is told once the window is up.
    void unreadableFileStartsWithTheDesignValues()
    {
        QVERIFY(QDir().mkdir(QLatin1String(settings::kFileName)));
        TfrmMessageOK message;
        // The main window finds the message window through the registry; without it there would be
        // no window to report the failed read.
        app::windows().frmMessageOK = &message;
        ModalScript script;
        // ModalScript answers the next modal window with a confirmation, so the test never blocks
        // on it.
        script.answer(modal::kConfirm);
        TfrmMain window;
        QCOMPARE(window.pos(), QPoint(TfrmMain::kDesignLeft, TfrmMain::kDesignTop));
        QCOMPARE(window.size(), QSize(TfrmMain::kDesignWidth, TfrmMain::kDesignHeight));
        QCOMPARE(int(prog::state().language), 1);
        QCOMPARE(int(prog::state().units), 1);

        window.show();
        // The message comes only after the window is shown and events run, so QTRY waits for it
        // instead of checking at once.
        QTRY_COMPARE(script.shown(), QStringList{QStringLiteral("frmMessageOK")});
        QVERIFY(script.labelTexts().value(0).contains(QLatin1String("could not be read")));
    }

    // Damaged files through the main window: a short one starts like a first
    // start (captions with units, the welcome window); random bytes never put
    // the window where the user cannot reach it.
    void damagedFilesGiveAReachableWindow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("welcome");
        QTest::newRow("one byte") << QByteArray(1, '\x07') << 1 << 1;
        // Every placement value is far outside any screen, while units 1 and welcome 0 are valid
        // and must be kept.
        QByteArray randomRecord = recordOf(-20898, 31000, 32767, 32767, 0, 3, 1, 0).bytes();
        // Unlike the one-byte file, this full record is read, so welcome stays 0; only its
        // placement is replaced.
        QTest::newRow("off-screen placement") << randomRecord << 1 << 0;
    }

    void damagedFilesGiveAReachableWindow()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, units);
        QFETCH(int, welcome);
        writeFile(bytes);
        TfrmMain window;
        QCOMPARE(int(prog::state().units), units);
        QCOMPARE(int(prog::state().welcome), welcome);
        // The check uses the real primary screen, whatever the test machine has.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(window.pos()), qPrintable(QStringLiteral("%1,%2").arg(window.x()).arg(window.y())));
        QVERIFY(window.width() <= screen.width() && window.height() <= screen.height());
        // Both cases leave a full-length file: the short one is rewritten and the long one already
        // was.
        QCOMPARE(fileBytes().size(), settings::kRecordSize);
    }

    void placementRoundTrip_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("normal") << 0;
        QTest::newRow("minimised") << 1;
        QTest::newRow("maximised") << 2;
    }

    void placementRoundTrip()
    {
        QFETCH(int, state);
        TfrmExit exit;
        app::windows().frmExit = &exit;
        {
            TfrmMain window;
            // Places the window by its outer frame, the same measure the settings file stores.
            app::placeByFrame(window, QRect(50, 60, 700, 500));
            window.show();
            if (state == 1)
                window.setWindowState(Qt::WindowMinimized);
            if (state == 2)
                window.setWindowState(Qt::WindowMaximized);
            // Changed after the window read the file, so only a save at close can put these values
            // into it.
            prog::state().language = 5;
            prog::state().units = prog::kInches;
            prog::state().welcome = 0;
            ModalScript script;
            script.answer(modal::kConfirm);
            // Confirming the exit window saves the settings and lets close() succeed.
            QVERIFY(window.close());
        }
        const settings::Record stored(fileBytes());
        QCOMPARE(int(stored.windowState()), state);
        // Only a normal window gives its placement; the others keep the one from the start.
        const QRect expected = state == 0 ? QRect(50, 60, 700, 500)
                                          : QRect(TfrmMain::kDesignLeft, TfrmMain::kDesignTop, TfrmMain::kDesignWidth,
                                                  TfrmMain::kDesignHeight);
        QCOMPARE(QRect(stored.left(), stored.top(), stored.width(), stored.height()), expected);
        QCOMPARE(int(stored.language()), 5);
        QCOMPARE(int(stored.units()), 2);
        QCOMPARE(int(stored.welcome()), 0);

        // The state is reset so the next window can only get language 5 and inches from the file.
        resetProgram();
        TfrmMain next;
        QCOMPARE(bool(next.windowState() & Qt::WindowMinimized), state == 1);
        QCOMPARE(bool(next.windowState() & Qt::WindowMaximized), state == 2);
        QCOMPARE(int(prog::state().language), 5);
        QCOMPARE(int(prog::state().units), 2);
        // The window is returned to normal before being shown, so its frame can be compared with
        // the stored normal placement.
        next.setWindowState(Qt::WindowNoState);
        next.show();
        QCOMPARE(next.frameGeometry(), expected);
    }

    // The placement is the window's outer frame, title bar and borders
    // included, as existing settings files hold it: a window stored at
    // 760 x 600 opens 760 x 600 on screen, not larger by its frame, and is
    // stored back as it was.
    void placementIsTheOuterFrame()
    {
        TfrmExit exit;
        app::windows().frmExit = &exit;
        writeFile(recordOf(30, 40, 760, 600, 0, 1, 1, 0).bytes());
        {
            TfrmMain window;
            window.show();
            // Without a frame, outer and inner geometry match and the test could not tell the two
            // measures apart.
            QVERIFY2(window.geometry() != window.frameGeometry(), "the platform gives windows no frame");
            QCOMPARE(window.frameGeometry(), QRect(30, 40, 760, 600));
            // Never smaller than 640 x 480, frame included.
            QCOMPARE(window.minimumSize() + (window.frameGeometry().size() - window.size()), QSize(640, 480));
            ModalScript script;
            script.answer(modal::kConfirm);
            QVERIFY(window.close());
        }
        const settings::Record stored(fileBytes());
        QCOMPARE(QRect(stored.left(), stored.top(), stored.width(), stored.height()), QRect(30, 40, 760, 600));
    }

    void exitAnswersDecideAboutTheFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes: saved and closed") << 1 << true << true;
        QTest::newRow("no: stays open") << 2 << false << false;
        // Answers other than 1 and 2, here 0, close the window without writing the file.
        QTest::newRow("other: closed without saving") << 0 << true << false;
    }

    void exitAnswersDecideAboutTheFile()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        TfrmExit exit;
        app::windows().frmExit = &exit;
        TfrmMain window;
        // Taken after construction, when the window has already written or read the file, so only
        // a save at close can change it.
        const QByteArray before = fileBytes();
        window.show();
        // A changed language makes a save visible as different bytes; without it a save of equal
        // values would look like no save.
        prog::state().language = 11;
        ModalScript script;
        script.answer(answer);
        // close() returns false when the answer keeps the program open, and the window then stays
        // visible.
        QCOMPARE(window.close(), closed);
        QCOMPARE(window.isVisible(), !closed);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("frmExit")});
        QCOMPARE(fileBytes() != before, saved);
        if (saved)
            QCOMPARE(int(settings::Record(fileBytes()).language()), 11);
    }

    // A file that cannot be written at exit does not keep the user in the program.
    void unwritableFileAtExitIsReportedAndTheWindowCloses()
    {
        TfrmExit exit;
        TfrmMessageOK message;
        app::windows().frmExit = &exit;
        app::windows().frmMessageOK = &message;
        TfrmMain window;
        window.show();
        // The file the constructor wrote is removed so a folder can take its name and the save at
        // exit fails.
        QVERIFY(QFile::remove(QLatin1String(settings::kFileName)));
        QVERIFY(QDir().mkdir(QLatin1String(settings::kFileName)));
        ModalScript script;
        // Two answers in order: the first confirms the exit window, the second closes the error
        // message.
        script.answer(modal::kConfirm).answer(modal::kConfirm);
        QVERIFY(window.close());
        QCOMPARE(script.shown(), (QStringList{QStringLiteral("frmExit"), QStringLiteral("frmMessageOK")}));
        // The second window's text, the message's, names the failed write.
        QVERIFY(script.labelTexts().value(1).contains(QLatin1String("could not be written")));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
