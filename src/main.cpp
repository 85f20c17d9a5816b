#include "app/SignalHandling.h"
#include "app/Startup.h"
#include "data/EmbeddedEngine.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("materials"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Materials directory of the window costing suite"));
    parser.addHelpOption();
    const QCommandLineOption database(QStringLiteral("database"),
        QStringLiteral("The one catalog to open, e.g. host:/path/TARVENIXBR.FDB or a local file."),
        QStringLiteral("NAME"));
    parser.addOption(database);
    parser.process(app);

    // SIGTERM and SIGINT end the program in order from here on.
    sig::install();

    StartupOptions options;
    options.databaseName = parser.value(database);
    int status = 0;
    {
        Startup startup(options);
        if (startup.run()) {
            status = QApplication::exec();
        } else if (!sig::quitRequested()) {
            std::fprintf(stderr, "materials: %s\n", qPrintable(startup.failureReason()));
            status = 1;
        }
    } // every window and the data module go here, closing the connection
    // Then the client library, and only then its private lock folder.
    fb::shutDownEmbeddedEngine();
    return status;
}
