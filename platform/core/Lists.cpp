#include "platform/core/Lists.h"

#include "platform/core/ListModel.h"

#include <QSequentialIterable>

namespace platform {

ListModelBase* asListModel(const QVariant& value)
{
    return qobject_cast<ListModelBase*>(value.value<QObject*>());
}

std::optional<QVariantList> listItems(const QVariant& list)
{
    if (const ListModelBase* model = asListModel(list))
        return model->values();

    // Qt can walk a text too.
    const bool isText =
        list.typeId() == QMetaType::QString || list.typeId() == QMetaType::QByteArray;
    if (isText || !list.canConvert<QSequentialIterable>())
        return std::nullopt;
    return list.value<QVariantList>();
}

void setListItems(QVariant& list, const QVariantList& items)
{
    if (ListModelBase* model = asListModel(list)) {
        model->setValues(items);
        return;
    }

    list = QVariant(list.metaType());
    auto sequence = list.view<QSequentialIterable>();
    for (const QVariant& item : items)
        sequence.addValue(item);
}

} // namespace platform
