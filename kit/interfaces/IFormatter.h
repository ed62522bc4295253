#pragma once

#include <QObject>
#include <QVariant>

namespace kit {

/// Turns a control's value into its display text, and back.
class IFormatter {
public:
    virtual ~IFormatter() = default;

    /// The value that was last formatted or set.
    virtual QVariant value() const = 0;
    virtual void setValue(const QVariant& value) = 0;

    /// Hands over the items, each with `label` and `data`, for a formatter that shows labels.
    virtual void setDataProviderDictionary(const QVariantList& items) = 0;

    virtual QString format(const QVariant& value) = 0;
    /// The plain number text of a display text.
    virtual QString deformat(const QVariant& value) = 0;

    /// A name that the formatter does not have is ignored, and reads as none.
    virtual void setFormatProperty(const QString& name, const QVariant& value) = 0;
    virtual QVariant getFormatProperty(const QString& name) const = 0;
};

} // namespace kit

Q_DECLARE_INTERFACE(kit::IFormatter, "kit.IFormatter")
