/*
 * Builds and runs the About window on a white background: a gradient strip on the left beside a
 * column of brand pictures, title, credit lines, a link, six small grey notice lines and the OK
 * button. Each non-spontaneous show picks which brand picture is visible, fills every text from
 * the dictionary, focuses the window and centres it. A language switch while it is visible refills
 * the texts. Enter, Return and Escape all end it with the confirm result, and the link opens the
 * address held in dictionary term 229.
 */
#include "dialogs/TfrmAbout.h"

#include "app/Help.h"
#include "app/Modal.h"
#include "app/ProgramState.h"
#include "controls/ButtonLooks.h"
#include "controls/Placement.h"
#include "dialogs/LinkLabel.h"
#include "i18n/Localization.h"
#include "i18n/Terms.h"
#include "resources/Pictures.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QShowEvent>

namespace {

// Creates an empty child label that carries the given object name.
QLabel* namedLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A narrow sky-blue strip down the left edge.
QPixmap backgroundStrip()
{
    // The strip is painted at 18 by 300 pixels, but Image1 scales its contents, so the laid-out
    // label size decides how it finally appears.
    QPixmap strip(18, 300);
    QPainter p(&strip);
    QLinearGradient sky(0, 0, 0, strip.height());
    sky.setColorAt(0, controls::kSkyBlue);
    sky.setColorAt(1, Qt::white);
    p.fillRect(strip.rect(), sky);
    return strip;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Image1 = namedLabel(this, "Image1");
    Image1->setPixmap(backgroundStrip());
    Image1->setScaledContents(true);
    img_tarvenix = namedLabel(this, "img_tarvenix");
    img_tarvenix->setPixmap(pictures::brandPicture(QStringLiteral("Tarvenix"), controls::kNavy));
    img_velmora = namedLabel(this, "img_velmora");
    img_velmora->setPixmap(pictures::brandPicture(QStringLiteral("Velmora"), controls::kMaroon));
    Label1 = namedLabel(this, "Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    // The title font is the default made bold and 1.2 times larger; for example, 10 pt becomes 12
    // pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    Label1->setFont(bold);
    Label2 = namedLabel(this, "Label2");
    Label3 = namedLabel(this, "Label3");
    // The link text is navy and turns pure blue under the mouse; LinkLabel underlines it and makes
    // it reachable by Tab.
    Label11 = new LinkLabel(controls::kNavy, QColor(0, 0, 255), this);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label5 = namedLabel(this, "Label5");
    Label6 = namedLabel(this, "Label6");
    Label7 = namedLabel(this, "Label7");
    Label8 = namedLabel(this, "Label8");
    Label9 = namedLabel(this, "Label9");
    Label10 = namedLabel(this, "Label10");
    // The six notice lines share one font at nine tenths of the default size (10 pt gives 9 pt)
    // and a mid-grey text colour.
    QFont small = Label5->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    for (QLabel* line : {Label5, Label6, Label7, Label8, Label9, Label10}) {
        line->setFont(small);
        QPalette grey = line->palette();
        grey.setColor(QPalette::WindowText, QColor(96, 96, 96));
        line->setPalette(grey);
    }
    FtSpeedButton1 = new TFtSpeedButton(this);
    FtSpeedButton1->setObjectName(QStringLiteral("FtSpeedButton1"));
    controls::applySkyBlueLook(*FtSpeedButton1);
    FtSpeedButton1->setMinimumWidth(90);
    // The fixed 25-pixel height and 90-pixel minimum width keep the button the same shape whatever
    // caption the language gives it.
    FtSpeedButton1->setFixedHeight(25);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    text->addWidget(img_tarvenix);
    text->addWidget(img_velmora);
    text->addSpacing(6);
    text->addWidget(Label1);
    text->addWidget(Label2);
    text->addWidget(Label3);
    text->addWidget(Label11, 0, Qt::AlignLeft);
    text->addSpacing(10);
    for (QLabel* line : {Label5, Label6, Label7, Label8, Label9, Label10})
        text->addWidget(line);
    text->addSpacing(10);
    text->addWidget(FtSpeedButton1, 0, Qt::AlignRight);

    auto* row = new QHBoxLayout(this);
    // SetFixedSize makes the window take exactly the layout's size, so it grows or shrinks with
    // the texts and the user cannot resize it.
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setContentsMargins(0, 0, 16, 12);
    row->setSpacing(16);
    row->addWidget(Image1);
    row->addLayout(text);

    connect(FtSpeedButton1, &TFtSpeedButton::clicked, this, &TfrmAbout::FtSpeedButton1Click);
    connect(Label11, &LinkLabel::activated, this, &TfrmAbout::Label11MouseDown);
    // Texts are refilled only while the window is visible; a hidden window gets them on its next
    // show through FormShow.
    connect(&i18n::languageSwitch(), &i18n::LanguageSwitch::languageChanged, this, [this] {
        if (isVisible())
            applyTexts();
    });
}

void TfrmAbout::showEvent(QShowEvent* event)
{
    // Spontaneous shows come from the window system, such as restoring a minimised window, and do
    // not redo the setup.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmAbout::FormShow()
{
    // prog::kBrand chooses the pictures. Any value other than 1, 2 or 3 leaves their visibility as
    // it already is.
    switch (prog::kBrand) {
    case 1:
    case 2:
        // Both brands show the Tarvenix picture.
        img_tarvenix->setVisible(true);
        img_velmora->setVisible(false);
        break;
    case 3:
        img_tarvenix->setVisible(false);
        img_velmora->setVisible(false);
        break;
    default:
        break;
    }
    applyTexts();
    // Enter closes; Tab reaches the link.
    setFocus();
    // Centring comes after applyTexts, so it works on the window with its current texts.
    centreOnScreen(*this);
}

void TfrmAbout::applyTexts()
{
    setWindowTitle(i18n::term(32));
    // The title line joins a fixed product name to term 61.
    Label1->setText(QStringLiteral("Tarvenix Brindle : ") + i18n::term(61));
    Label2->setText(i18n::term(230));
    Label3->setText(i18n::term(280));
    Label11->setText(i18n::term(229));
    const int notice[] = {274, 275, 276, 277, 278, 279};
    QLabel* lines[] = {Label5, Label6, Label7, Label8, Label9, Label10};
    // The two arrays pair up by index: term 274 goes to Label5, and so on up to term 279 for
    // Label10.
    for (int i = 0; i < 6; ++i)
        lines[i]->setText(i18n::term(notice[i]));
    FtSpeedButton1->setCaption(i18n::term(51));
}

void TfrmAbout::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Escape is caught here as well, so it gives the confirm result instead of QDialog's own
    // rejection.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        FtSpeedButton1Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmAbout::FtSpeedButton1Click() { done(modal::kConfirm); }

// The link's displayed text is also the address it opens, so changing term 229 changes both.
void TfrmAbout::Label11MouseDown() { app::openAddress(QUrl(i18n::term(229))); }
