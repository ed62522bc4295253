#pragma once

#include <QAbstractListModel>
#include <QList>

namespace platform {

/// What an observable list offers whatever its items are. Each row has the one role `modelData`.
class ListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr int ITEM_ROLE = Qt::UserRole;

    explicit ListModelBase(QObject* parent = nullptr);

    int count() const { return rowCount(); }
    Q_INVOKABLE QVariant get(int row) const { return data(index(row), ITEM_ROLE); }
    QHash<int, QByteArray> roleNames() const override { return {{ITEM_ROLE, "modelData"}}; }

    /// For code that does not know the items' type. The values given must be of that type.
    virtual QMetaType itemType() const = 0;
    virtual void setValues(const QVariantList& values) = 0;
    QVariantList values() const;

signals:
    void countChanged();
};

/// An observable list of values or of pointers to records. It does not own what it points to.
template <typename T>
class ListModel : public ListModelBase {
public:
    explicit ListModel(QList<T> items = {}, QObject* parent = nullptr)
        : ListModelBase(parent)
        , m_items(std::move(items))
    {
    }

    const QList<T>& items() const { return m_items; }

    void setItems(QList<T> items)
    {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
    }

    void append(T item)
    {
        beginInsertRows({}, count(), count());
        m_items.append(std::move(item));
        endInsertRows();
    }

    void removeAt(int row)
    {
        beginRemoveRows({}, row, row);
        m_items.removeAt(row);
        endRemoveRows();
    }

    QMetaType itemType() const override { return QMetaType::fromType<T>(); }

    void setValues(const QVariantList& values) override
    {
        QList<T> items;
        for (const QVariant& value : values)
            items.append(value.value<T>());
        setItems(std::move(items));
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_items.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || role != ITEM_ROLE)
            return {};
        return QVariant::fromValue(m_items.at(index.row()));
    }

private:
    QList<T> m_items;
};

} // namespace platform
