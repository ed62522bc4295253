#pragma once

#include <QVariant>

#include <optional>

/// Observable lists and plain ones alike, where they come as values of any type.
namespace platform {

class ListModelBase;

/// The observable list that the value points to, or null.
ListModelBase* asListModel(const QVariant& value);

/// None for a value that is no list.
std::optional<QVariantList> listItems(const QVariant& list);
/// The number of items, without copying them. None for a value that is no list.
std::optional<qsizetype> listSize(const QVariant& list);
/// The item at `index`, without copying the others. None where the list has no such item.
std::optional<QVariant> listItem(const QVariant& list, qsizetype index);
/// Replaces the items of an observable list, or of the plain list in the variant.
void setListItems(QVariant& list, const QVariantList& items);

} // namespace platform
