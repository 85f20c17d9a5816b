/*
 * Builds the welcome window, which stays on top, on a white background: three pictures over three
 * links in a grid, plus the box that decides whether the window appears at start. Links emit
 * activated(), and the pictures are watched by this dialog's event filter; both open an address
 * made of dictionary term 229 followed by a path. Each non-spontaneous show refills the texts,
 * sets the box from prog::state(), centres the window on the main window when there is one, and
 * focuses the first link. done() writes the box back to the welcome flag however the window
 * closes.
 */
#include "dialogs/TfrmStart.h"

#include "app/Help.h"
#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "dialogs/LinkLabel.h"
#include "i18n/Localization.h"
#include "i18n/Terms.h"
#include "resources/Pictures.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>

namespace {

// The label gets the pointing cursor, but it reacts to clicks only through the dialog's event
// filter.
QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(pixmap);
    label->setCursor(Qt::PointingHandCursor);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

LinkLabel* link(QWidget* parent, const char* name)
{
    // Link text is black and turns grey under the mouse.
    auto* label = new LinkLabel(Qt::black, QColor(128, 128, 128), parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TfrmStart::TfrmStart(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmStart"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Image3 = picture(this, "Image3", pictures::quickStartIcon());
    Image2 = picture(this, "Image2", pictures::documentsIcon());
    Image1 = picture(this, "Image1", pictures::siteIcon());
    lbQuickStart = link(this, "lbQuickStart");
    lbDocs = link(this, "lbDocs");
    lbSite = link(this, "lbSite");
    cbAlwaysDialog = new QCheckBox(this);
    cbAlwaysDialog->setObjectName(QStringLiteral("cbAlwaysDialog"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(36);
    grid->setVerticalSpacing(6);
    grid->addWidget(Image3, 0, 0);
    grid->addWidget(Image2, 0, 1);
    grid->addWidget(Image1, 0, 2);
    grid->addWidget(lbQuickStart, 1, 0, Qt::AlignHCenter);
    grid->addWidget(lbDocs, 1, 1, Qt::AlignHCenter);
    grid->addWidget(lbSite, 1, 2, Qt::AlignHCenter);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(24, 20, 24, 12);
    column->setSpacing(18);
    column->addLayout(grid);
    column->addWidget(cbAlwaysDialog);

    connect(lbQuickStart, &LinkLabel::activated, this, [this] { open(QStringLiteral("/quickstart.htm")); });
    connect(lbDocs, &LinkLabel::activated, this, [this] { open(QStringLiteral("/docs")); });
    // An empty path opens the address in term 229 itself.
    connect(lbSite, &LinkLabel::activated, this, [this] { open(QString()); });
    for (QLabel* image : {Image3, Image2, Image1})
        image->installEventFilter(this);
    connect(&i18n::languageSwitch(), &i18n::LanguageSwitch::languageChanged, this, [this] {
        if (isVisible())
            applyTexts();
    });
}

QString TfrmStart::address(const QString& path) { return i18n::term(229) + path; }

void TfrmStart::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmStart::FormShow()
{
    applyTexts();
    cbAlwaysDialog->setChecked(prog::state().welcome == 1);
    // Centred on the main window when there is one.
    if (QWidget* main = app::windows().frmMain) {
        // adjustSize runs first, so rect() has the laid-out size before the centre offset is
        // worked out. Without a main window, the window keeps whatever position it is given.
        adjustSize();
        move(main->geometry().center() - rect().center());
    }
    lbQuickStart->setFocus();
}

void TfrmStart::applyTexts()
{
    setWindowTitle(i18n::term(281));
    lbQuickStart->setText(i18n::term(283));
    lbDocs->setText(i18n::term(284));
    lbSite->setText(i18n::term(285));
    cbAlwaysDialog->setText(i18n::term(282));
}

void TfrmStart::done(int result)
{
    // This runs for every close, including Escape and the close box through reject(), so the box
    // always reaches the welcome flag that the Options window also edits.
    prog::state().welcome = cbAlwaysDialog->isChecked() ? 1 : 0;
    QDialog::done(result);
}

bool TfrmStart::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse presses on the three pictures are consumed; every other event, and every other
    // watched object, goes on to QDialog's handling.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Image3) {
            open(QStringLiteral("/help/first.htm"));
            return true;
        }
        if (watched == Image2) {
            open(QStringLiteral("/help"));
            return true;
        }
        if (watched == Image1) {
            open(QString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmStart::open(const QString& path) { app::openAddress(QUrl(address(path))); }
