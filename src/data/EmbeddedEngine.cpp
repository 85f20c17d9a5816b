/*
 * Gives the embedded Firebird engine a lock folder of this process's own under the system temp
 * path, and removes it again at the end. prepareEmbeddedEngine first sweeps away folders left by
 * processes that no longer exist. It then creates a folder carrying this process id and points
 * FIREBIRD_LOCK at it. The path is kept in a function-local string, so that shutDownEmbeddedEngine
 * can remove the folder after fb_shutdown. An already set FIREBIRD_LOCK skips both the sweep and
 * the private folder.
 */
#include "data/EmbeddedEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <ibase.h>

#include <cerrno>
#include <utility>
#include <signal.h>

namespace fb {

namespace {

// Empty when FIREBIRD_LOCK was already set or the folder could not be made; shutDownEmbeddedEngine
// then removes nothing.
QString& privateLockFolder()
{
    static QString path; // a plain string: nothing happens to the folder at exit
    return path;
}

// Signal 0 sends nothing and only checks the process; only ESRCH (no such process) counts as gone,
// so a process that refuses the check keeps its folder.
bool processIsGone(qint64 processId)
{
    return processId > 0 && ::kill(pid_t(processId), 0) != 0 && errno == ESRCH;
}

} // namespace

QString lockFolderPrefix(qint64 processId)
{
    return QStringLiteral("materials-fblock-%1-").arg(processId);
}

// E.g. materials-fblock-4321-ab12Cd is removed once process 4321 no longer exists; entries without
// digits after the prefix are skipped, and only folders actually removed are counted.
int removeStaleLockFolders(const QString& folder)
{
    static const QRegularExpression name(QStringLiteral("^materials-fblock-(\\d+)-"));
    int removed = 0;
    const QStringList entries = QDir(folder).entryList({QStringLiteral("materials-fblock-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch match = name.match(entry);
        if (match.hasMatch() && processIsGone(match.captured(1).toLongLong())
            && QDir(QDir(folder).filePath(entry)).removeRecursively())
            ++removed;
    }
    return removed;
}

void prepareEmbeddedEngine()
{
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    removeStaleLockFolders(QDir::tempPath());
    // QTemporaryDir puts random characters in place of XXXXXX, so a reused process id still gets a
    // fresh folder; a second call finds FIREBIRD_LOCK set and returns.
    QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + lockFolderPrefix(QCoreApplication::applicationPid())
                         + QStringLiteral("XXXXXX"));
    if (!folder.isValid())
        return;
    folder.setAutoRemove(false);
    privateLockFolder() = folder.path();
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder.path()));
}

void shutDownEmbeddedEngine()
{
    static bool done = false;
    // std::exchange hands back the old flag, so only the first call goes past this line.
    if (std::exchange(done, true))
        return;
    fb_shutdown(5000, fb_shutrsn_app_stopped);
    if (!privateLockFolder().isEmpty())
        QDir(privateLockFolder()).removeRecursively();
}

} // namespace fb
