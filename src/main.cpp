#include "app/Startup.h"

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

    StartupOptions options;
    options.databaseName = parser.value(database);
    Startup startup(options);
    if (!startup.run()) {
        std::fprintf(stderr, "materials: %s\n", qPrintable(startup.failureReason()));
        return 1;
    }
    return app.exec();
}
