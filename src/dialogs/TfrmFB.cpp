/*
 * Builds the window shown when the catalog database cannot be reached. It holds the caller's
 * message in Label1, an optional selectable reason, a "Visit site" line whose second label links
 * to the help page, a separator and OK. The link is a plain QLabel driven by this dialog's event
 * filter: a press opens the page, and entering or leaving swaps its colour. Only the OK caption
 * comes from the dictionary; the title and message stay as the caller set them.
 */
#include "dialogs/TfrmFB.h"

#include "app/Links.h"
#include "app/Modal.h"
#include "controls/ButtonLooks.h"
#include "controls/ftSpeedBtn.h"
#include "i18n/Terms.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QUrl>

namespace {
const QColor kLinkColour(0, 0, 128);
const QColor kLinkHoverColour(0, 0, 255);
} // namespace

TfrmFB::TfrmFB(QWidget* parent)
    : SmallDialog(parent, Qt::WindowCloseButtonHint),
      Label1(makeMessageLabel()),
      lbReason(new QLabel(this)),
      Label2(new QLabel(QStringLiteral("Visit site "), this)),
      Label11(new QLabel(this)),
      FtSpeedButton1(new TFtSpeedButton(this))
{
    setObjectName(QStringLiteral("frmFB"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label11->setObjectName(QStringLiteral("Label11"));
    FtSpeedButton1->setObjectName(QStringLiteral("FtSpeedButton1"));
    controls::applySkyBlueLook(*FtSpeedButton1);

    // The link shows the page's address without its scheme.
    const QUrl page(helpPageAddress());
    Label11->setText(page.host() + page.path());
    Label11->setCursor(Qt::PointingHandCursor);
    QFont linkFont = Label11->font();
    linkFont.setUnderline(true);
    Label11->setFont(linkFont);
    setLinkColour(kLinkColour);
    // The filter lets this dialog handle the link's presses and hover. Unlike LinkLabel, this
    // label gets no keyboard focus policy, so only the mouse opens it.
    Label11->installEventFilter(this);

    auto* siteRow = new QHBoxLayout;
    siteRow->setSpacing(0);
    siteRow->addStretch();
    siteRow->addWidget(Label2);
    siteRow->addWidget(Label11);
    siteRow->addStretch();

    lbReason->setObjectName(QStringLiteral("lbReason"));
    lbReason->setWordWrap(true);
    // Plain text keeps a reason that contains markup characters from being read as rich text.
    lbReason->setTextFormat(Qt::PlainText);
    lbReason->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The width is capped at 560 pixels, so a long reason wraps instead of widening the window.
    lbReason->setMaximumWidth(560);
    lbReason->hide();

    column()->addWidget(Label1, 0, Qt::AlignHCenter);
    column()->addWidget(lbReason);
    column()->addLayout(siteRow);
    column()->addWidget(makeSeparator());
    column()->addLayout(makeButtonRow({FtSpeedButton1}));

    connect(FtSpeedButton1, &TFtSpeedButton::clicked, this, &TfrmFB::FtSpeedButton1Click);
}

void TfrmFB::setReason(const QString& reason)
{
    lbReason->setText(reason);
    // An empty reason hides the label, so the column leaves no gap for it.
    lbReason->setVisible(!reason.isEmpty());
}

QString TfrmFB::helpPageAddress() { return QString::fromLatin1(links::kSite) + QStringLiteral("/help/first.htm"); }

// The title and Label1 are the caller's.
void TfrmFB::applyTexts() { FtSpeedButton1->setCaption(i18n::term(51)); }

bool TfrmFB::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label11) {
        switch (event->type()) {
        // Returning true keeps the press from reaching the label. Enter and leave events are
        // recoloured and then still go on to the base filter.
        case QEvent::MouseButtonPress:
            Label11MouseDown();
            return true;
        case QEvent::Enter:
            Label11MouseEnter();
            break;
        case QEvent::Leave:
            Label11MouseLeave();
            break;
        default:
            break;
        }
    }
    return SmallDialog::eventFilter(watched, event);
}

void TfrmFB::FtSpeedButton1Click() { done(modal::kConfirm); }

// Whether a browser opened is not the program's concern: no message either way.
void TfrmFB::Label11MouseDown() { QDesktopServices::openUrl(QUrl(helpPageAddress())); }

void TfrmFB::Label11MouseEnter() { setLinkColour(kLinkHoverColour); }

void TfrmFB::Label11MouseLeave() { setLinkColour(kLinkColour); }

void TfrmFB::setLinkColour(const QColor& colour)
{
    QPalette palette = Label11->palette();
    palette.setColor(QPalette::WindowText, colour);
    Label11->setPalette(palette);
}

#include "moc_TfrmFB.cpp"
