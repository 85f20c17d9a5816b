#pragma once
// When the cursor of a master list moves, its sub-lists are read again for the
// new row. Moved by a key the user holds down, the cursor moves faster than a
// distant server answers: reading for every row it passes would queue the
// reads behind the key presses. Moves made during such a burst (a key's
// auto-repeat) only mark the master; its sub-lists are read once the queued
// key events are handled, for the row where the cursor then rests. Every other
// move reads them at once, as before.

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class DetailReloads : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Runs the reload of the master's sub-lists now, or within a burst once
    // the burst's events are handled (the last request of a master wins).
    void request(QObject* master, std::function<void()> reload);

    // While one lives with `active` true, cursor moves belong to a burst.
    class Burst {
    public:
        explicit Burst(bool active);
        ~Burst();
        Burst(const Burst&) = delete;
        Burst& operator=(const Burst&) = delete;

    private:
        bool m_active;
    };

private:
    void runPending();

    struct Pending {
        QPointer<QObject> master;
        std::function<void()> reload;
    };
    std::vector<Pending> m_pending;
    bool m_scheduled = false;
};
