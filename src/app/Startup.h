#pragma once
// The program's start-up: splash, term dictionary, brand defaults, every
// window created once in a fixed order, the connection to the catalog, and
// the fatal message when no catalog can be reached.

#include <QString>
#include <QStringList>

#include <memory>

struct StartupOptions {
    int minimumSplashMilliseconds = 3000;
    // The one catalog to open (--database); empty: the stored name, then the
    // working folder's catalog through the server, then the same file directly.
    QString databaseName;
    QString workingFolder; // empty: the process's working folder
    // Makes a catalog file when no catalog could be opened and the working
    // folder has none yet (a first start from the desktop menu); null: never.
    bool (*createMissingCatalog)(const QString& file, QString* problem) = nullptr;
};

class Startup {
public:
    explicit Startup(StartupOptions options);
    ~Startup(); // frees every window and the data module

    // Runs the start-up. True: the main window is shown and the event loop may
    // run. False: the user saw the fatal window; failureReason() says why.
    bool run();
    QString failureReason() const { return m_failure; }
    // The catalog file start-up created because there was none; empty otherwise.
    QString createdCatalog() const { return m_createdCatalog; }

private:
    struct Objects;
    bool connectCatalog();
    bool createMissingCatalog(QStringList& failures);
    void fail(const QString& reason);

    StartupOptions m_options;
    std::unique_ptr<Objects> m_objects;
    QString m_failure;
    QString m_createdCatalog;
    QString m_storedFailure; // "name: reason" when the stored catalog was not reached
};
