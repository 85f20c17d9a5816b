// Numbers as typed into the editors: decimals in the user's locale (its
// separator only, no group separators, nothing that is not a finite number),
// whole numbers, and a stored decimal shown back so that it reads as typed.

#include "editors/NumberInput.h"

#include <QLocale>
#include <QTest>

#include <optional>

using editors::decimalText;
using editors::parseDecimal;
using editors::parseWhole;

// Each data row sets the default locale itself before calling the parser or the formatter.
class TestNumberInput : public QObject {
    Q_OBJECT

private slots:
    // Puts back the C locale after each row, so a row's locale cannot leak into later tests.
    // wholes sets no locale and so runs under C.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void decimals_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        // In de_DE, "1.000" is rejected rather than read as 1000, so a group separator never
        // passes. In en_US, "1,000" fails the same way.
        QTest::newRow("comma locale, comma") << "de_DE" << "12,5" << true << 12.5;
        QTest::newRow("comma locale, point") << "de_DE" << "12.5" << false << 0.0;
        QTest::newRow("comma locale, thousands") << "de_DE" << "1.000" << false << 0.0;
        QTest::newRow("point locale, point") << "en_US" << "12.5" << true << 12.5;
        QTest::newRow("point locale, comma") << "en_US" << "12,5" << false << 0.0;
        QTest::newRow("point locale, thousands") << "en_US" << "1,000" << false << 0.0;
        // Surrounding blanks are trimmed, but a string of only blanks still fails, like the empty
        // one.
        QTest::newRow("blanks around") << "en_US" << "  7 " << true << 7.0;
        QTest::newRow("negative") << "ru_RU" << "-0,25" << true << -0.25;
        QTest::newRow("empty") << "en_US" << "" << false << 0.0;
        QTest::newRow("blank") << "en_US" << "   " << false << 0.0;
        QTest::newRow("letters") << "en_US" << "12a" << false << 0.0;
        // "inf" and "nan" are refused because they are not finite numbers.
        QTest::newRow("infinity") << "en_US" << "inf" << false << 0.0;
        QTest::newRow("not a number") << "en_US" << "nan" << false << 0.0;
    }

    // The value is compared only when parsing succeeded; otherwise the optional is empty.
    void decimals()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        const std::optional<double> parsed = parseDecimal(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
    }

    void wholes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plain") << "60" << true << qint64(60);
        QTest::newRow("blanks and sign") << " -3 " << true << qint64(-3);
        QTest::newRow("leading zeros") << "007" << true << qint64(7);
        QTest::newRow("decimal") << "1.5" << false << qint64(0);
        QTest::newRow("decimal comma") << "12,5" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
        // Read whole, so that its column can say it is too large.
        QTest::newRow("beyond an integer") << "3000000000" << true << qint64(3000000000);
        // Twenty digits exceed the qint64 maximum of 9223372036854775807, so parsing fails instead
        // of wrapping.
        QTest::newRow("beyond any number") << "99999999999999999999" << false << qint64(0);
    }

    void wholes()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, value);
        const std::optional<qint64> parsed = parseWhole(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
    }

    // A stored value shown in a box reads back as the same value in that locale.
    void shownValuesReadBack_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("comma locale") << "de_DE" << 1234.5 << "1234,5";
        QTest::newRow("point locale") << "en_US" << 1234.5 << "1234.5";
        QTest::newRow("three places") << "fr_FR" << 0.125 << "0,125";
        QTest::newRow("whole value") << "en_US" << 12.0 << "12";
    }

    // decimalText uses only the locale's decimal separator and no grouping: 1234.5 gives "1234,5"
    // in de_DE, not "1.234,5". 12.0 shows as "12". Parsing that text gives back exactly the stored
    // double.
    void shownValuesReadBack()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(decimalText(value), text);
        QCOMPARE(parseDecimal(decimalText(value)), std::optional<double>(value));
    }
};

QTEST_MAIN(TestNumberInput)
#include "tst_numberinput.moc"
