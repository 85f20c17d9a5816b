#include "data/EmbeddedEngine.h"

#include <QFile>
#include <QTemporaryDir>

namespace fb {

void prepareEmbeddedEngine()
{
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    static QTemporaryDir lockFolder;
    if (lockFolder.isValid())
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lockFolder.path()));
}

} // namespace fb
