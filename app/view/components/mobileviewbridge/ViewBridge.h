#pragma once

#include "kit/ui/ValueChangingDynamicView.h"
#include "kit/ui/components/Button.h"
#include "kit/ui/mobile/MobileBaseView.h"
#include "kit/ui/popup/MobileAlert.h"

namespace app {

/// What the navigator pushes for one screen. It asks for the mediator of the content in its skin,
/// and owns the action bar's buttons, the information pop-up and the answer to the back key.
class ViewBridge : public kit::MobileBaseView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the bridges.")

public:
    /// Gives the action bar this screen's look, which stays until another screen gives its own.
    virtual void setupActionBarStyle(const QString& state = {});

    /// Null for a name that the bridge has no button of.
    kit::Button* button(const QString& name) const;
    kit::MobileAlert& helpAlert() { return m_helpAlert; }

protected:
    /// All in which the bridges differ.
    struct Traits {
        QString title;
        QString mediator;
        QString contentPart;
        /// Of several buttons on one side, the first shows.
        QStringList backButtons{};
        QStringList infoButtons{};
        /// The navigation action of the back buttons and of the back key; empty for none.
        QString backButtonAction{};
        QString backKeyAction{};
        DestructionPolicy destructionPolicy = DestructionPolicy::Auto;
        bool followsOrientation = true;
    };

    explicit ViewBridge(Traits traits);

    kit::ValueChangingDynamicView* contentView() const { return m_contentView; }

    virtual void backButtonClicked();
    virtual void backKeyPressed();
    /// Takes the bar's colour and skin from the bridge's styles that have this suffix.
    void applyActionBarLook(const QString& suffix);

    void partAdded(const QString& name, QObject* part) override;

private:
    QList<QQuickItem*> makeButtons(const QStringList& names, const QString& styleName,
                                   const QString& accessibleName, void (ViewBridge::*onClick)());
    void sizeHelpAlert();
    void showInformation();

    const Traits m_traits;
    kit::MobileAlert m_helpAlert;
    QPointer<kit::ValueChangingDynamicView> m_contentView;
};

} // namespace app
