#pragma once

#include <QObject>
#include <QVariantList>

namespace kit {

/// An enumeration that offers its members to choice controls.
class IEnum {
public:
    virtual ~IEnum() = default;

    /// One map with `label` and `data` for each member, in the enumeration's own order.
    virtual QVariantList dataProvider() const = 0;
};

} // namespace kit

Q_DECLARE_INTERFACE(kit::IEnum, "kit.IEnum")
