// The delete dialog over the whole demo catalog: every material is offered for
// deletion again and again, as a user clearing the catalog would do, until
// nothing more can go. Whatever the dialog lets go, every list still shows
// every row of its category and no row points at a material that is gone.

#include "DeleteHarness.h"

#include <map>

namespace {

struct ListOf {
    int code;     // the current code while the category's list has the focus
    QString list;
};

// The category's code and list; categories 0 (no menu) and 20, 21, 23 (hidden) are missing.
const std::map<int, ListOf>& listsByCategory()
{
    static const std::map<int, ListOf> lists = {
        {1, {1, "MaterialRama"}},      {2, {2, "MaterialImpost"}},     {3, {3, "MaterialStvorka"}},
        {4, {4, "MaterialUsilitel"}},  {5, {5, "MaterialOneGrid"}},    {6, {6, "MaterialOneGrid"}},
        {7, {7, "MaterialOneGrid"}},   {8, {8, "MaterialOneGrid"}},    {9, {9, "MaterialOneGrid"}},
        {10, {10, "MaterialOneGrid"}}, {11, {11, "MaterialPetli"}},    {12, {12, "MaterialZamok"}},
        {13, {13, "MaterialFurnitura"}}, {14, {14, "MaterialOneGrid"}}, {15, {15, "MaterialSetka"}},
        {16, {16, "MaterialOneGrid"}}, {17, {17, "MaterialOneGrid"}},  {18, {18, "MaterialPRZAP"}},
        {19, {19, "MaterialPLZAP"}},   {22, {22, "MaterialPorog"}},    {26, {67, "MaterialOneGrid"}},
        {27, {68, "qrOtliv"}},         {28, {65, "ZATRATI"}},
    };
    return lists;
}

// Lists that show every material of one category, each only while all it refers to exists.
const QList<QPair<QString, int>> kCategoryLists = {
    {"MaterialRama", 1},   {"MaterialImpost", 2}, {"MaterialStvorka", 3}, {"MaterialUsilitel", 4},
    {"MaterialPetli", 11}, {"MaterialZamok", 12}, {"MaterialSetka", 15},  {"MaterialPRZAP", 18},
    {"MaterialPLZAP", 19}, {"MaterialPorog", 22}, {"qrOtliv", 27},        {"ZATRATI", 28},
};

// Rows that a list would drop because what they point at is gone (each must count 0).
const QStringList kDangling = {
    "select count(*) from DOP_MAT d where not exists (select 1 from MATERIAL m where m.ID_MATERIAL=d.ID_MAT_DOPOL)",
    "select count(*) from DOP_MAT d where not exists (select 1 from MATERIAL m where m.ID_MATERIAL=d.ID_MATERIAL)",
    "select count(*) from DIAPAZON_OTKR d where not exists (select 1 from MATERIAL m where m.ID_MATERIAL=d.ID_MATERIAL)",
    "select count(*) from CONSOLE c where c.ID_MATERIAL<>0 and not exists (select 1 from MATERIAL m where m.ID_MATERIAL=c.ID_MATERIAL)",
    "select count(*) from MATERIAL f where f.ID_KATEGOR=13 and (not exists (select 1 from MATERIAL m where m.ID_MATERIAL=f.ID_SHURUP)"
    " or not exists (select 1 from PROIZVODIT_OTKR p where p.ID_PROIZVODIT_OTKR=f.ID_PROIZVODIT_OTKR))",
};

} // namespace

class TestDeleteDemo : public QObject {
    Q_OBJECT

    DeleteHarness h;

    // Every list shows every row it should; a failure names what went missing.
    void checkListsComplete(const QString& after)
    {
        for (const auto& [name, category] : kCategoryLists) {
            DataSet* list = h.dataMod->dataSet(name);
            QVERIFY(list->reopen());
            const int all = h.connection->value(QString("select count(*) from MATERIAL where ID_KATEGOR=%1").arg(category)).toInt();
            QVERIFY2(list->recordCount() == all, qPrintable(QString("%1 shows %2 of %3 rows after %4")
                                                                  .arg(name).arg(list->recordCount()).arg(all).arg(after)));
        }
        for (const QString& statement : kDangling)
            QVERIFY2(h.connection->value(statement).toInt() == 0, qPrintable(statement + " after " + after));
    }

    // Focuses the material in its list as the user would; false when it is not listed.
    void focusMaterial(int key, int category, int producer)
    {
        const ListOf& of = listsByCategory().at(category);
        prog::state().currentCode = of.code;
        if (category == 13)
            h.focus("Proiz_Otkr", "ID_PROIZVODIT_OTKR", producer); // lists the producer's fittings
        h.focus(of.list, "ID_MATERIAL", key);
    }

private slots:
    void initTestCase()
    {
        prog::resetState();
        prog::state().language = 1;
    }

    void init() { h.start(CatalogFixture::Demo); }
    void cleanup() { h.stop(); }

    void deletingWhateverMayGoKeepsEveryListWhole()
    {
        checkListsComplete("nothing");
        QMap<int, int> refusedFirst; // category -> refusals in the first pass
        QMap<int, int> deleted;      // category -> deletes over all passes
        for (int pass = 1;; ++pass) {
            int deletedThisPass = 0;
            const QList<QVariantList> materials = h.connection->rows(
                "select ID_MATERIAL, ID_KATEGOR, ID_PROIZVODIT_OTKR, NAME_MAT from MATERIAL order by ID_MATERIAL");
            for (const QVariantList& row : materials) {
                const int key = row[0].toInt();
                const int category = row[1].toInt();
                if (!listsByCategory().count(category))
                    continue;
                const QString what = QString("%1 (key %2, category %3)").arg(row[3].toString().trimmed()).arg(key).arg(category);
                focusMaterial(key, category, row[2].toInt());
                if (QTest::currentTestFailed())
                    return;
                const int before = h.connection->value("select count(*) from MATERIAL").toInt();

                Seen seen;
                const int result = h.showAndPressEnter(seen);
                const int after = h.connection->value("select count(*) from MATERIAL").toInt();
                QVERIFY2(h.reported.isEmpty(), qPrintable(what + ": " + h.reported.join('\n')));
                if (result == modal::kConfirm) {
                    QVERIFY2(after == before - 1, qPrintable(what));
                    QVERIFY(h.connection->value(QString("select count(*) from MATERIAL where ID_MATERIAL=%1").arg(key)).toInt() == 0);
                    ++deleted[category];
                    ++deletedThisPass;
                    checkListsComplete("deleting " + what);
                    if (QTest::currentTestFailed())
                        return;
                } else {
                    // The reasons, then the referring materials named below them.
                    QVERIFY2(seen.reasons.section('\n', 1, 1).endsWith(','), qPrintable(what + " refused without a reason"));
                    QVERIFY2(after == before, qPrintable(what));
                    if (pass == 1)
                        ++refusedFirst[category];
                }
            }
            if (deletedThisPass == 0)
                break;
        }
        // The demo has used and unused parts of the kinds a newcomer tries first.
        for (int category : {4, 5, 6, 10, 16, 17})
            QVERIFY2(refusedFirst.value(category) > 0, qPrintable(QString("no category %1 part was refused").arg(category)));
        QVERIFY(deleted.value(5) > 0);
        // What stays is only what the console positions hold, and what that needs.
        const int left = h.connection->value("select count(*) from MATERIAL where ID_KATEGOR<>0").toInt();
        QVERIFY2(left <= 3, qPrintable(QString("%1 materials could never be deleted").arg(left)));
    }
};

QTEST_MAIN(TestDeleteDemo)
#include "tst_delete_demo.moc"
