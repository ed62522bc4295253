#pragma once

#include "kit/helper/LocalizationChain.h"
#include "kit/interfaces/ILocaleControl.h"
#include "kit/ui/components/StyledButton.h"

namespace kit {

/// The kit's general button. It announces itself to a screen reader, can take its texts from a
/// bundle, and can raise an event of its own on Enter.
class Button : public kit::StyledButton, public ILocaleControl {
    Q_OBJECT
    Q_INTERFACES(kit::ILocaleControl)
    QML_ELEMENT
    /// The type of a bubbling event to raise when Enter is released on the button.
    Q_PROPERTY(QString raisedEvent MEMBER m_raisedEvent)
    Q_PROPERTY(QString bundleName READ bundleName WRITE setBundleName)
    Q_PROPERTY(
        QString bundlePropertiesChain READ bundlePropertiesChain WRITE setBundlePropertiesChain)

public:
    explicit Button(QQuickItem* parent = nullptr);

    QString bundleName() const override { return m_localization.bundleName(); }
    void setBundleName(const QString& name) override { m_localization.setBundleName(name); }
    QString bundlePropertiesChain() const override { return m_localization.chain(); }
    void setBundlePropertiesChain(const QString& chain) override { m_localization.setChain(chain); }
    void updateLocalizationItems() override { m_localization.apply(); }

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QString m_raisedEvent;
    LocalizationChain m_localization{this};
};

} // namespace kit
