#pragma once
// What the delete dialog's tests share: a fresh catalog with the data module
// and the dialog wired as at start-up, a second connection to set up and read
// the catalog, positioning a list the way the frames do, and showing the
// dialog through the modal seam.

#include "CatalogFixture.h"
#include "ModalScript.h"

#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/Windows.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "delete/TfrmDEL.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

#include <memory>

// What the user saw of the dialog.
struct Seen {
    QString caption;
    QString verdict;
    QString reasons;
    bool reasonsVisible = false;
    bool deleteEnabled = false;
    QSize size;
};

class DeleteHarness {
public:
    // Call through QVERIFY-checking code: stops the test on a failure.
    void start(CatalogFixture::Content content)
    {
        catalog = std::make_unique<CatalogFixture>(content);
        QVERIFY2(catalog->isValid(), qPrintable(catalog->errorString()));
        connection = std::make_unique<CatalogConnection>(catalog->path());
        QVERIFY2(connection->isOpen(), qPrintable(connection->errorString()));
        dataMod = std::make_unique<TDataMod>();
        QVERIFY2(dataMod->connectTo(catalog->path()), qPrintable(dataMod->lastConnectError()));
        reported.clear();
        dataMod->setErrorReporter([this](const QString& text) { reported << text; });
        app::windows().DataMod = dataMod.get();
        dialog = std::make_unique<TfrmDEL>();
        app::windows().frmDEL = dialog.get();
    }

    void stop()
    {
        app::windows().frmDEL = nullptr;
        app::windows().DataMod = nullptr;
        dialog.reset();
        dataMod.reset();
        connection.reset();
        catalog.reset();
        prog::state().currentCode = 0;
    }

    void seed(const QStringList& statements)
    {
        for (const QString& statement : statements)
            QVERIFY2(connection->exec(statement), qPrintable(connection->errorString() + "\n" + statement));
    }

    // Positions the list on the row with the key, so that the lists that follow it refresh.
    void focus(const QString& listName, const QString& keyField, int key)
    {
        DataSet* list = dataMod->dataSet(listName);
        QVERIFY2(list, qPrintable(listName));
        QVERIFY2(list->reopen(), qPrintable(list->lastError().text()));
        list->setCurrentRow(-1);
        QVERIFY2(list->locate(keyField, key), qPrintable(listName + " has no row " + QString::number(key)));
    }

    // Shows the dialog as the delete commands do, looks at it, presses Enter.
    int showAndPressEnter(Seen& seen)
    {
        ModalScript script;
        script.then([&seen](QDialog& window) {
            seen = look(window);
            QTest::keyClick(&window, Qt::Key_Return);
            return window.result();
        });
        return modal::showModal(*dialog);
    }

    // Every row of every table, each as "TABLE key|columns".
    QSet<QString> snapshot()
    {
        static const QList<QPair<QString, QString>> tables = {
            {"MATERIAL", "ID_MATERIAL"}, {"DOP_MAT", "ID_DOP_MAT"}, {"DIAPAZON_OTKR", "ID_DIAPAZON_OTKR"},
            {"PROIZVODIT_OTKR", "ID_PROIZVODIT_OTKR"}, {"CONSOLE", "ID_CONSOLE"}};
        QSet<QString> rows;
        for (const auto& [table, key] : tables) {
            for (const QVariantList& row : connection->rows("select * from " + table + " order by " + key)) {
                QStringList values;
                for (const QVariant& value : row)
                    values << value.toString().trimmed();
                rows.insert(table + " " + values.first() + "|" + values.join('|'));
            }
        }
        return rows;
    }

    // The identities ("TABLE key") of the rows that are in before but not in after.
    static QStringList missing(const QSet<QString>& before, const QSet<QString>& after)
    {
        QStringList gone;
        for (const QString& row : before - after)
            gone << row.section('|', 0, 0);
        gone.sort();
        return gone;
    }

    static Seen look(QDialog& window)
    {
        Seen seen;
        seen.caption = window.windowTitle();
        seen.verdict = window.findChild<QLabel*>("Label1")->text();
        auto* memo = window.findChild<QPlainTextEdit*>("MemoDel");
        seen.reasons = memo->toPlainText();
        seen.reasonsVisible = memo->isVisible();
        seen.deleteEnabled = window.findChild<TFtSpeedButton*>("FtSpeedButton1")->isEnabled();
        seen.size = window.size();
        return seen;
    }

    std::unique_ptr<CatalogFixture> catalog;
    std::unique_ptr<CatalogConnection> connection;
    std::unique_ptr<TDataMod> dataMod;
    std::unique_ptr<TfrmDEL> dialog;
    QStringList reported;
};
