/*
 * Describes seven screens to the ViewBridge base. Each constructor hands over a title, a mediator
 * name, the name of the content part, the buttons and, where there are any, the back actions.
 * Where that description is not enough, a class overrides a base method, as the home screen does
 * for its look and the coverage guide for stepping back. viewBridgeClass() finds a class by its
 * name, so a new bridge needs an entry there too.
 */
#include "app/view/components/mobileviewbridge/ViewBridges.h"

#include "app/base/constants/Actions.h"
#include "app/base/constants/States.h"
#include "app/view/components/HomeView.h"
#include "app/view/components/UseOstrelVelderView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Stage.h"

using platform::viewClass;

namespace app {

namespace {

constexpr auto BACK_1 = "btnBack1";
constexpr auto BACK_2 = "btnBack2";
constexpr auto INFO_1 = "btnInfo1";
constexpr auto INFO_2 = "btnInfo2";

} // namespace

platform::ViewClass viewBridgeClass(const QString& className)
{
    // Built once, at the first call. A name without an entry yields a default-constructed
    // ViewClass from value(), not an error.
    static const QHash<QString, platform::ViewClass> classes{
        {"HomeViewBridge", viewClass<HomeViewBridge>()},
        {"MessageViewBridge", viewClass<MessageViewBridge>()},
        {"UseOstrelVelderViewBridge", viewClass<UseOstrelVelderViewBridge>()},
        {"BenefitProvidersViewBridge", viewClass<BenefitProvidersViewBridge>()},
        {"BenefitProvidersDetailViewBridge", viewClass<BenefitProvidersDetailViewBridge>()},
        {"HelpViewBridge", viewClass<HelpViewBridge>()},
        {"HelpDetailsViewBridge", viewClass<HelpDetailsViewBridge>()},
    };
    return classes.value(className);
}

HomeViewBridge::HomeViewBridge()
    : ViewBridge({.title = "Ostrel Velder",
                  .mediator = "HomeMediator",
                  .contentPart = "homeView",
                  .infoButtons = {INFO_1, INFO_2},
                  .destructionPolicy = DestructionPolicy::Never})
{
    // The scales are read when the alert reports its initialization, not while the bridge is
    // constructed, so the application's two properties have to be set by then.
    connect(&helpAlert(), &Component::initialized, this, [this] {
        const QObject* application = platform::stage().application();
        helpAlert().setStyle("scaleX", application->property("mobileDeviceScaleX"));
        helpAlert().setStyle("scaleY", application->property("mobileDeviceScaleY"));
    });
}

void HomeViewBridge::setupActionBarStyle(const QString& state)
{
    struct Look {
        QString styleSuffix;
        QString infoButton;
    };
    static const QHash<QString, Look> looks{
        {States::REGISTRATION, {"Registration", INFO_1}},
        {States::REGISTRATION_CONFIRM, {"RegsConfirm", INFO_2}},
        {HomeView::STATE_NO_MARKET_OR_BENEFIT_OPTIONS, {"Market", INFO_2}},
    };

    // An empty state, which is the default argument, or an unlisted one falls back to the Home
    // look with btnInfo1. REGISTRATION shows that same button and differs only in its style
    // suffix.
    const Look look = looks.value(state, {"Home", INFO_1});
    applyActionBarLook(look.styleSuffix);
    // An item added to actionContent stays hidden here unless its objectName is the look's button.
    for (QQuickItem* each : std::as_const(actionContent))
        each->setVisible(each->objectName() == look.infoButton);
}

MessageViewBridge::MessageViewBridge()
    : ViewBridge({.title = "Message",
                  .mediator = "MessageMediator",
                  .contentPart = "messageView",
                  .backButtons = {BACK_1, BACK_2},
                  .infoButtons = {INFO_1, INFO_2},
                  .backButtonAction = Actions::BACK,
                  .backKeyAction = Actions::BACK,
                  .destructionPolicy = DestructionPolicy::Never})
{
}

UseOstrelVelderViewBridge::UseOstrelVelderViewBridge()
    : ViewBridge({.title = "Coverage Guide",
                  .mediator = "UseOstrelVelderMediator",
                  .contentPart = "useOstrelVelderView",
                  .backButtons = {BACK_2},
                  .infoButtons = {INFO_2},
                  .followsOrientation = false})
{
    // The button starts hidden, until toggleBackButton(true) shows it.
    toggleBackButton(false);
}

void UseOstrelVelderViewBridge::toggleBackButton(bool shown)
{
    button(BACK_2)->setVisible(shown);
}

// This screen configures no back action, since both ways back end here. The key also works while
// the button is hidden, because nothing on this path asks whether it is shown. If the content view
// is null or of another class, the cast yields null and nothing happens.
void UseOstrelVelderViewBridge::backButtonClicked()
{
    if (auto* view = qobject_cast<UseOstrelVelderView*>(contentView()))
        view->backToPreviousDecisionTreeHistory();
}

BenefitProvidersViewBridge::BenefitProvidersViewBridge()
    : ViewBridge({.title = "Benefit Providers",
                  .mediator = "BenefitProvidersMediator",
                  .contentPart = "benefitProvidersView",
                  .infoButtons = {INFO_2}})
{
}

BenefitProvidersDetailViewBridge::BenefitProvidersDetailViewBridge()
    : ViewBridge({.title = "Benefit Providers",
                  .mediator = "BenefitProvidersDetailMediator",
                  .contentPart = "benefitProvidersDetailView",
                  .backButtons = {BACK_2},
                  .infoButtons = {INFO_2},
                  .backButtonAction = Actions::BACK,
                  .backKeyAction = Actions::BACK})
{
}

// Has no back button, so only the key gets a back action.
HelpViewBridge::HelpViewBridge()
    : ViewBridge({.title = "Help",
                  .mediator = "HelpMediator",
                  .contentPart = "helpView",
                  .infoButtons = {INFO_1},
                  .backKeyAction = Actions::BACK})
{
}

// The two ways back differ: the button stands for GOTO_HELP, the key for BACK.
HelpDetailsViewBridge::HelpDetailsViewBridge()
    : ViewBridge({.title = "Help",
                  .mediator = "HelpDetailsMediator",
                  .contentPart = "helpDetailsView",
                  .backButtons = {BACK_1},
                  .infoButtons = {INFO_1},
                  .backButtonAction = Actions::GOTO_HELP,
                  .backKeyAction = Actions::BACK})
{
}

} // namespace app
