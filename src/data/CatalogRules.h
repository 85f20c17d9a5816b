#pragma once
// The refusals by which the catalog stays whole while several workstations change it at
// once (the checks and triggers of db/shared-catalog.sql, and the guard of a save against
// changes made meanwhile), recognised in what a statement gave back.

#include <QSqlError>
#include <QString>

namespace catalogrule {

enum class Kind {
    None,
    RowChanged,    // the row no longer holds what the user started from (or is gone)
    NameTaken,     // another material has taken the name meanwhile
    ReferenceGone, // a material (or producer) the row refers to was deleted meanwhile
    InUse,         // the row to delete is referred to meanwhile
    Conflict,      // another transaction changed the same row at the same moment
};

struct Refusal {
    Kind kind = Kind::None;
    // ReferenceGone: the referring "TABLE.COLUMN"; InUse: "DOP_MAT", "DIAPAZON_OTKR",
    // "CONSOLE" or "MATERIAL <category of the referring material>".
    QString place;
    qint64 key = 0; // ReferenceGone: the key that no longer exists

    // ReferenceGone: the COLUMN part of the place.
    QString column() const { return place.section(QLatin1Char('.'), 1); }
    explicit operator bool() const { return kind != Kind::None; }
};

// The refusal an error stands for; Kind::None for any other error.
Refusal refusalOf(const QSqlError& error);

// What a user is told about a refusal when the window that caused it has nothing more exact to say.
QString messageFor(const Refusal& refusal);

} // namespace catalogrule
