/*
 * Turns a database error into a catalog refusal and a refusal into the message a user sees.
 * refusalOf first looks for one of three named exceptions raised by the catalog's triggers, taking
 * the text after the name as the place; failing that it recognises failures of concurrent writes
 * by the engine's wording. Any other error stays Kind::None, which messageFor turns into an empty
 * string.
 */
#include "data/CatalogRules.h"

#include "i18n/Terms.h"

#include <QRegularExpression>

namespace catalogrule {

Refusal refusalOf(const QSqlError& error)
{
    const QString text = error.databaseText();
    // A user exception reads "exception N - NAME - message - At trigger ...".
    static const QRegularExpression raised(QStringLiteral(
        "\\b(CATALOG_REFERENCE_GONE|CATALOG_IN_USE|CATALOG_NAME_TAKEN)\\b\\s*-?\\s*(.*?)\\s*(?:-\\s*At\\s|$)"),
        QRegularExpression::DotMatchesEverythingOption);
    Refusal refusal;
    if (const QRegularExpressionMatch match = raised.match(text); match.hasMatch()) {
        const QString name = match.captured(1);
        const QString message = match.captured(2).trimmed();
        if (name == QLatin1String("CATALOG_NAME_TAKEN")) {
            refusal.kind = Kind::NameTaken;
            refusal.place = message;
        } else if (name == QLatin1String("CATALOG_IN_USE")) {
            refusal.kind = Kind::InUse;
            refusal.place = message;
        } else {
            refusal.kind = Kind::ReferenceGone;
            // A message "DOP_MAT.ID_MATERIAL=42" gives place "DOP_MAT.ID_MATERIAL" and key 42;
            // text after "=" that is not a number gives key 0.
            refusal.place = message.section(QLatin1Char('='), 0, 0);
            refusal.key = message.section(QLatin1Char('='), 1).toLongLong();
        }
        return refusal;
    }
    // Two transactions writing the same row: the second one waits for the first and then
    // fails when the first committed.
    if (text.contains(QLatin1String("update conflicts with concurrent update"))
        || text.contains(QLatin1String("lock conflict"))
        || text.contains(QLatin1String("deadlock")))
        refusal.kind = Kind::Conflict;
    return refusal;
}

QString messageFor(const Refusal& refusal)
{
    switch (refusal.kind) {
    case Kind::None:
        return {};
    // refusalOf never yields RowChanged, so this case is reached only with a refusal set up some
    // other way.
    case Kind::RowChanged:
        return i18n::term(320);
    case Kind::NameTaken:
        return i18n::term(73);
    case Kind::ReferenceGone:
        return i18n::term(325);
    case Kind::InUse:
        return i18n::term(326);
    case Kind::Conflict:
        return i18n::term(327);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

} // namespace catalogrule
