#pragma once
// What the delete command of each list removes: by the current code, which
// list's focused row, which key field, which check guards it and which
// statements take it out of the catalog.

#include "data/DataMod.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace deltarget {

enum class Kind {
    Material,     // a material, with the additional materials it owns
    Fitting,      // a fitting, with its opening ranges
    Producer,     // a fittings producer
    SubListRow,   // one additional material attached to a material (DOP_MAT)
    OpeningRange, // one opening range of a fitting
};

struct Target {
    QList<int> captionTerms;   // joined with blanks after "Delete: "
    DataSet* TDataMod::*list;  // the list whose focused row is deleted
    QString keyField;
    Kind kind;
    QString mode;              // the reference check's mode (materials and fittings)
};

// No value for a current code whose list cannot be deleted from.
std::optional<Target> targetFor(int currentCode);

// The caption part of the window title, in the current language.
QString captionPart(const Target& target);

// The statements of the delete, to run in one transaction.
QStringList deleteStatements(Kind kind, qint64 key);

} // namespace deltarget
