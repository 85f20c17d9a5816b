#pragma once
// The opening type of a fitting's range (DIAPAZON_OTKR.TIP_OTKR) and the five
// direction boxes it is chosen with. The boxes follow rules as they are
// ticked (left and right never together, up stands alone, universal only
// with left or right), and a type always reopens as the same boxes.

#include <QString>

namespace opening {

// The ticked boxes.
struct Directions {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool universal = false;

    bool operator==(const Directions&) const = default;
};

enum class Box { Up, Down, Left, Right, Universal };

// Types 1 to 8; 0 when no direction is ticked (it cannot be saved).
int typeOf(const Directions& directions);
// The boxes a stored type is shown with (none for an unknown type).
Directions directionsOf(int type);
// The boxes after one of them was ticked or unticked (the box already holds its new state).
Directions afterClick(Directions directions, Box clicked);
// The type's name in the current language; empty for 0 and unknown values.
QString typeName(int type);

// Largest type value.
inline constexpr int kLastType = 8;

} // namespace opening
