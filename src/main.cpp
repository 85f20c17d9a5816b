/*
 * Starts the materials directory program. A pass over the raw arguments answers --help and
 * --version with a console-only QCoreApplication, so no display is needed. Otherwise it builds the
 * QApplication, parses --database and --user-folder into StartupOptions, installs signal handling
 * and runs Startup. With --user-folder the process first moves its current directory to the user's
 * folder and passes a callback that creates the demo catalog there. Startup lives in an inner
 * scope so that every window and the data module are destroyed before the embedded engine is shut
 * down, which must come last.
 */
#include "app/Installation.h"
#include "app/SignalHandling.h"
#include "app/Startup.h"
#include "data/EmbeddedEngine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>
#include <cstring>

namespace {

// Built once in main and registered on whichever parser runs, so the help text and the real parse
// describe the same options.
struct Options {
    QCommandLineOption database{QStringLiteral("database"),
        QStringLiteral("The one catalog to open, e.g. host:/path/TARVENIXBR.FDB or a local file."),
        QStringLiteral("NAME")};
    QCommandLineOption userFolder{QStringLiteral("user-folder"),
        QStringLiteral("Work in the user's own folder (settings and local catalog), as a start from the "
                       "desktop menu does; the demo catalog is created there when no catalog can be reached.")};
};

// Called on both the console-only path and the GUI path, so help output lists exactly the options
// the full run accepts.
void describe(QCommandLineParser& parser, const Options& options)
{
    parser.setApplicationDescription(QStringLiteral("Materials directory of the window costing suite"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.database);
    parser.addOption(options.userFolder);
}

// --help and --version are answered on the command line, so they need no display.
bool onlyAnswers(int argc, char** argv)
{
    // Starts at 1 to skip the program name. Only whole-argument matches count, so any other
    // spelling reaches the full application, whose parser answers it there instead.
    for (int i = 1; i < argc; ++i) {
        for (const char* flag : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], flag) == 0)
                return true;
        }
    }
    return false;
}

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("materials"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3.%4")
                                                .arg(MATERIALS_VERSION_MAJOR)
                                                .arg(MATERIALS_VERSION_MINOR)
                                                .arg(MATERIALS_VERSION_PATCH)
                                                .arg(MATERIALS_VERSION_TWEAK));
}

} // namespace

int main(int argc, char** argv)
{
    const Options options;
    if (onlyAnswers(argc, argv)) {
        QCoreApplication core(argc, argv);
        nameTheProgram();
        QCommandLineParser parser;
        describe(parser, options);
        parser.process(core); // prints and ends the program
        return 0;
    }

    QApplication app(argc, argv);
    nameTheProgram();
    QCommandLineParser parser;
    describe(parser, options);
    // QCommandLineParser::process ends the program on an unknown option, before any signal handler
    // or window exists.
    parser.process(app);

    // SIGTERM and SIGINT end the program in order from here on.
    sig::install();

    StartupOptions startupOptions;
    // value() gives an empty string when --database is not given.
    startupOptions.databaseName = parser.value(options.database);
    if (parser.isSet(options.userFolder)) {
        const QString folder = app::userFolder();
        // An empty folder name or a failed change of directory ends the run with status 1 before
        // any window is created.
        if (folder.isEmpty() || !QDir::setCurrent(folder)) {
            std::fprintf(stderr, "materials: the user's folder %s cannot be used\n", qPrintable(folder));
            return 1;
        }
        startupOptions.workingFolder = folder;
        // The demo-catalog callback is set only on this path; without --user-folder it stays
        // unset.
        startupOptions.createMissingCatalog = &app::createDemoCatalog;
    }
    int status = 0;
    {
        Startup startup(startupOptions);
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
