/*
 * Finds the manual and opens addresses through a replaceable opener stored in a function-local
 * static. openManual looks for the manual by name, then by folder, and on a miss lists every place
 * it looked. openAddress reports any address that failed to open. setUrlOpener swaps the opener,
 * and an empty function restores the desktop default.
 */
#include "app/Help.h"

#include "app/Messages.h"
#include "i18n/Terms.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace app {
namespace {

UrlOpener& opener()
{
    static UrlOpener open = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return open;
}

// Only a trailing ".chm", in any case, is replaced: "Manual.CHM" becomes "Manual.html", while
// "x.pdf" becomes "x.pdf.html".
QString htmlName(QString helpFile)
{
    if (helpFile.endsWith(QLatin1String(".chm"), Qt::CaseInsensitive))
        helpFile.chop(4);
    return helpFile + QStringLiteral(".html");
}

} // namespace

QStringList manualFolders()
{
    return {
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/materials/manual")),
        QDir::current().absoluteFilePath(QStringLiteral("manual")),
        QDir::cleanPath(QStringLiteral(MATERIALS_SOURCE_DIR "/manual")),
    };
}

QString manualPath()
{
    const QStringList names = {htmlName(i18n::term(246)), htmlName(i18n::term(246, 1))};
    // Names form the outer loop, so the current language's manual in any folder wins over the
    // English one in the first folder.
    for (const QString& name : names) {
        for (const QString& folder : manualFolders()) {
            const QFileInfo file(QDir(folder).filePath(name));
            if (file.isFile())
                return file.absoluteFilePath();
        }
    }
    return {};
}

void openManual()
{
    const QString path = manualPath();
    if (path.isEmpty()) {
        QStringList places;
        for (const QString& folder : manualFolders())
            places << QDir::toNativeSeparators(QDir(folder).filePath(htmlName(i18n::term(246))));
        showMessage(i18n::term(272) + QLatin1Char('\n') + places.join(QLatin1Char('\n')));
        return;
    }
    openAddress(QUrl::fromLocalFile(path));
}

bool openAddress(const QUrl& address)
{
    if (opener()(address))
        return true;
    const QString shown = address.isLocalFile() ? QDir::toNativeSeparators(address.toLocalFile())
                                                : address.toString();
    showMessage(i18n::term(273) + QLatin1Char('\n') + shown);
    return false;
}

void setUrlOpener(UrlOpener open)
{
    // Passing an empty function puts back the desktop opener.
    opener() = open ? std::move(open) : UrlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

} // namespace app
