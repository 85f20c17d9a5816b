/*
 * Checks the i18n term table through i18n::term(term, language), which reads one slot, and
 * i18n::term(term), which reads the slot in prog::state().language. Each *_data method builds rows
 * that QtTest feeds, one at a time, to the test method of the same name. initTestCase builds the
 * table once before any test runs, and cleanup resets program state so a language set by one test
 * never reaches the next. The checks cover exact texts, which cells of spare slots 6 and 9 are
 * filled, completeness of the menu languages, spelling, the site address, fallbacks for unknown
 * slots and terms, and the added term blocks.
 */
#include "app/Links.h"
#include "app/ProgramState.h"
#include "i18n/AddedTerms.h"
#include "i18n/Terms.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The language slots a menu item can select.
constexpr int kMenuLanguages[] = {1, 2, 3, 4, 5, 7, 8, 10, 11};

// Terms some window of the program displays or uses.
constexpr int kShownTerms[] = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,
    19,  20,  21,  22,  23,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  38,  39,  40,
    41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,
    60,  61,  63,  64,  65,  66,  67,  68,  69,  70,  73,  80,  81,  82,  83,  84,  85,  86,  87,
    88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101, 106, 107, 114, 121, 122,
    123, 135, 148, 179, 191, 192, 193, 194, 195, 196, 197, 198, 227, 229, 230, 233, 234, 235, 236,
    237, 242, 243, 244, 245, 246, 253, 254, 255, 256, 257, 258, 259, 264, 266, 267, 268,
};

// The cells the spare slots hold; every other cell of theirs is empty.
const QList<int> kSpareSlot6Terms = {36, 37, 51, 148, 229, 230, 245, 246, 261, 265};
// Slot 9 holds every cell slot 6 holds plus 228 and 266 to 271; the test also requires those last
// six to read the same as Russian slot 2.
const QList<int> kSpareSlot9Terms = {36,  37,  51,  148, 228, 229, 230, 245, 246,
                                     261, 265, 266, 267, 268, 269, 270, 271};

// Slot that a language without a slot of its own falls back to: slot 2 when prog::kBrand is 1,
// otherwise slot 1. Tests compare against this rather than a fixed slot, so they hold for either
// brand.
int brandLanguage()
{
    return prog::kBrand == 1 ? 2 : 1;
}

} // namespace

// Private slots run in declaration order; each test row is followed by cleanup.
class TermsTest : public QObject {
    Q_OBJECT

private slots:
    // Every lookup below reads the table this call builds, so it must run before the first test.
    void initTestCase() { i18n::zapolnenie_dimension(); }
    // QtTest calls this after each row of each test, so changes to prog::state().language stay
    // inside one row.
    void cleanup() { prog::resetState(); }

    void fixedTexts_data();
    void fixedTexts();
    void requestJoinsPrefixAndName_data();
    void requestJoinsPrefixAndName();
    void sameEnglishDifferentRussian_data();
    void sameEnglishDifferentRussian();
    void spareSlotsAreEmptyButForTheirRows_data();
    void spareSlotsAreEmptyButForTheirRows();
    void everyShownTermInEveryMenuLanguage();
    void menuLanguagesAreComplete();
    void properSpelling_data();
    void properSpelling();
    void noGermanSharpSStandIn();
    void siteAddressFollowsLanguage();
    void currentLanguageIsUsed();
    void languageWithoutSlotFallsBackToBrand_data();
    void languageWithoutSlotFallsBackToBrand();
    void termOutsideTableIsEmpty_data();
    void termOutsideTableIsEmpty();
    void addedTermsAreCompleteAndUnique();
};

void TermsTest::fixedTexts_data()
{
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");

    // Terms 36, 37 and 245 must hold the same text in every slot, spare ones included; the slot
    // number keeps the row names unique.
    for (int language = 1; language <= i18n::kSlotCount; ++language) {
        const QByteArray slot = QByteArray::number(language);
        QTest::newRow("36 English, slot " + slot) << 36 << language << "English";
        QTest::newRow("37 Bulgarian, slot " + slot) << 37 << language << "Bulgarian";
        QTest::newRow("245 inch sign, slot " + slot) << 245 << language << "\"";
    }
    // QCOMPARE matches exactly, so the trailing blank must survive; trimming the stored text would
    // fail this row.
    QTest::newRow("61 German title keeps its blank") << 61 << 5 << "Materialienkatalog ";
    QTest::newRow("61 Dutch title") << 61 << 10 << "Bibliotheek van materialen";
    QTest::newRow("61 Russian title") << 61 << 2 << "Справочник материалов";
    QTest::newRow("51 Turkish OK") << 51 << 4 << "Tamam";
    QTest::newRow("51 OK in spare slot 9") << 51 << 9 << "OK";
    QTest::newRow("148 Bulgarian mm") << 148 << 3 << "мм";
    QTest::newRow("148 Ukrainian mm") << 148 << 7 << "мм";
    QTest::newRow("148 German mm") << 148 << 5 << "mm";
    QTest::newRow("50 French choose") << 50 << 11 << "Specifiez, s`il vous plait,";
    QTest::newRow("246 Swedish manual") << 246 << 8 << "Manual_se.chm";
    QTest::newRow("246 Ukrainian manual") << 246 << 7 << "Manual_ua.chm";
    QTest::newRow("246 spare slot manual") << 246 << 6 << "Manual_en.chm";
    QTest::newRow("261 Dutch archive manual") << 261 << 10 << "Manual_arch_nl.chm";
    QTest::newRow("267 kept in English for Dutch") << 267 << 10 << "Inner";
    // The expected text is read from Russian slot 2, so this row checks that Ukrainian equals
    // Russian, whatever that text is.
    QTest::newRow("269 Ukrainian keeps the Russian text") << 269 << 7 << i18n::term(269, 2);
    QTest::newRow("164 keeps its trailing blank") << 164 << 1
                                                   << "You have exceeded a maximum quantity of positions in the order ";
    QTest::newRow("136 keeps its inner quotes") << 136 << 1 << "Display panel \"Self cost\"";
}

void TermsTest::fixedTexts()
{
    QFETCH(int, term);
    QFETCH(int, language);
    QFETCH(QString, text);
    QCOMPARE(i18n::term(term, language), text);
}

// A request for a missing name is term 49 directly followed by term 58.
void TermsTest::requestJoinsPrefixAndName_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("request");

    QTest::newRow("English") << 1 << "Please, enter Name";
    QTest::newRow("Dutch, no blank between") << 10 << "Alstublieft, geefNaam";
    QTest::newRow("Russian") << 2 << "Введите, пожалуйста, Наименование";
}

void TermsTest::requestJoinsPrefixAndName()
{
    QFETCH(int, language);
    QFETCH(QString, request);
    // The two terms are joined with no separator, so any blank has to sit inside one of them; the
    // Dutch row expects none.
    QCOMPARE(i18n::term(49, language) + i18n::term(58, language), request);
}

void TermsTest::sameEnglishDifferentRussian_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("firstRussian");
    QTest::addColumn<QString>("secondRussian");

    QTest::newRow("Edit") << 24 << 26 << "Edit" << "Правка" << "Редактировать";
    QTest::newRow("from") << 94 << 129 << "from" << "от" << "из";
    QTest::newRow("Calculation") << 113 << 188 << "Calculation" << "Расчет" << "Калькуляция";
}

void TermsTest::sameEnglishDifferentRussian()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, english);
    QFETCH(QString, firstRussian);
    QFETCH(QString, secondRussian);
    // Both terms share one English text but differ in Russian, so the table must keep them as
    // separate cells rather than one per English word.
    QCOMPARE(i18n::term(first, 1), english);
    QCOMPARE(i18n::term(second, 1), english);
    QCOMPARE(i18n::term(first, 2), firstRussian);
    QCOMPARE(i18n::term(second, 2), secondRussian);
}

void TermsTest::spareSlotsAreEmptyButForTheirRows_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QList<int>>("filled");

    QTest::newRow("slot 6") << 6 << kSpareSlot6Terms;
    QTest::newRow("slot 9") << 9 << kSpareSlot9Terms;
}

void TermsTest::spareSlotsAreEmptyButForTheirRows()
{
    QFETCH(int, language);
    QFETCH(QList<int>, filled);
    QStringList wrong;
    for (int term = 0; term < i18n::kTermCount; ++term) {
        // Flags a cell whose emptiness matches its listing: a listed term that is empty, or an
        // unlisted term with text. For example, if term 36 were empty in slot 6, isEmpty() is true
        // and contains() is true, so 36 is reported.
        if (i18n::term(term, language).isEmpty() == filled.contains(term))
            wrong << QString::number(term);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable("cells wrongly empty or filled: " + wrong.join(", ")));

    // Only slot 9 copies Russian for terms 266 to 271; slot 6 has no such rows.
    if (language == 9) {
        for (int term = 266; term <= 271; ++term)
            QCOMPARE(i18n::term(term, 9), i18n::term(term, 2));
    }
}

void TermsTest::everyShownTermInEveryMenuLanguage()
{
    QStringList empty;
    for (int language : kMenuLanguages) {
        for (int term : kShownTerms) {
            // trimmed() makes a text of blanks alone count as empty.
            if (i18n::term(term, language).trimmed().isEmpty())
                empty << QStringLiteral("%1 in slot %2").arg(term).arg(language);
        }
    }
    QVERIFY2(empty.isEmpty(), qPrintable("empty: " + empty.join(", ")));
}

// Every menu language has a text wherever English has one (the reserved
// terms are empty everywhere).
void TermsTest::menuLanguagesAreComplete()
{
    QStringList mismatched;
    for (int language : kMenuLanguages) {
        for (int term = 0; term < i18n::kTermCount; ++term) {
            // Emptiness must line up with English term by term, so a reserved term must be empty
            // in every menu language, not only in English.
            if (i18n::term(term, language).isEmpty() != i18n::term(term, 1).isEmpty())
                mismatched << QStringLiteral("%1 in slot %2").arg(term).arg(language);
        }
    }
    QVERIFY2(mismatched.isEmpty(), qPrintable("differs from English: " + mismatched.join(", ")));
    // Term 71 is a reserved term: empty in English, and by the loop above empty in every menu
    // language.
    QVERIFY(i18n::term(71, 1).isEmpty());
}

// The Latin-script languages are written with their own letters, not with
// ASCII stand-ins ("GroBe" for "Größe"); the fixed texts of terms 49, 50 and
// 61 keep their spelling (fixedTexts).
void TermsTest::properSpelling_data()
{
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");

    QTest::newRow("German sash") << 3 << 5 << "Flügel";
    QTest::newRow("German size") << 38 << 5 << "Größe a";
    QTest::newRow("German currency") << 135 << 5 << "Währung";
    QTest::newRow("German close") << 53 << 5 << "Schließen";
    QTest::newRow("French materials") << 0 << 11 << "Matériaux";
    QTest::newRow("French empty list") << 227 << 11 << "Aucune donnée à afficher";
    QTest::newRow("French labour") << 253 << 11 << "Main-d'œuvre";
    QTest::newRow("Swedish reinforcement") << 4 << 8 << "Förstärkning";
    QTest::newRow("Swedish help") << 29 << 8 << "Hjälp";
    QTest::newRow("Swedish hinge") << 15 << 8 << "Gångjärn";
    QTest::newRow("Turkish reinforcement") << 4 << 4 << "Güçlendirme";
    QTest::newRow("Turkish hardware") << 14 << 4 << "Donanım";
    QTest::newRow("Turkish cancel") << 52 << 4 << "İptal";
    QTest::newRow("Turkish threshold") << 22 << 4 << "Eşik";
    QTest::newRow("Dutch categories") << 139 << 10
                                      << "Categorieën die meetellen bij de berekening van kostprijs en prijs van de order";
}

void TermsTest::properSpelling()
{
    QFETCH(int, term);
    QFETCH(int, language);
    QFETCH(QString, text);
    QCOMPARE(i18n::term(term, language), text);
}

// A capital B inside a German word stands for ß.
void TermsTest::noGermanSharpSStandIn()
{
    // Static so the pattern is compiled once. A lowercase letter, umlauts included, followed by
    // capital B matches, as "oB" in "GroBe"; a B that starts a word does not.
    static const QRegularExpression standIn(QStringLiteral("[a-zäöü]B"));
    QStringList wrong;
    for (int term = 0; term < i18n::kTermCount; ++term) {
        if (i18n::term(term, 5).contains(standIn))
            wrong << QStringLiteral("%1 \"%2\"").arg(term).arg(i18n::term(term, 5));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
}

void TermsTest::siteAddressFollowsLanguage()
{
    const QString site = QString::fromLatin1(links::kSite);
    // These slots get the bare site address; slots 2, 5 and 7 below add a language path.
    for (int language : {1, 3, 4, 6, 8, 9, 10, 11})
        QCOMPARE(i18n::term(229, language), site);
    QCOMPARE(i18n::term(229, 2), site + "/ru");
    QCOMPARE(i18n::term(229, 5), site + "/de");
    QCOMPARE(i18n::term(229, 7), site + "/ua");
}

void TermsTest::currentLanguageIsUsed()
{
    // term() without a slot reads prog::state().language, so changing it switches the German and
    // Dutch titles.
    prog::state().language = 5;
    QCOMPARE(i18n::term(61), QStringLiteral("Materialienkatalog "));
    prog::state().language = 10;
    QCOMPARE(i18n::term(61), QStringLiteral("Bibliotheek van materialen"));
}

void TermsTest::languageWithoutSlotFallsBackToBrand_data()
{
    QTest::addColumn<int>("language");

    QTest::newRow("0") << 0;
    QTest::newRow("12") << 12;
    QTest::newRow("255") << 255;
}

void TermsTest::languageWithoutSlotFallsBackToBrand()
{
    QFETCH(int, language);
    // None of 0, 12 and 255 is a slot, so term 61 must match the brand slot. An unknown term stays
    // empty even though the slot falls back.
    QCOMPARE(i18n::term(61, language), i18n::term(61, brandLanguage()));
    QCOMPARE(i18n::term(-1, language), QString());

    // A damaged settings file can hand any byte to the program state.
    prog::state().language = std::uint8_t(language);
    // The cast keeps each row's value, since 0, 12 and 255 all fit in one byte; term() without a
    // slot must fall back in the same way.
    QCOMPARE(i18n::term(148), i18n::term(148, brandLanguage()));
}

void TermsTest::termOutsideTableIsEmpty_data()
{
    QTest::addColumn<int>("term");

    QTest::newRow("-1") << -1;
    // 480 lies past the last added term, so no block holds it.
    QTest::newRow("after the added blocks") << 480;
    QTest::newRow("100000") << 100000;
}

void TermsTest::termOutsideTableIsEmpty()
{
    QFETCH(int, term);
    // The call without a slot reads the language cleanup restored; the loop then checks every real
    // slot.
    QCOMPARE(i18n::term(term), QString());
    for (int language = 1; language <= i18n::kSlotCount; ++language)
        QCOMPARE(i18n::term(term, language), QString());
}

// Every added term has its own number past the original dictionary and a
// text in every menu language; the spare slots read English and Russian.
void TermsTest::addedTermsAreCompleteAndUnique()
{
    using namespace i18n::data;
    QSet<int> seen;
    QStringList wrong;
    // seen spans every area, so a number used in two different areas is reported as well as one
    // repeated within an area.
    for (std::span<const AddedTerm> area : addedAreas()) {
        for (const AddedTerm& row : area) {
            // Added numbers must start at kTermCount, so they never overwrite a dictionary cell.
            if (row.term < i18n::kTermCount || seen.contains(row.term))
                wrong << QStringLiteral("%1 numbered twice or inside the dictionary").arg(row.term);
            seen.insert(row.term);
            for (int language : kMenuLanguages) {
                if (i18n::term(row.term, language).trimmed().isEmpty())
                    wrong << QStringLiteral("%1 empty in slot %2").arg(row.term).arg(language);
            }
            // Spare slot 6 must repeat English slot 1 and spare slot 9 Russian slot 2 for every
            // added term.
            if (i18n::term(row.term, 6) != i18n::term(row.term, 1) || i18n::term(row.term, 9) != i18n::term(row.term, 2))
                wrong << QStringLiteral("%1 in a spare slot").arg(row.term);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
}

// QTEST_MAIN supplies main(); the moc include is needed because a Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(TermsTest)
#include "tst_terms.moc"
