// The exit confirmation, message and fatal database error windows: texts in
// the current language on every show, keys and buttons, looks, the help link.

#include "ModalScript.h"
#include "app/Links.h"
#include "app/ProgramState.h"
#include "controls/ftSpeedBtn.h"
#include "dialogs/TfrmExit.h"
#include "dialogs/TfrmFB.h"
#include "dialogs/TfrmMessageOK.h"
#include "i18n/Terms.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// Language numbers as prog::state().language holds them.
constexpr int kEnglish = 1, kRussian = 2, kGerman = 5;

// An empty control name means the window title. Labels are searched before speed buttons. An
// unknown name returns a marker text that matches no term, so the comparison fails and shows the
// bad name.
QString textOf(QDialog& window, const QString& control)
{
    if (control.isEmpty())
        return window.windowTitle();
    if (auto* label = window.findChild<QLabel*>(control))
        return label->text();
    if (auto* button = window.findChild<TFtSpeedButton*>(control))
        return button->Caption();
    return QStringLiteral("<no control %1>").arg(control);
}

// A fixed window, wide enough for every label and button it holds.
void checkFits(QDialog& w)
{
    // Fixed size: minimum equals maximum, and the shown window has exactly that size.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.size(), w.minimumSize());
    const QRect inside = w.rect();
    for (QLabel* label : w.findChildren<QLabel*>()) {
        // Each label must be tall enough for its text wrapped at its current width. A label that
        // does not wrap must also be as wide as its size hint, or its text would be cut.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->objectName()));
        if (!label->wordWrap())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        QVERIFY(inside.contains(label->geometry()));
    }
    for (TFtSpeedButton* button : w.findChildren<TFtSpeedButton*>()) {
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
        QVERIFY(inside.contains(button->geometry()));
    }
}

// Catches the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // URLs in the order they were received.
    QList<QUrl> opened;
public slots:
    // Called by name through QDesktopServices::setUrlHandler in helpLink, so its name and
    // signature must stay as they are.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void textsFollowLanguage_data();
    void textsFollowLanguage();
    void keys_data();
    void keys();
    void buttons_data();
    void buttons();
    void onlyFatalWindowHasCloseBox();
    void buttonLooks_data();
    void buttonLooks();
    void secondMessageReplacesFirst();
    void windowFitsItsTexts_data();
    void windowFitsItsTexts();
    void helpLink();

private:
    // "exit" and "message" give those windows; any other name gives the fatal window.
    QDialog& window(const QString& name);

    // Shown again and again, as the program's single instances are.
    std::unique_ptr<TfrmExit> m_exit;
    std::unique_ptr<TfrmMessageOK> m_message;
    std::unique_ptr<TfrmFB> m_fatal;
};

void TestDialogs::initTestCase()
{
    i18n::zapolnenie_dimension();
    m_exit = std::make_unique<TfrmExit>();
    m_message = std::make_unique<TfrmMessageOK>();
    m_fatal = std::make_unique<TfrmFB>();
}

void TestDialogs::init()
{
    // Restores the texts that windowFitsItsTexts and secondMessageReplacesFirst change.
    prog::state().language = kEnglish;
    // What start-up puts into the fatal window.
    m_fatal->setWindowTitle(i18n::term(60));
    m_fatal->Label1->setText(i18n::term(198));
    m_message->Label1->setText(QStringLiteral("Record saved"));
}

QDialog& TestDialogs::window(const QString& name)
{
    if (name == QLatin1String("exit"))
        return *m_exit;
    if (name == QLatin1String("message"))
        return *m_message;
    return *m_fatal;
}

void TestDialogs::textsFollowLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("term");

    // An empty control name stands for the window title.
    QTest::newRow("exit title") << "exit" << "" << 106;
    QTest::newRow("exit yes") << "exit" << "FtSpeedButton1" << 55;
    QTest::newRow("exit no") << "exit" << "FtSpeedButton2" << 56;
    QTest::newRow("exit question") << "exit" << "Label1" << 59;
    QTest::newRow("message title") << "message" << "" << 60;
    QTest::newRow("message OK") << "message" << "FtSpeedButton1" << 51;
    QTest::newRow("fatal OK") << "fatal" << "FtSpeedButton1" << 51;
}

void TestDialogs::textsFollowLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, control);
    QFETCH(int, term);

    // The same window is shown four times, so its texts must be set anew on every show. Ending on
    // English again checks that the texts change back and are not simply left from the first show.
    for (const int language : {kEnglish, kGerman, kRussian, kEnglish}) {
        prog::state().language = language;
        QString shown;
        ModalScript script;
        script.then([&](QDialog& w) {
            shown = textOf(w, control);
            return modal::kCancel;
        });
        modal::showModal(window(name));
        // Stays empty only if the step never ran.
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown, i18n::term(term, language));
    }
}

void TestDialogs::keys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result"); // 0: the window stays open

    QTest::newRow("exit Enter") << "exit" << int(Qt::Key_Return) << modal::kConfirm;
    QTest::newRow("exit keypad Enter") << "exit" << int(Qt::Key_Enter) << modal::kConfirm;
    QTest::newRow("exit Escape") << "exit" << int(Qt::Key_Escape) << modal::kCancel;
    // Keys other than Enter and Escape must leave the window open.
    QTest::newRow("exit other key") << "exit" << int(Qt::Key_Y) << 0;
    QTest::newRow("exit space") << "exit" << int(Qt::Key_Space) << 0;
    QTest::newRow("message Enter") << "message" << int(Qt::Key_Return) << modal::kConfirm;
    QTest::newRow("message Escape") << "message" << int(Qt::Key_Escape) << modal::kCancel;
    QTest::newRow("fatal Enter") << "fatal" << int(Qt::Key_Return) << modal::kConfirm;
    QTest::newRow("fatal Escape") << "fatal" << int(Qt::Key_Escape) << modal::kCancel;
}

void TestDialogs::keys()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(int, result);

    ModalScript script;
    script.then([&](QDialog& w) {
        QTest::keyClick(&w, Qt::Key(key));
        // If the window is still visible after the key, 0 is returned; otherwise its result is
        // returned and becomes showModal's return value.
        return w.isVisible() ? 0 : w.result();
    });
    QCOMPARE(modal::showModal(window(name)), result);
}

void TestDialogs::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QTest::newRow("exit yes") << "exit" << "FtSpeedButton1" << modal::kConfirm;
    QTest::newRow("exit no") << "exit" << "FtSpeedButton2" << modal::kCancel;
    QTest::newRow("message OK") << "message" << "FtSpeedButton1" << modal::kConfirm;
    QTest::newRow("fatal OK") << "fatal" << "FtSpeedButton1" << modal::kConfirm;
}

void TestDialogs::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, button);
    QFETCH(int, result);

    ModalScript script;
    script.then([&](QDialog& w) {
        auto* pressed = w.findChild<TFtSpeedButton*>(button);
        // -1 marks a button that was not found.
        if (!pressed)
            return -1;
        QTest::mouseClick(pressed, Qt::LeftButton);
        return w.isVisible() ? 0 : w.result();
    });
    QCOMPARE(modal::showModal(window(name)), result);
}

void TestDialogs::onlyFatalWindowHasCloseBox()
{
    // Of the three windows, only the fatal one has a close box; closing it with close() gives
    // kCancel.
    QVERIFY(!m_exit->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!m_message->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(m_fatal->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    ModalScript script;
    script.then([](QDialog& w) {
        w.close();
        return w.result();
    });
    QCOMPARE(modal::showModal(*m_fatal), modal::kCancel);
}

void TestDialogs::buttonLooks_data()
{
    const QColor lightRed(255, 128, 128), maroon(128, 0, 0);
    const QColor skyBlue(166, 202, 240), navy(0, 0, 128);
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("ink");

    QTest::newRow("exit yes") << "exit" << "FtSpeedButton1" << lightRed << maroon;
    QTest::newRow("exit no") << "exit" << "FtSpeedButton2" << skyBlue << navy;
    QTest::newRow("message OK") << "message" << "FtSpeedButton1" << skyBlue << navy;
    QTest::newRow("fatal OK") << "fatal" << "FtSpeedButton1" << skyBlue << navy;
}

void TestDialogs::buttonLooks()
{
    QFETCH(QString, name);
    QFETCH(QString, button);
    QFETCH(QColor, face);
    QFETCH(QColor, ink);

    // The buttons are read without showing the window.
    auto* b = window(name).findChild<TFtSpeedButton*>(button);
    QVERIFY(b);
    QCOMPARE(b->Color_BackGround_START(), face);
    QCOMPARE(b->Color_Border(), ink);
    QCOMPARE(b->FontColor(), ink);
    // All four buttons have square corners and Move 1.
    QCOMPARE(b->RoundWidth(), 0);
    QCOMPARE(b->Move(), 1);
}

void TestDialogs::secondMessageReplacesFirst()
{
    const QString first = QStringLiteral("Violation of PRIMARY or UNIQUE KEY constraint on table MATERIAL; "
                                         "the statement could not be executed and nothing was saved.");
    const QString second = QStringLiteral("Saved");

    // The size the window takes for the short text alone.
    TfrmMessageOK fresh;
    fresh.Label1->setText(second);
    QSize freshSize;
    {
        ModalScript script;
        script.then([&](QDialog& w) {
            freshSize = w.size();
            return modal::kConfirm;
        });
        modal::showModal(fresh);
    }

    ModalScript script;
    QSize secondSize;
    // The answer serves the first show with the long text; the step then measures the second show.
    script.answer(modal::kConfirm).then([&](QDialog& w) {
        secondSize = w.size();
        return modal::kConfirm;
    });
    m_message->Label1->setText(first);
    modal::showModal(*m_message);
    m_message->Label1->setText(second);
    modal::showModal(*m_message);

    // labelTexts holds the label's text at each show, in order.
    QCOMPARE(script.labelTexts(), (QStringList{first, second}));
    QCOMPARE(m_message->Label1->text(), second);
    // Equal sizes show that the window shrinks back after the long text instead of keeping its
    // larger size.
    QCOMPARE(secondSize, freshSize);
}

void TestDialogs::windowFitsItsTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message"); // empty: the window's usual text

    // Three languages times three windows give nine rows here, plus two message rows below.
    for (const int language : {kEnglish, kGerman, kRussian}) {
        for (const char* name : {"exit", "message", "fatal"})
            QTest::addRow("%s %d", name, language) << QString::fromLatin1(name) << language << QString();
    }
    QTest::newRow("message with a long text")
        << "message" << kEnglish
        << QStringLiteral("Unsuccessful execution caused by a system error that precludes successful execution "
                          "of subsequent statements. Error while trying to open file. No such file or directory.");
    // QStringLiteral("") is empty but not null, so the label is set to an empty text rather than
    // to term 198.
    QTest::newRow("message with an empty text") << "message" << kEnglish << QStringLiteral("");
}

void TestDialogs::windowFitsItsTexts()
{
    QFETCH(QString, name);
    QFETCH(int, language);
    QFETCH(QString, message);

    prog::state().language = language;
    if (name == QLatin1String("fatal")) {
        m_fatal->setWindowTitle(i18n::term(60));
        m_fatal->Label1->setText(i18n::term(198));
    }
    if (name == QLatin1String("message"))
        m_message->Label1->setText(message.isNull() ? i18n::term(198) : message);

    ModalScript script;
    script.then([](QDialog& w) {
        checkFits(w);
        return modal::kConfirm;
    });
    modal::showModal(window(name));
    // Confirms that the queued step was used up, so checkFits really ran.
    QVERIFY(script.finished());
}

void TestDialogs::helpLink()
{
    UrlCatcher catcher;
    // http URLs go to catcher.open until the handler is removed. It is removed right after the
    // press, so it does not reach later tests.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QLabel* link = m_fatal->Label11;

    // The label shows the address without a scheme, while the URL opened is built from
    // links::kSite.
    QCOMPARE(link->text(), QStringLiteral("www.tarvenix.example/help/first.htm"));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 128));

    // Entering turns the text bright blue, and leaving turns it back to navy.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(link, &enter);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 128));

    // A right-button press alone, without the release, opens the link.
    QTest::mousePress(link, Qt::RightButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(catcher.opened, (QList<QUrl>{QUrl(QString::fromLatin1(links::kSite) + "/help/first.htm")}));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
