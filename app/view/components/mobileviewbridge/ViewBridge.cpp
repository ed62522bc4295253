/*
 * Sets up a navigator screen from its traits: title, bar buttons, content part and back behaviour.
 * When the content arrives from the skin, it receives the bridge's index and mediator name and is
 * announced for registration. Buttons and the back key end in navigation actions, which subclasses
 * can replace by overriding the handlers. One pop-up serves the information button and whoever
 * asks for helpAlert().
 */
#include "app/view/components/mobileviewbridge/ViewBridge.h"

#include "app/base/constants/GoogleAnalyticConstants.h"
#include "app/base/utils/Bundles.h"
#include "app/shell/OstrelVelder.h"
#include "app/view/components/PopUpSizing.h"
#include "kit/event/GlobalLumenoEvent.h"
#include "platform/device/Runtime.h"
#include "platform/event/EventDispatcher.h"
#include "platform/ui/Stage.h"
#include "platform/ui/navigation/ActionBar.h"

using namespace platform;

namespace app {

// The base is initialised before m_traits and so reads the mediator's name before the move. The
// body must use m_traits, since the parameter has been emptied by then.
ViewBridge::ViewBridge(Traits traits)
    : MobileBaseView(traits.mediator, 1)
    , m_traits(std::move(traits))
{
    title = m_traits.title;
    destructionPolicy = m_traits.destructionPolicy;
    navigationContent =
        makeButtons(m_traits.backButtons, "back", "Back", &ViewBridge::backButtonClicked);
    actionContent = makeButtons(m_traits.infoButtons, "information", "Information",
                                &ViewBridge::showInformation);
    m_helpAlert.setStyleName("helpAlert");
    declarePart(m_traits.contentPart, m_contentView, Need::Required);

    addEventListener(this, ADDED_TO_STAGE, this, &ViewBridge::sizeHelpAlert);
    if (m_traits.followsOrientation)
        connect(&stage(), &Stage::resized, this, &ViewBridge::sizeHelpAlert);

    // The navigator must never pop a screen behind the state machine's back.
    addEventListener(this, BACK_KEY_PRESSED, this, [this](Event& event) {
        event.preventDefault();
        event.stopImmediatePropagation();
        backKeyPressed();
    });
}

void ViewBridge::setupActionBarStyle(const QString&)
{
    applyActionBarLook({});
}

kit::Button* ViewBridge::button(const QString& name) const
{
    return findChild<kit::Button*>(name, Qt::FindDirectChildrenOnly);
}

void ViewBridge::backButtonClicked()
{
    raiseNavEvent(m_traits.backButtonAction);
}

void ViewBridge::backKeyPressed()
{
    // The key's default was already prevented, so without an action the key has no effect.
    if (!m_traits.backKeyAction.isEmpty())
        raiseNavEvent(m_traits.backKeyAction);
}

void ViewBridge::applyActionBarLook(const QString& suffix)
{
    // The styles go to the action bar's selector on the stage, not to this bridge. A suffix "Home"
    // would read actionBarChromeColorHome and actionBarSkinClassHome.
    StyleManager& styles = stage().styles();
    styles.setStyle(ActionBar::SELECTOR, ActionBar::CHROME_COLOR,
                    getStyle("actionBarChromeColor" + suffix));
    styles.setStyle(ActionBar::SELECTOR, SKIN_CLASS, getStyle("actionBarSkinClass" + suffix));
}

void ViewBridge::partAdded(const QString& name, QObject* part)
{
    MobileBaseView::partAdded(name, part);
    if (part != m_contentView)
        return;

    // Index and mediator are set before the event, so that its handler finds them on the content.
    m_contentView->setIndex(index());
    m_contentView->setMediator(mediator());
    dispatchEvent(
        part,
        kit::GlobalLumenoEvent(kit::GlobalLumenoEvent::REGISTER_MEDIATOR, true, false, {}, part));
}

QList<QQuickItem*> ViewBridge::makeButtons(const QStringList& names, const QString& styleName,
                                           const QString& accessibleName,
                                           void (ViewBridge::*onClick)())
{
    QList<QQuickItem*> buttons;
    for (const QString& name : names) {
        auto* button = new kit::Button;
        // As a direct child, the button is found by button() under its object name and is deleted
        // with the bridge.
        button->setParent(this);
        button->setObjectName(name);
        button->setStyleName("barButton " + styleName);
        button->setAccessibleName(accessibleName);
        // The list is empty only in the first round, so of "a" and "b" only "a" starts visible.
        button->setVisible(buttons.isEmpty());
        connect(button, &kit::Button::clicked, this, onClick);
        buttons.append(button);
    }
    return buttons;
}

void ViewBridge::sizeHelpAlert()
{
    const QSizeF application(getStyle(OstrelVelder::MOBILE_APPLICATION_WIDTH).toDouble(),
                             getStyle(OstrelVelder::MOBILE_APPLICATION_HEIGHT).toDouble());
    fitWithinMargins(m_helpAlert, application, *this);
}

void ViewBridge::showInformation()
{
    const ResourceManager& resources = runtime().resources();
    sizeHelpAlert();
    // Label and close button are set at each showing, because other users of helpAlert() may have
    // changed them.
    m_helpAlert.setCancelLabel("Ok");
    m_helpAlert.setCloseButtonShown(false);
    m_helpAlert.show(resources.getString(Bundles::TOP_NAVIGATION, "infoContent"),
                     resources.getString(Bundles::TOP_NAVIGATION, "infoTitle"));
    raiseActionEvent(GoogleAnalyticConstants::INFORMATION_SHOWN);
}

} // namespace app
