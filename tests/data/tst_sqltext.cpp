// The helpers that turn values into SQL text: the only way a typed value reaches a statement.

#include "data/SqlText.h"

#include <QTest>

class TestSqlText : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs raw text with the literal expected: the text wrapped in single quotes, with
    // every quote inside it doubled. The quote row therefore ends in three quotes, two for the
    // doubled one and one to close. The injection row stays a single literal because its quote is
    // doubled too.
    void literal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sql");
        QTest::newRow("plain") << "Screw 4x16" << "'Screw 4x16'";
        QTest::newRow("quote") << "Profile 70 5'" << "'Profile 70 5'''";
        QTest::newRow("injection") << "x'); delete from MATERIAL; --" << "'x''); delete from MATERIAL; --'";
        QTest::newRow("empty") << "" << "''";
        QTest::newRow("cyrillic") << QString::fromUtf8("Уплотнитель") << QString::fromUtf8("'Уплотнитель'");
    }
    void literal()
    {
        QFETCH(QString, text);
        QFETCH(QString, sql);
        QCOMPARE(sql::literal(text), sql);
    }

    void decimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("sql");
        QTest::newRow("fraction") << 12.5 << "12.5";
        QTest::newRow("whole") << 7.0 << "7";
        QTest::newRow("three places") << 0.125 << "0.125";
        QTest::newRow("negative") << -3.25 << "-3.25";
        // Negative zero loses its sign, and the rows below expect plain digits at every size,
        // never an exponent: 1e21 as 1 and 21 zeros, 1e308 as 1 and 308 zeros, 1e-7 as 0.0000001.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("large, no exponent") << 1e15 << "1000000000000000";
        QTest::newRow("1e21, where shortest forms switch to exponents") << 1e21 << "1000000000000000000000";
        QTest::newRow("1e308") << 1e308 << "1" + QString(308, '0');
        QTest::newRow("small, no exponent") << 1e-7 << "0.0000001";
    }
    void decimal()
    {
        QFETCH(double, value);
        QFETCH(QString, sql);
        QCOMPARE(sql::decimal(value), sql);
    }

    void converttodot_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("comma") << "12,5" << "12.5";
        // Only the first comma becomes a dot, and surrounding spaces are kept, so the result is
        // not trimmed.
        QTest::newRow("first comma only") << "1,2,3" << "1.2,3";
        QTest::newRow("no comma") << "7" << "7";
        QTest::newRow("untrimmed") << " 1,5 " << " 1.5 ";
    }
    void converttodot()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QCOMPARE(sql::converttodot(typed), result);
    }
};

QTEST_GUILESS_MAIN(TestSqlText)
#include "tst_sqltext.moc"
