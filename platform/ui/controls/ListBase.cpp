/*
 * Holds the data provider of a list and restacks the list's rows by `index`.
 */
#include "platform/ui/controls/ListBase.h"

#include <QMap>

namespace platform {

void ListBase::setDataProvider(const QVariant& dataProvider)
{
    m_dataProvider = dataProvider;
    emit dataProviderChanged();
}

void ListBase::orderRows(QQuickItem* container)
{
    // The map iterates by ascending key, so rows made as 2, 0, 1 are stacked 0, 1, 2.
    QMap<int, QQuickItem*> rows;
    for (QQuickItem* child : container->childItems()) {
        if (const QVariant index = child->property("index"); index.isValid())
            rows.insert(index.toInt(), child);
    }

    const QQuickItem* previous = nullptr;
    for (QQuickItem* row : std::as_const(rows)) {
        if (previous)
            row->stackAfter(previous);
        previous = row;
    }
}

} // namespace platform
