/*
 * Shows two labels in the window's status bar: a stretching one that names the open catalog and a
 * permanent one with the row count of the followed grid. The constructor watches application-wide
 * focus changes and follows the nearest DataGrid above the newly focused widget. follow hooks that
 * grid's arrangementChanged to updateCounts, so the count refreshes whenever the list is
 * rearranged. setDatabaseName stores the name, and applyTexts rebuilds both labels; call
 * applyTexts again after a language switch.
 */
#include "app/CatalogStatus.h"

#include "data/Connection.h"
#include "data/GridModel.h"
#include "frames/DataGrid.h"
#include "i18n/Terms.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>

// Parented to the bar, so this object is deleted along with the bar.
CatalogStatus::CatalogStatus(QStatusBar* bar) : QObject(bar)
{
    LabelCatalog = new QLabel(bar);
    LabelCatalog->setObjectName(QStringLiteral("LabelCatalog"));
    LabelRows = new QLabel(bar);
    LabelRows->setObjectName(QStringLiteral("LabelRows"));
    bar->addWidget(LabelCatalog, 1);
    bar->addPermanentWidget(LabelRows);

    QWidget* window = bar->window();
    // Grids in other top-level windows are skipped through isAncestorOf. Focus landing outside any
    // grid keeps the last grid followed.
    connect(qApp, &QApplication::focusChanged, this, [this, window](QWidget*, QWidget* now) {
        for (QWidget* w = now; w; w = w->parentWidget()) {
            if (auto* grid = qobject_cast<DataGrid*>(w); grid && window->isAncestorOf(grid)) {
                follow(grid);
                return;
            }
        }
    });
}

void CatalogStatus::setDatabaseName(const QString& databaseName)
{
    m_databaseName = databaseName;
    applyTexts();
}

void CatalogStatus::follow(DataGrid* grid)
{
    // Returning early here stops a second connection to the same grid from being made.
    if (grid == m_grid)
        return;
    // m_grid is a QPointer, so a destroyed grid reads as null and updateCounts then clears the
    // label.
    disconnect(m_gridConnection);
    m_grid = grid;
    if (grid)
        m_gridConnection = connect(grid, &DataGrid::arrangementChanged, this, &CatalogStatus::updateCounts);
    updateCounts();
}

void CatalogStatus::applyTexts()
{
    // An empty name leaves the catalog label empty rather than showing a description with no path.
    LabelCatalog->setText(m_databaseName.isEmpty() ? QString() : catalogDescription(m_databaseName));
    updateCounts();
}

void CatalogStatus::updateCounts()
{
    const GridModel* model = m_grid ? m_grid->gridModel() : nullptr;
    if (!model) {
        LabelRows->clear();
        return;
    }
    // Filtering is judged by a non-empty filter text, not by comparing the two counts.
    LabelRows->setText(countText(model->rowCount(), model->sourceCount(), !model->filterText().isEmpty()));
}

QString CatalogStatus::catalogDescription(const QString& databaseName)
{
    // "host:path" or "host/port:path"; a one-letter "host" is a drive letter.
    if (fbconn::isServerName(databaseName)) {
        const qsizetype colon = databaseName.indexOf(QLatin1Char(':'));
        // The first colon splits the name: "srv:C:\db.fdb" gives path "C:\db.fdb" and host "srv".
        return i18n::term(385).arg(databaseName.mid(colon + 1), databaseName.left(colon));
    }
    // A relative file name is resolved against the current working folder.
    return i18n::term(386).arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(databaseName)));
}

QString CatalogStatus::countText(int shown, int all, bool filtering)
{
    // The default QLocale groups digits, so 3400 may read "3,400".
    const QLocale locale;
    if (filtering)
        return i18n::term(382).arg(locale.toString(shown), locale.toString(all));
    return i18n::term(383).arg(locale.toString(all));
}
