#include "app/FramePlacement.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QVariant>
#include <QWidget>

namespace app {

namespace {

QMargins bordersOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The smallest frame the window may have, kept on the window for when its borders are known.
constexpr const char* kMinimumFrame = "minimumFrame";

void fit(QWidget& window, const QRect& frame, const QMargins& borders)
{
    const QVariant minimum = window.property(kMinimumFrame);
    if (minimum.isValid())
        window.setMinimumSize(minimum.toSize().shrunkBy(borders));
    window.move(frame.topLeft());
    window.resize(frame.size().shrunkBy(borders));
}

// The frame still to be fitted, kept on the window until its borders are known.
constexpr const char* kWantedFrame = "wantedFrame";

// Waits for the borders of the window in its normal state, fits the client
// inside the wanted frame once, and goes. It is no child of the window (a
// main window takes its children for its own parts), so it goes with it.
class FitWhenDecorated : public QObject {
public:
    explicit FitWhenDecorated(QWidget& window) : m_window(window)
    {
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, this, [this] { delete this; });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched != &m_window
            || (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize
                && type != QEvent::WindowStateChange))
            return false;
        const QVariant wanted = m_window.property(kWantedFrame);
        const QMargins borders = bordersOf(m_window);
        if (wanted.isValid() && (borders.isNull() || !m_window.isVisible()
                                 || (m_window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))))
            return false; // not decorated yet, or not in its normal state
        // Fitted now, or placed since with its borders known: done either way.
        m_window.setProperty(kWantedFrame, QVariant());
        m_window.removeEventFilter(this);
        if (wanted.isValid())
            fit(m_window, wanted.toRect(), borders);
        deleteLater();
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

void setMinimumFrameSize(QWidget& window, const QSize& size)
{
    window.setProperty(kMinimumFrame, size);
    window.setMinimumSize(size.shrunkBy(bordersOf(window)));
}

QRect framePlacement(const QWidget& window)
{
    return window.frameGeometry();
}

void placeByFrame(QWidget& window, const QRect& frame)
{
    const QMargins borders = bordersOf(window);
    fit(window, frame, borders);
    const bool waiting = window.property(kWantedFrame).isValid();
    if (!borders.isNull()) {
        window.setProperty(kWantedFrame, QVariant());
        return;
    }
    window.setProperty(kWantedFrame, frame);
    if (!waiting)
        new FitWhenDecorated(window);
}

} // namespace app
