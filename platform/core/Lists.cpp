#include "platform/core/Lists.h"

#include "platform/core/ListModel.h"
#include "platform/text/Conversions.h"

#include <QSequentialIterable>

namespace platform {

ListModelBase* asListModel(const QVariant& value)
{
    return qobject_cast<ListModelBase*>(objectIn(value));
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
