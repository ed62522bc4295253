#include "platform/core/Lists.h"

#include "platform/core/ListModel.h"

#include <QSequentialIterable>

namespace platform {

ListModelBase* asListModel(const QVariant& value)
{
    return qobject_cast<ListModelBase*>(value.value<QObject*>());
}

namespace {

bool isPlainList(const QVariant& value)
{
    // Qt can walk a text too.
    const bool isText =
        value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray;
    return !isText && value.canConvert<QSequentialIterable>();
}

} // namespace

std::optional<QVariantList> listItems(const QVariant& list)
{
    if (const ListModelBase* model = asListModel(list))
        return model->values();
    return isPlainList(list) ? std::optional(list.value<QVariantList>()) : std::nullopt;
}

std::optional<qsizetype> listSize(const QVariant& list)
{
    if (const ListModelBase* model = asListModel(list))
        return model->count();
    return isPlainList(list) ? std::optional(list.value<QSequentialIterable>().size())
                             : std::nullopt;
}

std::optional<QVariant> listItem(const QVariant& list, qsizetype index)
{
    const std::optional<qsizetype> size = listSize(list);
    if (!size || index < 0 || index >= *size)
        return std::nullopt;
    if (const ListModelBase* model = asListModel(list))
        return model->get(int(index));
    return list.value<QSequentialIterable>().at(index);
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
