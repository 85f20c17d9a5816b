#pragma once
// What the tests of the windows share: a fresh catalog per test, the data
// module on it and the main window, with the windows a test registers as
// start-up does, in English and millimetres; the statements the runner
// received and the errors it reported; and the catalog read and written
// directly, past the program.

#include "CatalogFixture.h"

#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "data/DataMod.h"
#include "i18n/Terms.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

class MainWindowHarness {
public:
    explicit MainWindowHarness(CatalogFixture::Content content)
    {
        prog::resetState();
        catalog = std::make_unique<CatalogFixture>(content);
        if (!catalog->isValid()) {
            failure = catalog->errorString();
            return;
        }
        data = std::make_unique<TDataMod>();
        if (!data->connectTo(catalog->path())) {
            failure = data->lastConnectError();
            return;
        }
        data->setErrorReporter([this](const QString& text) { reported << text; });
        QObject::connect(data.get(), &TDataMod::statementRun, [this](const QString& text) { statements << text; });
        app::windows().DataMod = data.get();
        decideSettings();
        main = std::make_unique<TfrmMain>(data.get());
        app::windows().frmMain = main.get();
        decideSettings(); // the main window has read the settings file
    }

    ~MainWindowHarness()
    {
        main.reset();
        windows.clear();
        data.reset();
        catalog.reset();
        app::windows() = app::Windows{};
        prog::resetState();
    }

    // Once per test program: the dictionary filled and a working folder of the
    // program's own (the main window reads and writes its settings file there).
    static bool prepareProgram()
    {
        i18n::zapolnenie_dimension();
        static QTemporaryDir folder;
        return folder.isValid() && QDir::setCurrent(folder.path());
    }

    bool ok() const { return failure.isEmpty(); }

    // Creates a window and registers it where the program looks for it.
    template <typename T>
    T* addWindow(T* app::Windows::*slot)
    {
        auto* window = new T;
        windows.emplace_back(window);
        app::windows().*slot = window;
        return window;
    }

    // The main window on screen and active, as the user has it.
    bool showMain()
    {
        main->show();
        main->activateWindow();
        return QTest::qWaitForWindowActive(main.get());
    }

    // A statement run directly in the catalog; false (and failure) when refused.
    bool exec(const QString& statement)
    {
        CatalogConnection connection(catalog->path());
        if (connection.exec(statement))
            return true;
        failure = connection.errorString() + "\n" + statement;
        return false;
    }

    QList<QVariantList> rows(const QString& statement) const
    {
        CatalogConnection connection(catalog->path());
        return connection.rows(statement);
    }

    std::unique_ptr<CatalogFixture> catalog;
    std::unique_ptr<TDataMod> data;
    std::unique_ptr<TfrmMain> main;
    std::vector<std::unique_ptr<QWidget>> windows;
    QStringList statements;
    QStringList reported;
    QString failure;

private:
    static void decideSettings()
    {
        prog::state().language = 1;
        prog::state().units = prog::kMillimetres;
    }
};
