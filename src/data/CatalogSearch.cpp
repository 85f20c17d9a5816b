/*
 * Builds a data set of every material outside categories 0, 20, 21 and 23, ordered by name, with
 * two computed text columns: the category's caption through its term number, and the currency's
 * name.
 */
#include "data/CatalogSearch.h"

#include "data/DataSet.h"
#include "data/References.h"
#include "i18n/Terms.h"

#include <QStringList>

namespace catalogsearch {

DataSet* makeCatalogList(const QString& connectionName, QObject* parent)
{
    auto* list = new DataSet(QStringLiteral("CatalogSearch"), connectionName, parent);
    list->setStatement(QStringLiteral(
        "select ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA from MATERIAL"
        " where ID_KATEGOR not in (0, 20, 21, 23) order by NAME_MAT"));
    // A category with no term number (term 0) gets an empty caption.
    list->addCalculatedField(QStringLiteral("name_kategor"), 70, [](const DataSet& set, int row) {
        const int term = refs::categoryTerm(int(set.integer(row, set.fieldIndex(QStringLiteral("ID_KATEGOR")))));
        return term ? i18n::term(term) : QString();
    });
    list->addCalculatedField(QStringLiteral("name_valuta"), 5, [](const DataSet& set, int row) {
        const qint64 code = set.integer(row, set.fieldIndex(QStringLiteral("TYPE_VALUTA")));
        // Currency codes other than 1 and 2 show as empty.
        return code == 1 ? QStringLiteral("USD") : code == 2 ? QStringLiteral("Euro") : QString();
    });
    return list;
}

QStringList columns()
{
    // name_kategor and name_valuta are the computed fields, not table columns.
    return {QStringLiteral("NAME_MAT"), QStringLiteral("name_kategor"), QStringLiteral("SEBEST"), QStringLiteral("STOIM"),
            QStringLiteral("name_valuta")};
}

} // namespace catalogsearch
