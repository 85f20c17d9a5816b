/*
 * Builds the caption, search box and grid into the caller's column and links them. Each text
 * change calls locate(), which asks the provider for the data set at that moment, so a data set
 * opened after construction is still reached. The object has the window as its parent and filters
 * the box's keys. addButtons is a separate static step; calling it after the constructor puts the
 * button row under the grid.
 */
#include "editors/SearchList.h"

#include "controls/ButtonLooks.h"
#include "data/DataSet.h"
#include "frames/DataGrid.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

SearchList::SearchList(QDialog& window, QBoxLayout& column, std::function<DataSet*()> list)
    : QObject(&window)
    , label(new QLabel(&window))
    , box(new QLineEdit(&window))
    , grid(new DataGrid(&window))
    , window_(window)
    , list_(std::move(list))
{
    auto* search = new QHBoxLayout;
    label->setObjectName(QStringLiteral("Label1"));
    box->setObjectName(QStringLiteral("Edit1"));
    box->setMaxLength(70);
    box->installEventFilter(this);
    search->addWidget(label);
    // A stretch of 1 lets the box take up the rest of the row beside its caption.
    search->addWidget(box, 1);
    column.addLayout(search);

    grid->setObjectName(QStringLiteral("DBGrid1"));
    // The only column takes the grid's width.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // A stretch of 1 gives the grid all of the column's spare height.
    column.addWidget(grid, 1);

    connect(box, &QLineEdit::textChanged, this, &SearchList::locate);
}

void SearchList::locate() const
{
    // The provider may return null while no data set is ready, and then typing moves nothing. With
    // these options, typing "ab" goes to the first name that begins with "AB" or "ab".
    if (DataSet* list = list_())
        list->locate(QStringLiteral("NAME_MAT"), box->text(), DataSet::CaseInsensitive | DataSet::PartialKey);
}

bool SearchList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Returning true consumes the key, so the dialog never sees Return.
            grid->setFocus();
            return true;
        case Qt::Key_Escape:
            // Both windows cancel through reject().
            window_.reject();
            return true;
        default:
            break;
        }
    }
    // Other keys, other events and other watched objects take the normal path.
    return QObject::eventFilter(watched, event);
}

SearchList::Buttons SearchList::addButtons(QDialog& window, QBoxLayout& column)
{
    // The struct lists add, choose and cancel in that order, matching FtSpeedButton3, 1 and 2.
    const Buttons buttons{controls::makeRowButton(window, "FtSpeedButton3"),
                          controls::makeRowButton(window, "FtSpeedButton1"),
                          controls::makeRowButton(window, "FtSpeedButton2")};
    controls::applySkyBlueLook(*buttons.choose);
    controls::applySkyBlueLook(*buttons.add);
    controls::applyLightRedLook(*buttons.cancel);
    auto* row = new QHBoxLayout;
    // The stretch pushes "new" to the left and choose and cancel to the right.
    row->addWidget(buttons.add);
    row->addStretch(1);
    row->addWidget(buttons.choose);
    row->addWidget(buttons.cancel);
    column.addLayout(row);
    return buttons;
}
