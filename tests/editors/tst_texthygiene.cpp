// Names typed or pasted into an editor: control characters become blanks and
// the text is trimmed; the limit counts characters and never splits one.

#include "editors/TextHygiene.h"

#include <QLineEdit>
#include <QTest>

namespace {
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
}

class TestTextHygiene : public QObject {
    Q_OBJECT

private slots:
    void cleanLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Frame 60" << 70 << "Frame 60";
        QTest::newRow("tab inside") << "Frame\t60" << 70 << "Frame 60";
        QTest::newRow("line breaks around") << "\r\nFrame 60\n" << 70 << "Frame 60";
        QTest::newRow("other controls") << QString("A\x01" "B\x1f" "C\x7f" "D") << 70 << "A B C D";
        QTest::newRow("unicode line separator") << QString("A") + QChar(0x2028) + "B" << 70 << "A B";
        QTest::newRow("cut at the limit") << QString(80, 'x') << 70 << QString(70, 'x');
        QTest::newRow("emoji counts once") << QString(69, 'x') + kEmoji << 70 << QString(69, 'x') + kEmoji;
        QTest::newRow("emoji past the limit is not split") << QString(69, 'x') + kEmoji + kEmoji << 70
                                                           << QString(69, 'x') + kEmoji;
        QTest::newRow("seventy emoji") << kEmoji.repeated(75) << 70 << kEmoji.repeated(70);
        QTest::newRow("no limit") << QString(300, 'y') << 0 << QString(300, 'y');
        QTest::newRow("injection text stays as typed") << "x'); drop table MATERIAL; --" << 70
                                                       << "x'); drop table MATERIAL; --";
    }

    void cleanLine()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, expected);
        QCOMPARE(editors::cleanLine(text, limit), expected);
    }

    // Through a box: what the user pastes or types is cleaned at once; typed
    // blanks between words stay; text the program sets is left alone.
    void box()
    {
        QLineEdit box;
        editors::keepClean(&box, 70);
        box.insert("\tPasted\nname\n");
        QCOMPARE(box.text(), QString("Pasted name"));
        box.clear();
        QTest::keyClicks(&box, "two words ");
        QCOMPARE(box.text(), QString("two words "));
        box.clear();
        box.insert(QString(69, 'x'));
        box.insert(kEmoji + kEmoji);
        QCOMPARE(box.text(), QString(69, 'x') + kEmoji);
        box.setText("set\tby the program");
        QCOMPARE(box.text(), QString("set\tby the program"));
    }
};

QTEST_MAIN(TestTextHygiene)
#include "tst_texthygiene.moc"
