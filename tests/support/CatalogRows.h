#pragma once
// Statements that put rows into a test catalog.

#include "app/ProgramState.h"
#include "data/SqlText.h"

#include <QMap>
#include <QStringList>
#include <QVariant>

// An insert of one MATERIAL row in table order with every column 0 but the key,
// the category, the name, the program identifier and those given.
inline QString materialRow(int key, int category, const QString& name, const QMap<QString, QVariant>& columns = {})
{
    static const QStringList order = {"ID_MATERIAL", "ID_KATEGOR", "ID_PROIZVODIT_OTKR", "ID_USILITEL", "ID_UP_PR",
                                      "ID_UP_ST", "ID_SHURUP", "ID_KAPELNIC", "ID_SHTAPIK", "ID_UPLOTNENIE",
                                      "NAME_MAT", "R3", "R4", "R5", "KOL_SHR_PM", "PS", "PP", "PPU", "VYVIS",
                                      "VYVIS_POROG", "SEBEST", "STOIM", "TYPE_VALUTA", "ID_PROG", "ID_SOVMEST"};
    QStringList values;
    for (const QString& column : order) {
        if (column == QLatin1String("ID_MATERIAL"))
            values << QString::number(key);
        else if (column == QLatin1String("ID_KATEGOR"))
            values << QString::number(category);
        else if (column == QLatin1String("NAME_MAT"))
            values << sql::literal(name);
        else if (column == QLatin1String("ID_PROG"))
            values << sql::literal(QString::fromLatin1(prog::kProgramIdentifier));
        else
            values << columns.value(column, 0).toString();
    }
    return QStringLiteral("insert into MATERIAL values (") + values.join(QLatin1Char(',')) + QStringLiteral(");");
}
