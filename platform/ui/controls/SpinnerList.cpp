/*
 * Keeps the selected index on an existing row, or at -1, while rows are replaced and keys or
 * callers move it.
 */
#include "platform/ui/controls/SpinnerList.h"

#include "platform/core/Tracked.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int ROWS_PER_PAGE = 5;
}

void SpinnerList::setSelectedIndex(int index)
{
    if (index >= -1 && index < m_items.size())
        updateAndNotify(this, m_selectedIndex, index, &SpinnerList::selectedIndexChanged);
}

void SpinnerList::keyPressEvent(QKeyEvent* event)
{
    const int count = int(m_items.size());
    const QHash<int, int> steps{
        {Qt::Key_Up, -1},
        {Qt::Key_Down, 1},
        {Qt::Key_PageUp, -ROWS_PER_PAGE},
        {Qt::Key_PageDown, ROWS_PER_PAGE},
        {Qt::Key_Home, -count},
        {Qt::Key_End, count},
    };
    const int step = steps.value(event->key());
    event->setAccepted(step != 0 && count > 0);
    // Home and End overshoot and are clamped: with 8 rows and index 2, End gives 2 + 8 = 10, cut
    // to 7. From -1, Down gives 0.
    if (event->isAccepted())
        setSelectedIndex(std::clamp(m_selectedIndex + step, 0, count - 1));
}

void SpinnerList::setRows(const QVariantList& items, const QStringList& labels)
{
    // The rows are stored first, so that a listener to selectedIndexChanged() gets the new record
    // from selectedItem().
    m_items = items;
    updateAndNotify(this, m_selectedIndex, items.isEmpty() ? -1 : 0,
                    &SpinnerList::selectedIndexChanged);
    updateAndNotify(this, m_labels, labels, &SpinnerList::labelsChanged);
}

} // namespace platform
