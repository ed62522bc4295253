/*
 * Sorts, searches, sums and slices lists of loosely typed items, reading fields by name through
 * ObjectUtils and converting values with the platform's functions. Sorting installs an order on
 * the list it is given, while the other operations only read. The header's search template relies
 * on matches() for its test.
 */
#include "kit/util/CollectionUtils.h"

#include "kit/util/ObjectUtils.h"
#include "platform/text/Conversions.h"

#include <cmath>

namespace kit {

namespace {

/// What is no number sorts lowest, so that the order stays a total one.
double sortNumber(const QVariant& value)
{
    const double number = platform::toNumber(value);
    // NaN is neither below nor above a number, so it would seem equal to 1 and to 2 at once, and a
    // sort cannot work with that.
    return std::isnan(number) ? -qInf() : number;
}

} // namespace

platform::SortedList& CollectionUtils::sortArrayCollection(platform::SortedList& list,
                                                           const QString& field, bool numeric,
                                                           bool descending)
{
    list.setSort([=](const QVariant& first, const QVariant& second) {
        // Descending order swaps the operands. Negating the result instead would make two equal
        // items each less than the other.
        const QVariant lower = ObjectUtils::getObjectReference(descending ? second : first, field);
        const QVariant upper = ObjectUtils::getObjectReference(descending ? first : second, field);
        return numeric ? sortNumber(lower) < sortNumber(upper)
                       : platform::toText(lower) < platform::toText(upper);
    });
    return list;
}

double CollectionUtils::getTotalFromArrayCollection(const QVariantList& list, const QString& field)
{
    double total = 0;
    for (const QVariant& item : list) {
        if (!field.isEmpty() && ObjectUtils::hasProperty(item, field)) {
            const QVariant value = ObjectUtils::getObjectReference(item, field);
            // A field that is present but none adds 0. A value that converts to NaN makes the
            // whole total NaN.
            total += platform::isNone(value) ? 0 : platform::toNumber(value);
        } else if (!platform::isNone(item)) {
            total += platform::toNumber(platform::toText(item));
        }
    }
    return total;
}

double CollectionUtils::getMaximumFromArrayCollection(const QVariantList& list,
                                                      const QString& field)
{
    // The start value is also the answer for an empty list. fmax() ignores a NaN operand, so an
    // item without a usable number does not spoil the result.
    double maximum = 0;
    for (const QVariant& item : list)
        maximum =
            std::fmax(maximum, platform::toNumber(ObjectUtils::getObjectReference(item, field)));
    return maximum;
}

std::optional<QVariantList>
CollectionUtils::retrieveSubCollection(const std::optional<QVariantList>& list, int from, int to)
{
    if (!list)
        return std::nullopt;
    const qsizetype first = std::max(from, 0);
    // Both ends count, hence the + 1: 1 to 3 takes three items. The test is needed because an end
    // two below the start would give mid() the length -1, which means all the rest. mid() itself
    // stops at the end of the list.
    return to < first ? QVariantList() : list->mid(first, to - first + 1);
}

bool CollectionUtils::matches(const QVariant& item, const QString& field, const QVariant& value)
{
    // A value that is none matches nothing, not even an item that is none.
    return !platform::isNone(value)
        && platform::looselyEqual(
            field.isEmpty() ? item : ObjectUtils::getObjectReference(item, field), value);
}

} // namespace kit
