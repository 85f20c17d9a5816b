#pragma once
// Colour ramps shared by the owner-drawn controls.

#include <QColor>
#include <QList>

namespace controls {

// Entries 0..n running from a to b: each channel of entry i is
// a - ((a - b) * i) / n with the division truncated toward zero, so entry 0
// is a and entry n is b. A ramp without steps (n below 1) is the single
// entry a.
QList<QColor> colorRamp(const QColor& a, const QColor& b, int n);

// Spreads a list of colours over entries 0..n (n below 0 counts as 0): one
// colour fills every entry; k + 1 colours cut the range into k segments of
// n / k steps, each ramping from its colour to the next, and the entries left
// over after the last full segment ramp on to the last colour. When n is
// smaller than k, entry i simply takes colour i.
// Throws std::invalid_argument("Specify at least one color!") for an empty
// list: that is a programming error of the caller, not a user's.
QList<QColor> colorStops(const QList<QColor>& colors, int n);

} // namespace controls
