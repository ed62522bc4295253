/*
 * Stores the two scroll offsets and announces each change with the new and the former value.
 */
#include "kit/vo/ScrollPositionVO.h"

#include <utility>

namespace kit {

void ScrollPositionVO::setVerticalScrollPosition(double position)
{
    // std::exchange stores the new offset before the signal goes out, so a slot that reads the
    // property already gets the new one. With 0 stored, writing 120 emits (120, 0), and writing
    // 120 again emits nothing.
    if (position != m_vertical)
        emit verticalScrollPositionChanged(position, std::exchange(m_vertical, position));
}

void ScrollPositionVO::setHorizontalScrollPosition(double position)
{
    // The same order as for the vertical offset. The two axes are independent, so moving both
    // takes two calls and gives two signals.
    if (position != m_horizontal)
        emit horizontalScrollPositionChanged(position, std::exchange(m_horizontal, position));
}

} // namespace kit
