#pragma once
// "Please, enter " or "Please, choose " (terms 49 and 50) followed by what is
// asked for. Most languages end the request term with a blank; the few that
// do not get one, so the words never run together or stand two blanks apart.

#include "i18n/Terms.h"

namespace editors {

inline QString requestText(int requestTerm, const QString& subject)
{
    QString text = i18n::term(requestTerm);
    if (!text.endsWith(QLatin1Char(' ')))
        text += QLatin1Char(' ');
    return text + subject;
}

} // namespace editors
