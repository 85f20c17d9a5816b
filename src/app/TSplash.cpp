/*
 * Builds the frameless splash window: a painted background, two brand pictures at the same spot,
 * step labels and a version line. A single-shot precise timer started in the constructor with the
 * minimum time makes isWaiting true until it fires. setVersion and setStep repaint their label at
 * once, so new text appears even while the caller keeps the event loop busy. The window is centred
 * on the primary screen's available area when there is one.
 */
#include "app/TSplash.h"

#include "resources/Pictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace {

// Fix both the window size and the painted background; the version label sits 28 px above the
// bottom edge.
constexpr int kWidth = 300;
constexpr int kHeight = 445;

// Background: a sky gradient with a drawn window profile, so the splash needs no picture files.
QPixmap backgroundPicture()
{
    QPixmap picture(kWidth, kHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(166, 202, 240));
    sky.setColorAt(1, Qt::white);
    p.fillRect(picture.rect(), sky);

    // A two-sash window: frame, mullion, sashes and glass.
    const QRect frame(70, 60, 160, 200);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(QColor(245, 245, 245));
    p.drawRoundedRect(frame, 4, 4);
    p.setBrush(QColor(200, 225, 245));
    // Two glass panes, each 55 px wide (160 − 14 − 91), with a gap between them for the mullion
    // drawn next.
    p.drawRect(frame.adjusted(14, 14, -91, -14));
    p.drawRect(frame.adjusted(91, 14, -14, -14));
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(QRect(frame.center().x() - 5, frame.top() + 10, 10, frame.height() - 20));
    p.setPen(QPen(QColor(255, 255, 255, 180), 3));
    // Translucent white strokes as a reflection on each pane.
    p.drawLine(frame.left() + 24, frame.top() + 60, frame.left() + 50, frame.top() + 30);
    p.drawLine(frame.left() + 101, frame.top() + 60, frame.left() + 127, frame.top() + 30);
    return picture;
}

} // namespace

TSplash::TSplash(int minimumMilliseconds, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Splash"));
    setFixedSize(kWidth, kHeight);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kWidth, kHeight);
    Image1->setPixmap(backgroundPicture());

    // Both brand pictures share one geometry; showBrand decides which is visible.
    img_tarvenix = new QLabel(this);
    img_tarvenix->setObjectName(QStringLiteral("img_tarvenix"));
    img_tarvenix->setPixmap(pictures::brandPicture(QStringLiteral("Tarvenix"), QColor(0, 0, 128)));
    img_tarvenix->setGeometry(30, 290, 240, 44);

    img_velmora = new QLabel(this);
    img_velmora->setObjectName(QStringLiteral("img_velmora"));
    img_velmora->setPixmap(pictures::brandPicture(QStringLiteral("Velmora"), QColor(128, 0, 0)));
    img_velmora->setGeometry(30, 290, 240, 44);

    QFont bold = font();
    bold.setBold(true);

    Label1 = new QLabel(QStringLiteral("Loading:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 360, 90, 20);

    Label2 = new QLabel(QStringLiteral("detection..."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(102, 360, 190, 20);
    Label2->setWordWrap(true);

    lbVersion = new QLabel(this);
    lbVersion->setObjectName(QStringLiteral("lbVersion"));
    lbVersion->setFont(bold);
    lbVersion->setGeometry(12, kHeight - 28, 276, 20);

    for (QLabel* label : {Label1, Label2, lbVersion})
        label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128); background: transparent;"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single-shot, so isWaiting turns false once and stays so.
    Timer1->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the minimum time is a promise.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TSplash::Timer1Timer);
    Timer1->start(minimumMilliseconds);

    // An available area of 1920×1080 at the origin gives centre (959, 539), minus the rect centre
    // (149, 222), so the top-left is (810, 317).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TSplash::setVersion(const std::array<std::uint16_t, 4>& version)
{
    lbVersion->setText(QStringLiteral("Version: %1.%2.%3.%4").arg(version[0]).arg(version[1]).arg(version[2]).arg(version[3]));
    // Painted now rather than scheduled, as the event loop may not run before the next step.
    lbVersion->repaint();
}

void TSplash::showBrand(int brand)
{
    // Any other value leaves both pictures as they are.
    if (brand != 1 && brand != 2)
        return;
    img_velmora->setVisible(brand == 1);
    img_tarvenix->setVisible(brand == 2);
}

void TSplash::setStep(QLabel* label, const QString& text)
{
    label->setText(text);
    // Painted at once for the same reason as the version line.
    label->repaint();
}

bool TSplash::isWaiting() const
{
    return Timer1->isActive();
}

// Runs on timeout; from then on isWaiting returns false.
void TSplash::Timer1Timer()
{
    Timer1->stop();
}
