#pragma once

#include <utility>

namespace platform {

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
        if (m_value == value)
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
    if (field == value)
        return false;
    field = std::forward<Value>(value);
    (object->*changed)();
    return true;
}

} // namespace platform
