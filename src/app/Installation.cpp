/*
 * Locates the program's data folder (installed copy first, then the source tree) and its per-user
 * folder. It also runs the bundled make-catalog script to create a demo catalog, giving back the
 * script's own output when creation fails.
 */
#include "app/Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace app {

QString dataFolder()
{
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/materials");
    // Installed data is detected by its schema file. canonicalPath removes the "/.." step.
    if (QFileInfo::exists(installed + QStringLiteral("/db/schema.sql")))
        return QDir(installed).canonicalPath();
    const QString source = QStringLiteral(MATERIALS_SOURCE_DIR);
    if (QFileInfo::exists(source + QStringLiteral("/db/schema.sql")))
        return source;
    return {};
}

QString userFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder is created if missing; an empty result means there is no writable place.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return folder;
}

// problem is written only on failure, but it is then dereferenced without a check, so the caller
// must pass a valid pointer.
bool createDemoCatalog(const QString& file, QString* problem)
{
    const QString data = dataFolder();
    if (data.isEmpty()) {
        *problem = QStringLiteral("the catalog schema is not installed");
        return false;
    }
    QProcess script;
    // Merging the channels lets readAll collect both standard output and error text.
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(data + QStringLiteral("/scripts/make-catalog"), {file});
    // Creating the demo catalog takes a few seconds; a minute means something hangs.
    const bool finished = script.waitForFinished(60000);
    if (finished && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0)
        return true;
    if (!finished)
        script.kill();
    const QString said = QString::fromLocal8Bit(script.readAll()).trimmed();
    *problem = said.isEmpty() ? script.errorString() : said;
    return false;
}

} // namespace app
