#pragma once
// The cross-section of a PVC profile with its sizes dimensioned, shown above
// (or beside) a profile list so the user sees which size is a, b and c.
// Drawn, not loaded: it stays sharp at any scale and on any background.

#include <QWidget>

class ProfilePicture : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Frame,   // sizes a (whole height) and b (the rebate the sash or glass sits in)
        Sash,    // sizes a (whole height) and b (the overlap over the frame)
        Mullion, // sizes a (whole width), b and c (the rebates on either side)
    };

    ProfilePicture(Kind kind, const QSize& size, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
};
