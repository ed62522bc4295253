#include "platform/core/SortedList.h"

#include "platform/core/ListModel.h"

namespace platform {

SortedList::SortedList(QAbstractItemModel* source, QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(ListModelBase::ITEM_ROLE);
    setSourceModel(source);
}

void SortedList::setSort(Order order)
{
    m_order = std::move(order);
    invalidate();
    sort(0);
}

QVariant SortedList::get(int row) const
{
    return index(row, 0).data(ListModelBase::ITEM_ROLE);
}

bool SortedList::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return m_order && m_order(left.data(sortRole()), right.data(sortRole()));
}

} // namespace platform
