#include "platform/core/ListModel.h"

namespace platform {

ListModelBase::ListModelBase(QObject* parent)
    : QAbstractListModel(parent)
{
    connect(this, &ListModelBase::rowsInserted, this, &ListModelBase::countChanged);
    connect(this, &ListModelBase::rowsRemoved, this, &ListModelBase::countChanged);
    connect(this, &ListModelBase::modelReset, this, &ListModelBase::countChanged);
}

QVariantList ListModelBase::values() const
{
    QVariantList values;
    for (int row = 0; row < count(); ++row)
        values.append(get(row));
    return values;
}

} // namespace platform
