/*
 * Builds the shared body of the finding windows: a grid that fills the window, and a bottom row
 * holding the count label and the Go to and Close buttons. Enter, double click and Go to all run
 * into one confirm path. Subclasses bind their list through bindList, may add a row above the
 * grid, and supply applyTexts, which runs on every show before the shared captions and the count
 * are set. The dialog finishes with modal::kConfirm only when a row is current, and every way of
 * cancelling gives modal::kCancel.
 */
#include "finding/FindingWindow.h"

#include "app/Modal.h"
#include "controls/ButtonLooks.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataSet.h"
#include "data/GridModel.h"
#include "frames/DataGrid.h"
#include "i18n/Terms.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 25;
} // namespace

FindingWindow::FindingWindow(const char* name, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QLatin1String(name));
    setSizeGripEnabled(true);
    resize(720, 440);

    DBGrid1 = new DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    LabelCount = new QLabel(this);
    LabelCount->setObjectName(QStringLiteral("LabelCount"));

    ftGoTo = new TFtSpeedButton(this);
    ftGoTo->setObjectName(QStringLiteral("ftGoTo"));
    controls::applySkyBlueLook(*ftGoTo);
    ftClose = new TFtSpeedButton(this);
    ftClose->setObjectName(QStringLiteral("ftClose"));
    controls::applySkyBlueLook(*ftClose);
    for (TFtSpeedButton* button : {ftGoTo, ftClose})
        button->setMinimumSize(kButtonWidth, kButtonHeight);

    auto* bottom = new QHBoxLayout;
    // The stretch factor of 1 gives the label all spare width, which pushes both buttons to the
    // right edge.
    bottom->addWidget(LabelCount, 1);
    bottom->addWidget(ftGoTo);
    bottom->addWidget(ftClose);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(8, 8, 8, 8);
    // The grid takes all the vertical room the bottom row leaves.
    m_layout->addWidget(DBGrid1, 1);
    m_layout->addLayout(bottom);

    connect(ftGoTo, &TFtSpeedButton::clicked, this, &FindingWindow::ftGoToClick);
    // Close goes through reject, so it returns the same code as Escape and the close box.
    connect(ftClose, &TFtSpeedButton::clicked, this, &FindingWindow::reject);
    connect(DBGrid1, &DataGrid::returnPressed, this, &FindingWindow::ftGoToClick);
    connect(DBGrid1, &DataGrid::cellDoubleClicked, this, &FindingWindow::ftGoToClick);
    // Re-sorting, refiltering and reloading all end in arrangementChanged. This keeps the count
    // and Go to's enabled state current.
    connect(DBGrid1, &DataGrid::arrangementChanged, this, &FindingWindow::updateCount);
}

// Callers compare the result with kConfirm, so every cancel must give kCancel and not QDialog's
// own Rejected.
void FindingWindow::reject() { done(modal::kCancel); }

void FindingWindow::bindList(DataSet* list, const QStringList& columns, int nameColumn)
{
    DBGrid1->bind(list, columns);
    // nameColumn is a position in columns. For example, the where-used list passes 1 for name_ref.
    DBGrid1->horizontalHeader()->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
}

// Index 0 puts the widget above the grid.
void FindingWindow::addTopWidget(QWidget* widget) { m_layout->insertWidget(0, widget); }

void FindingWindow::showEvent(QShowEvent* event)
{
    // Texts are set on every show, so terms that changed since the last showing appear.
    applyTexts();
    ftGoTo->setCaption(i18n::term(388));
    ftClose->setCaption(i18n::term(53));
    updateCount();
    QDialog::showEvent(event);
}

void FindingWindow::updateCount()
{
    const GridModel* model = DBGrid1->gridModel();
    if (!model)
        return;
    const QLocale locale;
    // Example: a filter keeping 12 of 340 rows uses the two-number term with 12 and 340, written
    // in the locale's digit grouping. With no filter the counts are equal and the one-number term
    // is used.
    const int shown = model->rowCount();
    const int all = model->sourceCount();
    LabelCount->setText(shown == all ? i18n::term(383).arg(locale.toString(all))
                                     : i18n::term(382).arg(locale.toString(shown), locale.toString(all)));
    // With every row filtered out, Go to is disabled, which also stops Enter and double click in
    // ftGoToClick.
    ftGoTo->setEnabled(shown > 0);
}

void FindingWindow::ftGoToClick()
{
    const DataSet* list = DBGrid1->dataSet();
    // Confirms only while Go to is enabled and the list has a current row, so the caller always
    // finds a destination row.
    if (!ftGoTo->isEnabled() || !list || list->currentRow() < 0)
        return;
    done(modal::kConfirm);
}
