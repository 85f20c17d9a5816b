#pragma once
// Every material of every category the program shows, for finding one by a
// part of its name from anywhere: the key, category, name, cost, price and
// currency, plus name_kategor (the category's caption in the current
// language) and name_valuta. Categories that no view shows (0, the "none"
// materials; the hidden glass, spacer and corner) are left out, so every row
// found can be gone to.

#include <QString>

class DataSet;
class QObject;

namespace catalogsearch {

DataSet* makeCatalogList(const QString& connectionName, QObject* parent);

// The grid columns of the list, in order; the first is the name the filter looks at.
QStringList columns();

} // namespace catalogsearch
