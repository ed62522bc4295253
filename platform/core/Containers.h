#pragma once

#include <QMetaType>
#include <QMultiHash>
#include <QMultiMap>

#include <deque>
#include <set>
#include <unordered_map>

/// Lets Qt walk, within a QVariant, containers that it does not declare as such itself:
/// `std::deque` and `std::set` as sequences, and `QMultiMap`, `QMultiHash` and
/// `std::unordered_map` as associations, as it does QList, std::vector and QMap. A value of one of
/// them converts to a QSequentialIterable or a QAssociativeIterable where it was made in code that
/// sees this header.

Q_DECLARE_SEQUENTIAL_CONTAINER_METATYPE(std::deque)
Q_DECLARE_SEQUENTIAL_CONTAINER_METATYPE(std::set)
Q_DECLARE_ASSOCIATIVE_CONTAINER_METATYPE(QMultiMap)
Q_DECLARE_ASSOCIATIVE_CONTAINER_METATYPE(QMultiHash)
Q_DECLARE_ASSOCIATIVE_CONTAINER_METATYPE(std::unordered_map)
