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
/// Replaces the items of an observable list, or of the plain list in the variant.
void setListItems(QVariant& list, const QVariantList& items);

} // namespace platform
