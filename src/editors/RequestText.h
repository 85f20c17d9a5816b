#pragma once
// A request for input: "Please, enter " or "Please, choose " (terms 49 and 50),
// a blank, then what is asked for. The terms keep their own trailing blanks,
// so English shows two blanks and Dutch, whose term has none, one.

#include "i18n/Terms.h"

namespace editors {

inline QString requestText(int requestTerm, const QString& subject)
{
    return i18n::term(requestTerm) + QLatin1Char(' ') + subject;
}

} // namespace editors
