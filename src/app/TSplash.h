#pragma once
// The window shown while the program starts: brand picture, progress texts
// and version. It stays at least a minimum time after it was created.

#include <QElapsedTimer>
#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QTimer;

class TSplash : public QWidget {
    Q_OBJECT
public:
    explicit TSplash(int minimumMilliseconds = 3000, QWidget* parent = nullptr);

    // "Version: a.b.c.d".
    void setVersion(const std::array<std::uint16_t, 4>& version);
    // Shows one brand's picture and hides the other's (1 Velmora, 2 Tarvenix).
    void showBrand(int brand);
    // Sets a progress text and paints it at once.
    void setStep(QLabel* label, const QString& text);

    // True while the minimum time has not passed.
    bool isWaiting() const;

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* img_tarvenix;
    QLabel* img_velmora;
    QLabel* lbVersion;
    QTimer* Timer1;

private:
    void Timer1Timer();
};
