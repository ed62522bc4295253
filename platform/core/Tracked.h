#pragma once

#include <QVariant>

#include <type_traits>
#include <utility>

namespace platform {

/// Whether a value to be stored is the one held already. Values of any type are the same only if
/// they are of the same type too: Qt takes false and "0" for 0.
template <typename T, typename Value>
bool isSame(const T& held, const Value& value)
{
    if constexpr (std::is_same_v<T, QVariant>) {
        const QVariant other(value);
        return held.metaType() == other.metaType() && held == other;
    } else {
        return held == value;
    }
}

/// A stored value with its changed flag: a setter stores, and the commit step applies it once.
template <typename T>
class Tracked {
public:
    Tracked() = default;
    explicit Tracked(T initial)
        : m_value(std::move(initial))
    {
    }

    const T& operator*() const { return m_value; }
    const T* operator->() const { return &m_value; }

    /// Stores a value that differs from the one held, and tells whether it did.
    bool update(T value)
    {
        if (isSame(m_value, value))
            return false;
        assign(std::move(value));
        return true;
    }

    /// Stores the value and raises the flag, also for an equal value.
    void assign(T value)
    {
        m_value = std::move(value);
        m_changed = true;
    }

    void markChanged() { m_changed = true; }
    bool isChanged() const { return m_changed; }

    /// Lowers the flag and tells whether it was raised.
    bool takeChange() { return std::exchange(m_changed, false); }

private:
    T m_value{};
    bool m_changed = false;
};

/// The body of an observable property's setter: stores a differing value and announces it.
template <typename Object, typename Base, typename T, typename Value>
bool updateAndNotify(Object* object, T& field, Value&& value, void (Base::*changed)())
{
    if (isSame(field, value))
        return false;
    field = std::forward<Value>(value);
    (object->*changed)();
    return true;
}

} // namespace platform
