/*
 * Builds the colour lists the owner-drawn controls paint with. colorRamp steps each channel
 * linearly between two colours, and colorStops chains such ramps so several colours share one
 * range of entries, each ramp starting on the entry where the previous one ended.
 */
#include "controls/ColorRamp.h"

#include <stdexcept>

namespace controls {

QList<QColor> colorRamp(const QColor& a, const QColor& b, int n)
{
    const QColor from = a.toRgb();
    if (n < 1)
        return {from};
    const QColor to = b.toRgb();
    QList<QColor> ramp;
    ramp.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        // Integer division in C++ truncates toward zero, as the ramp wants.
        const auto channel = [&](int x, int y) { return x - ((x - y) * i) / n; };
        ramp.append(QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                           channel(from.blue(), to.blue())));
    }
    return ramp;
}

QList<QColor> colorStops(const QList<QColor>& colors, int n)
{
    if (colors.isEmpty())
        throw std::invalid_argument("Specify at least one color!");
    n = std::max(n, 0);
    const int k = int(colors.size()) - 1;
    // Pre-filling with the first colour leaves every entry set even on the early returns.
    QList<QColor> entries(n + 1, colors.first().toRgb());
    if (k == 0)
        return entries;

    // Three colours (k = 2) and n = 5 give segment 2: ramps fill entries 0..2 and 2..4, sharing
    // entry 2, and entries 4..5 ramp from the last colour to itself.
    const int segment = n / k;
    if (segment == 0) {
        // Segment 0 means n < k, so colors[i] exists for each i up to n.
        for (int i = 0; i <= n; ++i)
            entries[i] = colors[i].toRgb();
        return entries;
    }
    const auto put = [&entries](int start, const QList<QColor>& ramp) {
        for (int i = 0; i < ramp.size(); ++i)
            entries[start + i] = ramp[i];
    };
    for (int j = 0; j < k; ++j)
        put(j * segment, colorRamp(colors[j], colors[j + 1], segment));
    const int done = k * segment;
    if (done < n)
        put(done, colorRamp(entries[done], colors.last(), n - done));
    return entries;
}

} // namespace controls
