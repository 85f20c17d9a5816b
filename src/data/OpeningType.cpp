/*
 * Maps between the stored opening type number and the five direction boxes, and applies the box
 * rules after each click. directionsOf gives, for each type 1 to 8, boxes that typeOf turns back
 * into the same type. afterClick cleans up the boxes before typeOf reads them. typeName looks up a
 * translated term for each type.
 */
#include "data/OpeningType.h"

#include "i18n/Terms.h"

namespace opening {

int typeOf(const Directions& d)
{
    // Later rules override earlier ones.
    int type = 0;
    // E.g. left, down and universal: left gives 3, then left with down gives 6, and the down-only
    // rule does not apply.
    if (d.up)
        type = 7;
    if (d.left)
        type = d.universal ? 3 : 1;
    if (d.right)
        type = d.universal ? 3 : 2;
    if (d.left && d.down)
        type = d.universal ? 6 : 4;
    if (d.right && d.down)
        type = d.universal ? 6 : 5;
    if (d.down && !d.left && !d.right)
        type = 8;
    return type;
}

Directions directionsOf(int type)
{
    Directions d;
    switch (type) {
    case 1: d.left = true; break;
    case 2: d.right = true; break;
    case 3: d.left = d.universal = true; break;
    case 4: d.left = d.down = true; break;
    case 5: d.right = d.down = true; break;
    case 6: d.left = d.down = d.universal = true; break;
    case 7: d.up = true; break;
    case 8: d.down = true; break;
    default: break;
    }
    return d;
}

Directions afterClick(Directions d, Box clicked)
{
    switch (clicked) {
    case Box::Up:
        if (d.up)
            d.down = d.left = d.right = false;
        break;
    case Box::Right:
        if (d.right)
            d.up = d.left = false;
        break;
    case Box::Left:
        if (d.left)
            d.right = d.up = false;
        break;
    case Box::Down:
        // Down clears up; if both sides were ticked, left stays and right is cleared.
        if (d.down)
            d.up = false;
        if (d.left)
            d.right = false;
        else if (d.right)
            d.left = false;
        break;
    case Box::Universal:
        // Ticking universal changes no other box, but the rule below may still untick it.
        break;
    }
    // Universal says "either side": it only goes with a side.
    if (d.up || (d.down && !d.left && !d.right) || (!d.up && !d.down && !d.left && !d.right))
        d.universal = false;
    return d;
}

QString typeName(int type)
{
    // Outside 1 to kLastType the name is empty, so 0 and unknown stored values show nothing.
    return type >= 1 && type <= kLastType ? i18n::term(79 + type) : QString();
}

} // namespace opening
