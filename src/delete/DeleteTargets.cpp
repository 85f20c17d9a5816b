/*
 * Maps each current code of the program to what its delete command removes, and builds the SQL
 * that removes it. targetFor() looks the code up in a table that is built once on first use.
 * captionPart() turns the target's term numbers into title text. deleteStatements() gives the
 * statements for the target's kind and the focused row's key, which the caller runs in one
 * transaction.
 */
#include "delete/DeleteTargets.h"

#include "data/SqlText.h"
#include "i18n/Terms.h"

#include <map>

namespace deltarget {

namespace {

const std::map<int, Target>& targets()
{
    using D = TDataMod;
    static const QString id = QStringLiteral("ID_MATERIAL");
    static const QString dop = QStringLiteral("ID_DOP_MAT");
    // Most entries are materials keyed by ID_MATERIAL. Only the list, the caption terms and the
    // reference check's mode differ between them, as with the several codes that share
    // MaterialOneGrid under different modes.
    auto material = [](QList<int> terms, DataSet* D::*list, const char* mode) {
        return Target{terms, list, id, Kind::Material, QLatin1String(mode)};
    };
    // Rows of the additional-material lists are keyed by ID_DOP_MAT and have no mode, since the
    // delete dialog runs no reference check for them.
    auto subRow = [](QList<int> terms, DataSet* D::*list) { return Target{terms, list, dop, Kind::SubListRow, {}}; };

    // Static, so the table is built on the first call only. A code missing from it, such as 20 or
    // 23, makes targetFor() return no value.
    static const std::map<int, Target> table = {
        {1, material({1}, &D::MaterialRama, "ALL")},
        {2, material({2}, &D::MaterialImpost, "DOP_MAT")},
        {3, material({3}, &D::MaterialStvorka, "ALL")},
        {4, material({4}, &D::MaterialUsilitel, "USILITEL")},
        {5, material({5}, &D::MaterialOneGrid, "UPLOTNENIE")},
        {6, material({21}, &D::MaterialOneGrid, "SHTAPIK")},
        {7, material({10}, &D::MaterialOneGrid, "ALL")},
        {8, material({11}, &D::MaterialOneGrid, "ALL")},
        {9, material({12}, &D::MaterialOneGrid, "ALL")},
        {10, material({13}, &D::MaterialOneGrid, "ALL")},
        {11, material({15}, &D::MaterialPetli, "ALL")},
        {12, material({9}, &D::MaterialZamok, "ALL")},
        {13, Target{{14}, &D::MaterialFurnitura, id, Kind::Fitting, QStringLiteral("DIAPAZON_OTKR")}},
        {14, material({8}, &D::MaterialOneGrid, "ALL")},
        {15, material({16}, &D::MaterialSetka, "ALL")},
        {16, material({6}, &D::MaterialOneGrid, "KAPELNIC")},
        {17, material({7}, &D::MaterialOneGrid, "SHURUP")},
        {18, material({17}, &D::MaterialPRZAP, "ALL")},
        {19, material({20}, &D::MaterialPLZAP, "ALL")},
        {22, material({22}, &D::MaterialPorog, "ALL")},
        {24, Target{{14}, &D::Proiz_Otkr, QStringLiteral("ID_PROIZVODIT_OTKR"), Kind::Producer, {}}},
        // Additional materials of a mullion, a lock, a hinge, an insect mesh, a glass fill, a threshold.
        {25, subRow({64, 2, 13}, &D::Material_Dop1)},
        {26, subRow({64, 2, 7}, &D::Material_Dop2)},
        {27, subRow({64, 9, 13}, &D::Material_Dop1)},
        {28, subRow({64, 9, 7}, &D::Material_Dop2)},
        {29, subRow({64, 9, 14}, &D::Material_Dop3)},
        {30, Target{{64, 14}, &D::Diap_otkriv, QStringLiteral("ID_DIAPAZON_OTKR"), Kind::OpeningRange, {}}},
        {31, subRow({64, 15, 7}, &D::Material_Dop1)},
        {32, subRow({64, 16, 13}, &D::Material_Dop1)},
        {33, subRow({64, 16, 10}, &D::Material_Dop2)},
        {34, subRow({64, 16, 11}, &D::Material_Dop3)},
        {35, subRow({64, 16, 7}, &D::Material_Dop4)},
        {36, subRow({64, 16, 15}, &D::Material_Dop5)},
        {37, subRow({64, 16, 8}, &D::Material_Dop6)},
        {38, subRow({64, 17, 12}, &D::Material_Dop1)},
        {39, subRow({64, 17, 13}, &D::Material_Dop2)},
        {40, subRow({64, 22, 13}, &D::Material_Dop1)},
        {41, subRow({64, 22, 7}, &D::Material_Dop2)},
        {42, subRow({64, 22, 10}, &D::Material_Dop3)},
        {65, material({253}, &D::ZATRATI, "ALL")},
        {67, material({233}, &D::MaterialOneGrid, "ALL")},
        {68, material({234}, &D::qrOtliv, "ALL")},
    };
    return table;
}

} // namespace

std::optional<Target> targetFor(int currentCode)
{
    const auto found = targets().find(currentCode);
    if (found == targets().end())
        return std::nullopt;
    return found->second;
}

QString captionPart(const Target& target)
{
    QStringList parts;
    // Each term number becomes its text in the current language. For example, {64, 2, 13} gives
    // three texts joined with single blanks.
    for (int term : target.captionTerms)
        parts.append(i18n::term(term));
    return parts.join(QLatin1Char(' '));
}

QStringList deleteStatements(Kind kind, qint64 key)
{
    const QString k = sql::number(key);
    // The owned rows go first, so the catalog never holds rows whose owner is gone.
    const QStringList material = {
        QStringLiteral("DELETE FROM DOP_MAT  WHERE ID_MATERIAL=") + k + QStringLiteral(";"),
        QStringLiteral("DELETE FROM MATERIAL WHERE ID_MATERIAL=") + k + QStringLiteral(";"),
    };
    switch (kind) {
    case Kind::Material:
        return material;
    // For example, a fitting with key 42 gives three statements: its rows in DIAPAZON_OTKR, then
    // its DOP_MAT rows, then its MATERIAL row.
    case Kind::Fitting:
        return QStringList{QStringLiteral("DELETE FROM DIAPAZON_OTKR  WHERE ID_MATERIAL=") + k + QStringLiteral(";")} + material;
    case Kind::Producer:
        // A producer is removed alone. The delete dialog's producer check has already refused the
        // delete while any fitting belongs to it.
        return {QStringLiteral("DELETE FROM PROIZVODIT_OTKR WHERE ID_PROIZVODIT_OTKR=") + k + QStringLiteral(";")};
    case Kind::SubListRow:
        return {QStringLiteral("DELETE FROM DOP_MAT  WHERE ID_DOP_MAT=") + k + QStringLiteral(";")};
    case Kind::OpeningRange:
        return {QStringLiteral("DELETE FROM DIAPAZON_OTKR  WHERE ID_DIAPAZON_OTKR=") + k + QStringLiteral(";")};
    }
    // Reached only for a value outside the enumerators; the caller then has nothing to run.
    return {};
}

} // namespace deltarget
