#pragma once

#include <QObject>
#include <QString>

namespace kit {

/// A control that takes its texts from a resource bundle.
class ILocaleControl {
public:
    virtual ~ILocaleControl() = default;

    virtual QString bundleName() const = 0;
    virtual void setBundleName(const QString& name) = 0;

    /// Property paths of the control with their resource keys: "label=okLabel;toolTip=okTip".
    virtual QString bundlePropertiesChain() const = 0;
    virtual void setBundlePropertiesChain(const QString& chain) = 0;

    virtual void updateLocalizationItems() = 0;
};

} // namespace kit

Q_DECLARE_INTERFACE(kit::ILocaleControl, "kit.ILocaleControl")
