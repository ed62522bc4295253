/*
 * Builds the list of choices from the header's constants; a position added there appears only once
 * the loop names it too.
 */
#include "kit/enum/PopUpTipPosition.h"

namespace kit {

QVariantList PopUpTipPosition::getProvider()
{
    QVariantList items;
    for (const char* position : {ABOVE_LEFT, ABOVE_RIGHT, BELOW_LEFT, BELOW_RIGHT, LEFT_ABOVE,
                                 LEFT_BELOW, RIGHT_ABOVE, RIGHT_BELOW})
        items.append(QVariantMap{{"label", position}, {"data", position}});
    return items;
}

} // namespace kit
