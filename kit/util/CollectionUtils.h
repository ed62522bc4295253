#pragma once

#include "platform/core/SortedList.h"

#include <QList>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace kit {

/// Operations on lists whose items' fields are read by name. Items that are none are passed over.
class CollectionUtils {
public:
    /// Orders the list by one field from now on: as numbers (dates by their time), or as texts.
    static platform::SortedList& sortArrayCollection(platform::SortedList& list,
                                                     const QString& field, bool numeric,
                                                     bool descending = false);

    /// The first item that loosely equals the value, or whose field does.
    template <typename T>
    static std::optional<T> getItemFromCollection(const QVariant& value, const QList<T>& list,
                                                  const QString& field = {})
    {
        const auto found = std::ranges::find_if(
            list, [&](const T& item) { return matches(QVariant::fromValue(item), field, value); });
        return found == list.end() ? std::nullopt : std::optional<T>(*found);
    }

    /// The sum of the items' fields. An item without the field counts as the number that it spells.
    static double getTotalFromArrayCollection(const QVariantList& list, const QString& field = {});
    /// Never below 0.
    static double getMaximumFromArrayCollection(const QVariantList& list, const QString& field);

    /// The items from one index to another, both included. No list gives none.
    static std::optional<QVariantList>
    retrieveSubCollection(const std::optional<QVariantList>& list, int from, int to);

private:
    static bool matches(const QVariant& item, const QString& field, const QVariant& value);
};

} // namespace kit
