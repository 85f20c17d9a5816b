// The delete dialog against real catalogs: for every check mode, a free row
// is deleted with what it owns and a row still used anywhere is refused with
// the exact reasons and nothing changed; codes held in reference columns never
// count as uses; a failing delete leaves everything as it was.

#include "CatalogRows.h"
#include "DeleteHarness.h"

#include "data/SqlText.h"

#include <QDir>

namespace {

constexpr int kNone = 900;       // the category-0 material that rows refer to when they need no part
constexpr int kOwnedDopRows = 800; // + the owner's key: the additional material a listed material owns
constexpr int kReferrer = 300;   // the row that refers to the target
// The key field that every material list is located by; the producer and sub-list rows use their
// own key fields.
const char* kId = "ID_MATERIAL";

// The dialog's texts in language 1, which initTestCase selects: the verdict on a refusal, the
// verdict on an offer, the first line of the reasons, and the reason shared by frames, mullions
// and sashes. Reasons are joined with no separator, so kProfiles ends in a comma and is
// concatenated as it is, as in kProfiles + "In addition to,".
const QString kRefused = QStringLiteral("There is no opportunity to delete");
const QString kOffered = QStringLiteral("Component will be delete without restore");
const QString kReasonsHead = QStringLiteral("This component use in additional dictionaries");
const QString kProfiles = QStringLiteral("In addition to Frame, Mullion, Sash,");

// A material that its list shows: every reference column points at an existing
// material (a fitting also at producer 1), and it owns one additional material.
QStringList listedMaterial(int key, int category, const QString& name = "Target")
{
    // Every reference column is pointed at kNone, the category-0 material that init seeds. A
    // fitting (category 13) is also pointed at producer 1, which init seeds as well.
    QMap<QString, QVariant> references;
    for (const char* column : {"ID_USILITEL", "ID_UP_PR", "ID_UP_ST", "ID_SHURUP", "ID_KAPELNIC", "ID_SHTAPIK", "ID_UPLOTNENIE"})
        references[column] = kNone;
    if (category == 13)
        references["ID_PROIZVODIT_OTKR"] = 1;
    // Gives two statements: the material and its owned DOP_MAT row, keyed kOwnedDopRows plus the
    // material's key. Key 5 gives DOP_MAT 805 with owner 5 and attached material 900.
    return {materialRow(key, category, name, references),
            QString("insert into DOP_MAT values (%1, %2, %3, 1, 'test');").arg(kOwnedDopRows + key).arg(key).arg(kNone)};
}

// A row of the given category whose column holds the value.
QString referrer(int category, const char* column, int value, int key = kReferrer)
{
    // Only the named column is passed to materialRow. The key defaults to 300, and a case that
    // needs two referrers passes 301 to the second so their keys differ.
    return materialRow(key, category, QString("Referrer %1").arg(key), {{column, value}});
}

// DOP_MAT row 700 has owner 950 and the material in the attached column, the same column order
// listedMaterial uses for its owned row.
QString attachedTo(int material) { return QString("insert into DOP_MAT values (700, 950, %1, 2, 'test');").arg(material); }
// Opening range 600, belonging to the material.
QString inRange(int material) { return QString("insert into DIAPAZON_OTKR values (600, %1, 0, 2000, 0, 1000, 1, 1, 'test');").arg(material); }
// Puts the material into CONSOLE row 2, which is already in the catalog, rather than inserting a
// console row.
QString inConsole(int material) { return QString("update CONSOLE set ID_MATERIAL=%1 where ID_CONSOLE=2;").arg(material); }

// Rows a delete of the material takes with it.
QStringList materialGone(int key) { return {QString("MATERIAL %1").arg(key), QString("DOP_MAT %1").arg(kOwnedDopRows + key)}; }

} // namespace

// Every test runs against a fresh empty catalog. init starts the harness and seeds the rows that
// references need, and cleanup stops it, so no rows or triggers carry from one test to the next.
class TestDelete : public QObject {
    Q_OBJECT

    DeleteHarness h;

    // The columns runCase reads. code becomes the current code; list, keyField and key say which
    // row to focus; setup is seeded first; gone lists the snapshot identities expected to vanish.
    void addCaseColumns()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("reasons"); // empty: the row may go
        QTest::addColumn<QStringList>("gone");
    }

    // A material of the category that its list shows, with what refers to it.
    static void materialCase(const char* tag, int code, int category, const QString& list, int key,
                             const QStringList& references, const QString& reasons)
    {
        // The setup is the listed material followed by the case's own statements, so a trigger
        // drop or a referrer is seeded after the material exists. An empty reasons expects the
        // material and its owned row gone; any reason expects nothing gone.
        QTest::newRow(tag) << code << list << QString(kId) << key << listedMaterial(key, category) + references
                           << reasons << (reasons.isEmpty() ? materialGone(key) : QStringList());
    }

    void runCase()
    {
        QFETCH(int, code);
        QFETCH(QString, list);
        QFETCH(QString, keyField);
        QFETCH(int, key);
        QFETCH(QStringList, setup);
        QFETCH(QString, reasons);
        QFETCH(QStringList, gone);

        // Rows are seeded before the list is focused so locate can find the key. The snapshot is
        // taken after focusing, so the difference shows only what the dialog did.
        h.seed(setup);
        prog::state().currentCode = code;
        h.focus(list, keyField, key);
        const QSet<QString> before = h.snapshot();

        Seen seen;
        const int result = h.showAndPressEnter(seen);

        // No error may reach the data module's reporter in any of these cases.
        QVERIFY(h.reported.isEmpty());
        if (reasons.isEmpty()) {
            QCOMPARE(seen.verdict, kOffered);
            QVERIFY(!seen.reasonsVisible);
            QVERIFY(seen.deleteEnabled);
            // An offer keeps the reasons hidden and the window 144 pixels high; a refusal shows
            // them and the window is 290 high.
            QCOMPARE(seen.size, QSize(409, 144));
            QCOMPARE(result, modal::kConfirm);
        } else {
            QCOMPARE(seen.verdict, kRefused);
            // The referring materials are named below the reasons (see namedReferrers).
            QCOMPARE(seen.reasons.section('\n', 0, 1), kReasonsHead + "\n" + reasons);
            QVERIFY(seen.reasonsVisible);
            QVERIFY(!seen.deleteEnabled);
            QCOMPARE(seen.size, QSize(409, 290));
            QCOMPARE(result, modal::kCancel); // Enter on a refusal deletes nothing
        }
        const QSet<QString> after = h.snapshot();
        // A changed row yields a different string, so it would show up here as an added one; this
        // catches updates as well as inserts.
        QVERIFY2((after - before).isEmpty(), "a delete changed or added rows");
        // missing returns a sorted list, so the expected list is sorted too before comparing.
        gone.sort();
        QCOMPARE(DeleteHarness::missing(before, after), gone);
    }

private slots:
    void initTestCase()
    {
        // Language 1 makes the dialog show the English texts that the constants above expect.
        prog::resetState();
        prog::state().language = 1;
    }

    void init()
    {
        h.start(CatalogFixture::Empty);
        // kNone and producer 1 are what listedMaterial's reference columns point at, so they are
        // seeded before any case row.
        h.seed({materialRow(kNone, 0, "(none)"), "insert into PROIZVODIT_OTKR values (1, 'Producer one', 'test');"});
    }

    void cleanup() { h.stop(); }

    // Profiles, hinges, locks, meshes, fills, thresholds, components, windowsills,
    // drip sills and cost items: every use elsewhere counts, named by who uses it.
    void modeAll_data()
    {
        addCaseColumns();
        // The list shown for category-10 materials; the gasket, bead, drainage and screw cases
        // below use it too.
        const QString piece = "MaterialOneGrid";
        // Without the catalog's own clean-up trigger: the dialog removes the owned rows itself.
        materialCase("free lock, its additional materials go too", 12, 12, "MaterialZamok", 5, {"drop trigger MATERIAL_AD"}, "");
        materialCase("free frame", 1, 1, "MaterialRama", 5, {}, "");
        materialCase("free hinge", 11, 11, "MaterialPetli", 5, {}, "");
        materialCase("free insect mesh", 15, 15, "MaterialSetka", 5, {}, "");
        materialCase("free glass fill", 18, 18, "MaterialPRZAP", 5, {}, "");
        materialCase("free threshold", 22, 22, "MaterialPorog", 5, {}, "");
        // The code is the current code and the category is the material's own, and they need not
        // match: code 68 here goes with category 27, and code 65 with category 28.
        materialCase("free drip sill", 68, 27, "qrOtliv", 5, {}, "");
        materialCase("free cost item", 65, 28, "ZATRATI", 5, {}, "");
        materialCase("attached to a material", 10, 10, piece, 5, {attachedTo(5)}, "In addition to,");
        materialCase("in an opening range", 10, 10, piece, 5, {inRange(5)}, "In addition to Hardware,");
        materialCase("in a console position", 7, 7, piece, 5, {inConsole(5)}, "Console,");
        materialCase("lock counterpart left", 10, 10, piece, 5, {referrer(12, "ID_USILITEL", 5)}, "In addition to Locks,");
        materialCase("lock counterpart right", 10, 10, piece, 5, {referrer(12, "ID_UP_PR", 5)}, "In addition to Locks,");
        materialCase("lock counterpart mullion left", 10, 10, piece, 5, {referrer(12, "ID_UP_ST", 5)}, "In addition to Locks,");
        materialCase("lock counterpart mullion right", 10, 10, piece, 5, {referrer(12, "ID_SHURUP", 5)}, "In addition to Locks,");
        materialCase("frame's drainage cap column", 10, 10, piece, 5, {referrer(1, "ID_KAPELNIC", 5)}, "In addition to Frame,");
        // Referrers 300 and 301 keep distinct keys. The expected reasons run threshold, locks,
        // console, attachment: the reverse of the order the rows are seeded.
        materialCase("everywhere, the later hit first", 10, 10, piece, 5,
                     {attachedTo(5), inConsole(5), referrer(12, "ID_UP_PR", 5), referrer(22, "ID_UPLOTNENIE", 5, 301)},
                     "In addition to Threshold,In addition to Locks,Console,In addition to,");
        // The target's key sits in a column that the referring category does not use as a material
        // reference. So no reason is given, and the material is deleted with its owned row.
        materialCase("key 5 held as a drip sill's type", 10, 10, piece, 5, {referrer(27, "ID_SHURUP", 5)}, "");
        materialCase("key 2 held as a sash's type", 10, 10, piece, 2, {referrer(3, "ID_SHTAPIK", 2)}, "");
        materialCase("key 2 held as a cost item's basis and kind", 10, 10, piece, 2,
                     {materialRow(kReferrer, 28, "Cost", {{"ID_PROIZVODIT_OTKR", 2}, {"ID_USILITEL", 2}})}, "");
        materialCase("key 5 in a mullion's unused drainage column", 10, 10, piece, 5, {referrer(2, "ID_KAPELNIC", 5)}, "");
    }
    void modeAll() { runCase(); }

    // A mullion is checked like any other material, attachments included:
    // the catalog may hold attachments that no window of this program makes.
    void modeDopMat_data()
    {
        addCaseColumns();
        // MATERIAL_AD is dropped here too, so DOP_MAT 805 can only go through the dialog's own
        // delete.
        materialCase("free mullion, its additional materials go too", 2, 2, "MaterialImpost", 5, {"drop trigger MATERIAL_AD"}, "");
        materialCase("attached to a material", 2, 2, "MaterialImpost", 5, {attachedTo(5)}, "In addition to,");
        materialCase("in a console position", 2, 2, "MaterialImpost", 5, {inConsole(5)}, "Console,");
        materialCase("in an opening range", 2, 2, "MaterialImpost", 5, {inRange(5)}, "In addition to Hardware,");
        materialCase("referred to by a lock", 2, 2, "MaterialImpost", 5, {referrer(12, "ID_USILITEL", 5)}, "In addition to Locks,");
    }
    void modeDopMat() { runCase(); }

    void modeUsilitel_data()
    {
        addCaseColumns();
        const QString list = "MaterialUsilitel";
        materialCase("free reinforcement", 4, 4, list, 5, {}, "");
        // A frame, mullion or sash holding the reinforcement gives the one shared profile reason.
        materialCase("in a frame", 4, 4, list, 5, {referrer(1, "ID_USILITEL", 5)}, kProfiles);
        materialCase("in a mullion", 4, 4, list, 5, {referrer(2, "ID_USILITEL", 5)}, kProfiles);
        materialCase("in a sash", 4, 4, list, 5, {referrer(3, "ID_USILITEL", 5)}, kProfiles);
        materialCase("a lock's counterpart", 4, 4, list, 5, {referrer(12, "ID_USILITEL", 5)}, "In addition to Locks,");
        materialCase("in a sash and attached", 4, 4, list, 5, {referrer(3, "ID_USILITEL", 5), attachedTo(5)},
                     kProfiles + "In addition to,");
        // Key 2 in a cost item's reinforcement column is not a use, so the material goes.
        materialCase("key 2 held as a cost item's kind", 4, 4, list, 2, {referrer(28, "ID_USILITEL", 2)}, "");
    }
    void modeUsilitel() { runCase(); }

    void modeUplotnenie_data()
    {
        addCaseColumns();
        const QString list = "MaterialOneGrid";
        materialCase("free gasket", 5, 5, list, 5, {}, "");
        materialCase("a frame's close-joint gasket", 5, 5, list, 5, {referrer(1, "ID_UP_PR", 5)}, kProfiles);
        materialCase("a mullion's glass-joint gasket", 5, 5, list, 5, {referrer(2, "ID_UP_ST", 5)}, kProfiles);
        materialCase("a sash's close-joint gasket", 5, 5, list, 5, {referrer(3, "ID_UP_PR", 5)}, kProfiles);
        materialCase("a threshold's gasket", 5, 5, list, 5, {referrer(22, "ID_UPLOTNENIE", 5)}, "In addition to Threshold,");
        materialCase("in a console position and a threshold", 5, 5, list, 5, {inConsole(5), referrer(22, "ID_UPLOTNENIE", 5)},
                     "In addition to Threshold,Console,");
        // The threshold reason comes before the profile reason, even though the frame referrer is
        // seeded first.
        materialCase("a frame's and a threshold's gasket", 5, 5, list, 5,
                     {referrer(1, "ID_UP_ST", 5), referrer(22, "ID_UPLOTNENIE", 5, 301)}, "In addition to Threshold," + kProfiles);
        materialCase("a lock's counterpart", 5, 5, list, 5, {referrer(12, "ID_UP_ST", 5)}, "In addition to Locks,");
    }
    void modeUplotnenie() { runCase(); }

    void modeShtapik_data()
    {
        addCaseColumns();
        const QString list = "MaterialOneGrid";
        materialCase("free glass bead", 6, 6, list, 5, {}, "");
        materialCase("a glass fill's bead", 6, 6, list, 5, {referrer(18, "ID_SHTAPIK", 5)}, "In addition to Glass fill,");
        materialCase("a PVC fill's bead", 6, 6, list, 5, {referrer(19, "ID_SHTAPIK", 5)}, "In addition to PVC fill,");
        materialCase("key 1 held as a sash's type", 6, 6, list, 1, {referrer(3, "ID_SHTAPIK", 1)}, "");
        materialCase("key 2 held as a sash's type", 6, 6, list, 2, {referrer(3, "ID_SHTAPIK", 2)}, "");
    }
    void modeShtapik() { runCase(); }

    void modeKapelnic_data()
    {
        addCaseColumns();
        const QString list = "MaterialOneGrid";
        materialCase("free water drainage", 16, 16, list, 5, {}, "");
        // A drainage used by a frame gives "Frame," rather than the shared profile reason. Only
        // frames count: a mullion's drainage column was not a use in modeAll.
        materialCase("a frame's drainage", 16, 16, list, 5, {referrer(1, "ID_KAPELNIC", 5)}, "Frame,");
        materialCase("a frame's drainage, also attached", 16, 16, list, 5, {referrer(1, "ID_KAPELNIC", 5), attachedTo(5)},
                     "Frame,In addition to,");
    }
    void modeKapelnic() { runCase(); }

    void modeShurup_data()
    {
        addCaseColumns();
        const QString list = "MaterialOneGrid";
        materialCase("free screw", 17, 17, list, 5, {}, "");
        materialCase("a frame's screw", 17, 17, list, 5, {referrer(1, "ID_SHURUP", 5)}, kProfiles);
        // A fitting holding the screw is reported as hardware, not as a profile.
        materialCase("a fitting's screw", 17, 17, list, 5, {referrer(13, "ID_SHURUP", 5)}, "In addition to Hardware,");
        materialCase("a frame's screw attached to a lock", 17, 17, list, 5, {referrer(1, "ID_SHURUP", 5), attachedTo(5)},
                     kProfiles + "In addition to,");
        materialCase("a lock's counterpart", 17, 17, list, 5, {referrer(12, "ID_SHURUP", 5)}, "In addition to Locks,");
        materialCase("key 5 held as a drip sill's type", 17, 17, list, 5, {referrer(27, "ID_SHURUP", 5)}, "");
        materialCase("key 6 held as a drip sill's type", 17, 17, list, 6, {referrer(27, "ID_SHURUP", 6)}, "");
    }
    void modeShurup() { runCase(); }

    // A fitting goes with its opening ranges.
    void modeDiapazonOtkr_data()
    {
        addCaseColumns();
        // Two ranges, 600 and 601, both belong to material 5, and a free fitting's delete must
        // take both with it.
        const QStringList ranges = {inRange(5), "insert into DIAPAZON_OTKR values (601, 5, 0, 1000, 0, 800, 2, 1, 'test');"};
        QTest::newRow("free fitting with its ranges")
            << 13 << "MaterialFurnitura" << QString(kId) << 5 << listedMaterial(5, 13) + ranges << ""
            << materialGone(5) + QStringList{"DIAPAZON_OTKR 600", "DIAPAZON_OTKR 601"};
        materialCase("attached to a material", 13, 13, "MaterialFurnitura", 5, {attachedTo(5)}, "In addition to,");
        materialCase("in a console position", 13, 13, "MaterialFurnitura", 5, {inConsole(5)}, "Console,");
    }
    void modeDiapazonOtkr() { runCase(); }

    // Below the reasons: up to five referring materials with their categories, then how many more.
    void namedReferrers_data()
    {
        // frames is how many frame materials refer to the screw besides its console position.
        // names are the lines expected after the head and the reasons line.
        QTest::addColumn<int>("frames");
        QTest::addColumn<QStringList>("names");
        const auto frames = [](int from, int to) {
            QStringList names;
            for (int key = from; key <= to; ++key)
                names << QString("Frame: Referrer %1").arg(key);
            return names;
        };
        QTest::newRow("a console position alone") << 0 << QStringList{"Console: Adapter"};
        QTest::newRow("four frames and the console") << 4 << frames(300, 303) + QStringList{"Console: Adapter"};
        // Eight referrers in all: five frames are named, then "and 3 more" stands for the rest,
        // the console among them, which is not named.
        QTest::newRow("seven frames and the console") << 7 << frames(300, 304) + QStringList{"and 3 more"};
    }
    void namedReferrers()
    {
        QFETCH(int, frames);
        QFETCH(QStringList, names);
        h.seed(listedMaterial(5, 17));
        // The console position is seeded first, yet the expected names list the frames before the
        // console.
        QStringList rows = {inConsole(5)};
        for (int i = 0; i < frames; ++i)
            rows << referrer(1, "ID_SHURUP", 5, kReferrer + i);
        h.seed(rows);
        prog::state().currentCode = 17;
        h.focus("MaterialOneGrid", kId, 5);
        Seen seen;
        h.showAndPressEnter(seen);
        // mid(2) skips the reasons head and the reasons line.
        QCOMPARE(seen.reasons.split('\n').mid(2), names);
    }

    void producer_data()
    {
        addCaseColumns();
        const QString producer = "insert into PROIZVODIT_OTKR values (2, 'Producer two', 'test');";
        // A producer is located by ID_PROIZVODIT_OTKR in the Proiz_Otkr list under code 24. A free
        // producer goes alone.
        QTest::newRow("free producer") << 24 << "Proiz_Otkr" << "ID_PROIZVODIT_OTKR" << 2 << QStringList{producer} << ""
                                       << QStringList{"PROIZVODIT_OTKR 2"};
        // A fitting that names producer 2 makes the dialog refuse with the hardware reason, and
        // nothing is removed.
        QTest::newRow("producer with a fitting")
            << 24 << "Proiz_Otkr" << "ID_PROIZVODIT_OTKR" << 2
            << QStringList{producer, materialRow(kReferrer, 13, "Fitting", {{"ID_PROIZVODIT_OTKR", 2}, {"ID_SHURUP", kNone}})}
            << "The hardware is used" << QStringList{};
        // A cost item holding 2 in the same column is not a use, so the producer is deleted.
        QTest::newRow("key 2 held as a cost item's basis")
            << 24 << "Proiz_Otkr" << "ID_PROIZVODIT_OTKR" << 2 << QStringList{producer, referrer(28, "ID_PROIZVODIT_OTKR", 2)}
            << "" << QStringList{"PROIZVODIT_OTKR 2"};
    }
    void producer() { runCase(); }

    // Attached materials and opening ranges go without any check, one row at a time.
    void directRows_data()
    {
        // code selects the attachment list. ownerCategory is the owning material's category,
        // master is its list, and subList is the list of its attachments.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("ownerCategory");
        QTest::addColumn<QString>("master");
        QTest::addColumn<QString>("subList");
        QTest::addColumn<int>("kind"); // category of the attached material

        QTest::newRow("mullion's piece component") << 25 << 2 << "MaterialImpost" << "Material_Dop1" << 10;
        QTest::newRow("mullion's screw") << 26 << 2 << "MaterialImpost" << "Material_Dop2" << 17;
        QTest::newRow("lock's screw") << 28 << 12 << "MaterialZamok" << "Material_Dop2" << 17;
        QTest::newRow("hinge's screw") << 31 << 11 << "MaterialPetli" << "Material_Dop1" << 17;
        QTest::newRow("mesh's handle") << 37 << 15 << "MaterialSetka" << "Material_Dop6" << 14;
        QTest::newRow("glass fill's piece component") << 39 << 18 << "MaterialPRZAP" << "Material_Dop2" << 10;
        QTest::newRow("threshold's metre component") << 42 << 22 << "MaterialPorog" << "Material_Dop3" << 7;
    }
    void directRows()
    {
        QFETCH(int, code);
        QFETCH(int, ownerCategory);
        QFETCH(QString, master);
        QFETCH(QString, subList);
        QFETCH(int, kind);

        h.seed(listedMaterial(kReferrer, ownerCategory, "Owner"));
        // Two attachments owned by material 300: row 810 attaches material 400 and row 811
        // attaches material 401.
        h.seed({materialRow(400, kind, "Attached A"), materialRow(401, kind, "Attached B"),
              QString("insert into DOP_MAT values (810, %1, 400, 1, 'test');").arg(kReferrer),
              QString("insert into DOP_MAT values (811, %1, 401, 3, 'test');").arg(kReferrer)});
        prog::state().currentCode = code;
        // The master is located first so the sub-list shows the owner's attachments; then the
        // sub-list is placed on row 811.
        h.focus(master, kId, kReferrer);
        h.focus(subList, "ID_DOP_MAT", 811);
        const QSet<QString> before = h.snapshot();

        Seen seen;
        QCOMPARE(h.showAndPressEnter(seen), modal::kConfirm);
        QCOMPARE(seen.verdict, kOffered);
        QVERIFY(seen.deleteEnabled);
        // Only row 811 goes. Attachment 810 and both attached materials, 400 and 401, stay.
        QCOMPARE(DeleteHarness::missing(before, h.snapshot()), QStringList{"DOP_MAT 811"});
    }

    void openingRange()
    {
        h.seed(listedMaterial(kReferrer, 13, "B fitting"));
        h.seed(listedMaterial(301, 13, "A fitting"));
        // Fitting 300 owns ranges 600 and 601. Code 30 makes the dialog act on the focused range.
        h.seed({inRange(kReferrer), QString("insert into DIAPAZON_OTKR values (601, %1, 0, 900, 0, 700, 4, 2, 'test');").arg(kReferrer)});
        prog::state().currentCode = 30;
        h.focus("MaterialFurnitura", kId, kReferrer); // lists the fitting's ranges
        h.focus("Diap_otkriv", "ID_DIAPAZON_OTKR", 601);
        const QSet<QString> before = h.snapshot();

        Seen seen;
        QCOMPARE(h.showAndPressEnter(seen), modal::kConfirm);
        QCOMPARE(seen.caption, QString("Delete: In addition to Hardware"));
        // Range 600 and the fitting itself remain.
        QCOMPARE(DeleteHarness::missing(before, h.snapshot()), QStringList{"DIAPAZON_OTKR 601"});
    }

    // The database refuses: the material, what it owns and a fitting's ranges all stay.
    void failingDeleteChangesNothing_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("list");
        QTest::newRow("lock with an additional material") << 12 << 12 << "MaterialZamok";
        QTest::newRow("fitting with its ranges") << 13 << 13 << "MaterialFurnitura";
    }
    void failingDeleteChangesNothing()
    {
        QFETCH(int, code);
        QFETCH(int, category);
        QFETCH(QString, list);
        h.seed(listedMaterial(5, category));
        if (category == 13)
            h.seed({inRange(5)});
        // A before-delete trigger on MATERIAL raises E_KEEP, so the database refuses the
        // material's delete.
        h.seed({"create exception E_KEEP 'kept by the test'",
              "create trigger MATERIAL_KEEP for MATERIAL active before delete position 10 as begin exception E_KEEP; end"});
        prog::state().currentCode = code;
        h.focus(list, kId, 5);
        const QSet<QString> before = h.snapshot();

        Seen seen;
        QCOMPARE(h.showAndPressEnter(seen), modal::kConfirm); // the caller refreshes its list either way
        // The failure reaches the error reporter exactly once, with either the exception's name or
        // its message in the text.
        QCOMPARE(h.reported.size(), 1);
        QVERIFY2(h.reported.first().contains("E_KEEP") || h.reported.first().contains("kept by the test"),
                 qPrintable(h.reported.first()));
        // Nothing is gone: the material, its owned DOP_MAT 805 and, for the fitting, range 600 are
        // all still there.
        QVERIFY(h.snapshot() == before);
    }

    // A check the database refuses tells nothing about the row: it is refused, not deleted.
    void failingCheckRefuses()
    {
        // A free gasket; the checks for its code read the console column that is renamed below.
        h.seed(listedMaterial(5, 5));
        // The catalog's own triggers that read the column go first, so that it can be renamed.
        h.seed({"drop trigger MATERIAL_BD_IN_USE", "drop trigger CONSOLE_BIU_REFERENCES",
                "alter table CONSOLE alter ID_MATERIAL to ID_MATERIAL_OLD"});
        prog::state().currentCode = 5;
        h.focus("MaterialOneGrid", kId, 5);
        const QSet<QString> before = h.snapshot();

        Seen seen;
        // With that check failing, the dialog refuses: one error is reported, the reasons hold
        // only their head, and no row is removed.
        QCOMPARE(h.showAndPressEnter(seen), modal::kCancel);
        QCOMPARE(h.reported.size(), 1);
        QCOMPARE(seen.verdict, kRefused);
        QCOMPARE(seen.reasons, kReasonsHead);
        QVERIFY(!seen.deleteEnabled);
        QVERIFY(h.snapshot() == before);
    }

    void codeOutsideTheTableIsRefusedWithoutReason_data()
    {
        QTest::addColumn<int>("code");
        // Codes 49, 20 and 0 have no entry in the dialog's table. The caption ends after "Delete:
        // ", and the dialog refuses with no reason under the head.
        QTest::newRow("console view") << 49;
        QTest::newRow("hidden glass category") << 20;
        QTest::newRow("nothing chosen yet") << 0;
    }
    void codeOutsideTheTableIsRefusedWithoutReason()
    {
        QFETCH(int, code);
        h.seed(listedMaterial(5, 7));
        prog::state().currentCode = code;
        h.focus("MaterialOneGrid", kId, 5);
        const QSet<QString> before = h.snapshot();

        Seen seen;
        QCOMPARE(h.showAndPressEnter(seen), modal::kCancel);
        QCOMPARE(seen.caption, QString("Delete: "));
        QCOMPARE(seen.verdict, kRefused);
        QCOMPARE(seen.reasons, kReasonsHead);
        QVERIFY(!seen.deleteEnabled);
        QVERIFY(h.snapshot() == before);
    }

    // The same free row each time: the keys decide what happens.
    void keys_data()
    {
        QTest::addColumn<QString>("target"); // widget that gets the key, or empty for the window
        QTest::addColumn<int>("keyPressed");
        QTest::addColumn<bool>("used");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("Escape on an offer") << "" << int(Qt::Key_Escape) << false << modal::kCancel << false;
        // Keypad Enter confirms an offer just as Return does.
        QTest::newRow("keypad Enter on an offer") << "" << int(Qt::Key_Enter) << false << modal::kConfirm << true;
        // Return typed into the reasons box of a refusal does not confirm: the dialog still
        // returns cancel and the material stays.
        QTest::newRow("Enter in the reasons of a refusal") << "MemoDel" << int(Qt::Key_Return) << true << modal::kCancel << false;
        QTest::newRow("Escape on a refusal") << "" << int(Qt::Key_Escape) << true << modal::kCancel << false;
    }
    void keys()
    {
        QFETCH(QString, target);
        QFETCH(int, keyPressed);
        QFETCH(bool, used);
        QFETCH(int, result);
        QFETCH(bool, deleted);
        h.seed(listedMaterial(5, 17));
        if (used)
            h.seed({inConsole(5)});
        prog::state().currentCode = 17;
        h.focus("MaterialOneGrid", kId, 5);

        ModalScript script;
        script.then([&](QDialog& window) {
            QWidget* receiver = target.isEmpty() ? &window : window.findChild<QWidget*>(target);
            // A child is given focus first so that the key reaches it and not the window.
            if (receiver != &window)
                receiver->setFocus();
            QTest::keyClick(receiver, Qt::Key(keyPressed));
            return window.result();
        });
        QCOMPARE(modal::showModal(*h.dialog), result);
        // The material's count is 0 when the key deleted it and 1 otherwise.
        QCOMPARE(h.connection->value("select count(*) from MATERIAL where ID_MATERIAL=5").toInt(), deleted ? 0 : 1);
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("deleted");
        // FtSpeedButton1 confirms and deletes; FtSpeedButton2 cancels and deletes nothing.
        QTest::newRow("delete") << "FtSpeedButton1" << modal::kConfirm << true;
        QTest::newRow("cancel") << "FtSpeedButton2" << modal::kCancel << false;
    }
    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(bool, deleted);
        h.seed(listedMaterial(5, 5));
        prog::state().currentCode = 5;
        h.focus("MaterialOneGrid", kId, 5);

        ModalScript script;
        script.then([&](QDialog& window) {
            QTest::mouseClick(window.findChild<TFtSpeedButton*>(button), Qt::LeftButton);
            return window.result();
        });
        QCOMPARE(modal::showModal(*h.dialog), result);
        QCOMPARE(h.connection->value("select count(*) from MATERIAL where ID_MATERIAL=5").toInt(), deleted ? 0 : 1);
    }

    // The title names the list whose row goes.
    void captions_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        const QList<QPair<int, const char*>> captions = {
            {1, "Frame"}, {2, "Mullion"}, {3, "Sash"}, {4, "Reinforcement"}, {5, "Gasket"}, {6, "Glassbeads"},
            {7, "Components of metre"}, {8, "Components of square metre"}, {9, "Components of kilograms"},
            {10, "Components of piece"}, {11, "Hinge"}, {12, "Locks"}, {13, "Hardware"}, {14, "Handle"},
            {15, "Antimosquito grid"}, {16, "Water drainage"}, {17, "Screw"}, {18, "Glass fill"}, {19, "PVC fill"},
            {22, "Threshold"}, {24, "Hardware"}, {25, "In addition to Mullion Components of piece"},
            {26, "In addition to Mullion Screw"}, {27, "In addition to Locks Components of piece"},
            {28, "In addition to Locks Screw"}, {29, "In addition to Locks Hardware"}, {30, "In addition to Hardware"},
            {31, "In addition to Hinge Screw"}, {32, "In addition to Antimosquito grid Components of piece"},
            {33, "In addition to Antimosquito grid Components of metre"},
            {34, "In addition to Antimosquito grid Components of square metre"},
            {35, "In addition to Antimosquito grid Screw"}, {36, "In addition to Antimosquito grid Hinge"},
            {37, "In addition to Antimosquito grid Handle"}, {38, "In addition to Glass fill Components of kilograms"},
            {39, "In addition to Glass fill Components of piece"}, {40, "In addition to Threshold Components of piece"},
            {41, "In addition to Threshold Screw"}, {42, "In addition to Threshold Components of metre"},
            {65, "Labour content"}, {67, "Windowsill"}, {68, "Outflow"}};
        // Each row is tagged by its code.
        for (const auto& [code, caption] : captions)
            QTest::newRow(qPrintable(QString::number(code))) << code << QString("Delete: ") + caption;
    }
    void captions()
    {
        QFETCH(int, code);
        QFETCH(QString, caption);
        // No rows are seeded or focused, because the caption depends only on the current code. The
        // result of pressing Enter is ignored.
        prog::state().currentCode = code;
        Seen seen;
        h.showAndPressEnter(seen);
        QCOMPARE(seen.caption, caption);
    }

    // Pictures of both heights in three languages for a person to look at
    // (run under a display with MATERIALS_SHOTS set to the folder).
    void screenshots()
    {
        // Without the folder variable the test is skipped.
        const QString folder = qEnvironmentVariable("MATERIALS_SHOTS");
        if (folder.isEmpty())
            QSKIP("MATERIALS_SHOTS is not set");
        QDir().mkpath(folder);
        h.seed(listedMaterial(5, 17, "Screw 4.2 x 19"));
        h.seed(listedMaterial(6, 17, "Screw 3.9 x 25"));
        // Key 6 is used by a frame, an attachment, the console and a lock, while key 5 stays free.
        // This gives one refusal picture and one offer picture.
        h.seed({referrer(1, "ID_SHURUP", 6), attachedTo(6), inConsole(6), referrer(12, "ID_SHURUP", 6, 301)});
        prog::state().currentCode = 17;
        // Languages 1, 5 and 2 are saved under the names en, de and ru.
        for (const auto& [language, name] : QList<QPair<int, QString>>{{1, "en"}, {5, "de"}, {2, "ru"}}) {
            prog::state().language = std::uint8_t(language);
            for (int key : {5, 6}) {
                h.focus("MaterialOneGrid", kId, key);
                ModalScript script;
                script.then([&](QDialog& window) {
                    // Events are processed for 50 milliseconds before the window is grabbed.
                    QTest::qWait(50);
                    const QString file = QString("%1/delete-%2-%3.png").arg(folder, name, key == 5 ? "offer" : "refusal");
                    window.grab().save(file);
                    // Returning cancel deletes nothing, so key 5 is still free for the next
                    // language.
                    return modal::kCancel;
                });
                modal::showModal(*h.dialog);
            }
        }
        // The language goes back to 1, since initTestCase sets it only once for all the tests that
        // follow.
        prog::state().language = 1;
    }
};

// QTEST_MAIN, unlike the GUI-less main of the SQL text tests, because these tests show a dialog.
QTEST_MAIN(TestDelete)
#include "tst_delete.moc"
