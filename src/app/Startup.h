#pragma once
// The program's start-up: splash, term dictionary, brand defaults, every
// window created once in a fixed order, the connection to the catalog, and
// the fatal message when no catalog can be reached.

#include <QString>

#include <memory>

struct StartupOptions {
    int minimumSplashMilliseconds = 3000;
    // The one catalog to open (--database); empty: the stored name, then the
    // working folder's catalog through the server, then the same file directly.
    QString databaseName;
    QString workingFolder; // empty: the process's working folder
};

class Startup {
public:
    explicit Startup(StartupOptions options);
    ~Startup(); // frees every window and the data module

    // Runs the start-up. True: the main window is shown and the event loop may
    // run. False: the user saw the fatal window; failureReason() says why.
    bool run();
    QString failureReason() const { return m_failure; }

private:
    struct Objects;
    bool connectCatalog();
    void fail(const QString& reason);

    StartupOptions m_options;
    std::unique_ptr<Objects> m_objects;
    QString m_failure;
    QString m_storedFailure; // "name: reason" when the stored catalog was not reached
};
