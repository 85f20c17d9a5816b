#pragma once
// The main window's status bar: which catalog is open (server and path, or a
// local file) and how many rows the list in use has, "12 of 3,400" while a
// filter narrows it. The list in use is the one that last had the focus.

#include <QObject>
#include <QPointer>

class DataGrid;
class QLabel;
class QStatusBar;

class CatalogStatus : public QObject {
    Q_OBJECT
public:
    // Watches the focus inside the window that holds the bar.
    explicit CatalogStatus(QStatusBar* bar);

    QLabel* LabelCatalog;
    QLabel* LabelRows;

    void setDatabaseName(const QString& databaseName);
    // Shows the counts of this list from now on.
    void follow(DataGrid* grid);
    // Texts in the current language.
    void applyTexts();

    // "Catalog: PATH on server HOST" for a server name ("host:path",
    // "host/port:path"), "Catalog: PATH (local file)" for a file.
    static QString catalogDescription(const QString& databaseName);
    // "Rows: 3,400", or "12 of 3,400" while a filter shows fewer.
    static QString countText(int shown, int all, bool filtering);

private:
    void updateCounts();

    QString m_databaseName;
    QPointer<DataGrid> m_grid;
    QMetaObject::Connection m_gridConnection;
};
