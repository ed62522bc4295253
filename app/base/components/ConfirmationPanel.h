#pragma once

#include "platform/core/Tracked.h"
#include "platform/ui/SkinnableComponent.h"

namespace app {

/// The base of the panels that tell the user how things stand, with a title and a message. Their
/// skins derive from ConfirmationPanelSkin.
class ConfirmationPanel : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ConfirmationPanel(QQuickItem* parent = nullptr);

    const QString& confirmationMessage() const { return *m_confirmationMessage; }
    /// Until one is set, the skin's own text stands.
    void setConfirmationMessage(const QString& message);

protected:
    void commitProperties() override;

private:
    platform::Tracked<QString> m_confirmationMessage;
    QPointer<QQuickItem> m_lblConfirmationTitle;
    QPointer<QQuickItem> m_lblConfirmationMessage;
};

} // namespace app
