#pragma once

#include <QSortFilterProxyModel>

#include <functional>

namespace platform {

/// Shows a ListModel in an order of its own, and keeps that order as the list changes. The list
/// itself stays as it is.
class SortedList : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using Order = std::function<bool(const QVariant& first, const QVariant& second)>;

    explicit SortedList(QAbstractItemModel* source = nullptr, QObject* parent = nullptr);

    /// `order` tells whether its first item comes before its second. Equals keep the list's order.
    void setSort(Order order);

    Q_INVOKABLE QVariant get(int row) const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    Order m_order;
};

} // namespace platform
