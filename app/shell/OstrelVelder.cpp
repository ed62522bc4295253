/*
 * Runs the app's shell: it prepares styles and texts, starts the facade, and turns navigation
 * states into slides of the navigator. The constructor creates the facade, but the startup
 * notification waits for applicationComplete(). showMappedFSMView() compares the state it is given
 * with m_navigationState and pushes or pops views accordingly. The alert pop-up is reused from one
 * message to the next, and its results leave as action events dispatched on the application
 * object.
 */
#include "app/shell/OstrelVelder.h"

#include "app/base/constants/Actions.h"
#include "app/base/constants/States.h"
#include "app/base/constants/TestingConstants.h"
#include "app/base/utils/Bundles.h"
#include "app/controller/shell/StartupCommands.h"
#include "app/shell/AppStyles.h"
#include "app/shell/ApplicationFacade.h"
#include "app/shell/SlideViewTransitionActionBarNoAnimation.h"
#include "app/view/components/mobileviewbridge/ViewBridges.h"
#include "kit/event/ActionEvent.h"
#include "kit/helper/FocusTracer.h"
#include "kit/ui/KitStyles.h"
#include "kit/ui/popup/MobileAlert.h"
#include "kit/ui/popup/ProgressPopUp.h"
#include "platform/core/CallLater.h"
#include "platform/event/EventDispatcher.h"
#include "platform/ui/Stage.h"

namespace app {

namespace {

constexpr auto TABLET = "tab";

TabItem homeTab()
{
    return {"Home", Actions::GOTO_HOME};
}

platform::ViewClass bridgeOf(const QString& state)
{
    return viewBridgeClass(States::getMappedViewBridgeFromState(state).value());
}

// The development setting comes first: with it, the device type plays no part.
QString pushSenderFor(const AppSettings& settings, const QString& deviceType)
{
    if (settings.isDev())
        return settings.devProjectId;
    return deviceType == TABLET ? settings.prodProjectIdTab : settings.prodProjectId;
}

kit::ActionEvent actionEvent(const QString& action, const QVariant& value)
{
    return kit::ActionEvent(kit::ActionEvent::DO_ACTION, false, false, action, value);
}

} // namespace

// Both menus have four places. In the home-only one three are blank, so Home keeps the same place
// when the menus are exchanged.
OstrelVelder::OstrelVelder(platform::Stage& stage)
    : Application(bridgeOf(States::HOME))
    , menuProviderComplete{homeTab(),
                           {"Use Ostrel Velder", Actions::GOTO_OSTREL_VELDER},
                           {"Benefit Providers", Actions::GOTO_BENEFIT_PROVIDERS},
                           {"Help", Actions::GOTO_HELP}}
    , menuProviderHomeOnly{homeTab(), {}, {}, {}}
    , m_facade(ApplicationFacade::getInstance(platform::commandClass<StartupCommand>()))
    , m_navigationState(States::HOME)
{
    // Asked for first, so that the files and fonts can be prepared while the rest of the setup
    // goes on.
    stage.preload(firstScreenFiles());
    stage.preloadFonts(firstScreenTextStyles());
    Bundles::load();
    // The kit's sheet goes in first, because the app's lies over it.
    stage.addStyleSheet(kit::styleSheet());
    stage.addStyleSheet(app::styleSheet());
    stage.window().setTitle(TITLE);
    // followStageSize() uses the indicator without a null check, so it must exist before the
    // signal is connected.
    m_busyIndicator = std::make_unique<kit::ProgressPopUp>();

    // Before there is a screen, so that the styles are up to date when one hears of a new size.
    connect(&stage, &platform::Stage::resized, this, &OstrelVelder::followStageSize);
}

OstrelVelder::~OstrelVelder()
{
    // The screens go before the facade, whose records they show.
    destroySkin();
}

OstrelVelder& OstrelVelder::instance()
{
    // The cast gives null both when the stage has no application and when it has one of another
    // type. Either way the error below is thrown.
    if (auto* application = qobject_cast<OstrelVelder*>(platform::stage().application()))
        return *application;
    throw platform::Error("The application object was used while the stage does not show it.");
}

OstrelVelder* OstrelVelder::create(QQmlEngine*, QJSEngine*)
{
    // Stays null if instance() throws.
    OstrelVelder* application = nullptr;
    platform::guarded([&] { application = &instance(); });
    // Without this the QML engine would take the singleton for its own and delete it.
    QJSEngine::setObjectOwnership(application, QJSEngine::CppOwnership);
    return application;
}

platform::View* OstrelVelder::getActiveView() const
{
    return navigator().activeView();
}

void OstrelVelder::showMappedFSMView(const QString& state)
{
    // Asking for the current state again moves nothing and sends no event.
    if (state == m_navigationState)
        return;

    // Needs the state being left as well as the new one, so m_navigationState is replaced only
    // after the move. It is replaced even when no move is needed.
    const QString kind = States::isForwardIndexIndependent(m_navigationState, state);
    if (kind != States::NAVIGATION_NOT_NEEDED)
        moveNavigator(kind, state);
    m_navigationState = state;

    // The state is looked at when the call runs, not when it is queued. If home is followed at
    // once by another state, HOME_VIEW_SHOWN is not sent.
    platform::callLater(this, [this] {
        if (m_navigationState == States::HOME)
            platform::dispatchEvent(this, platform::Event(HOME_VIEW_SHOWN));
    });
}

void OstrelVelder::openAlert(const QString& action, const QString& message, const QString& title,
                             bool hideCloseButton, const QString& cancelLabel,
                             const QString& closeLabel)
{
    // An alert opened during startup creates the pop-up here. applicationComplete() later sets
    // that one aside.
    if (!m_alert)
        m_alert = std::make_unique<kit::MobileAlert>();
    // With the button hidden, `closeLabel` is ignored and the pop-up keeps its earlier label.
    if (!hideCloseButton)
        m_alert->setCloseLabel(closeLabel);
    m_alert->setCloseButtonShown(!hideCloseButton);
    m_alert->setAction(action);
    m_alert->setCancelLabel(cancelLabel);
    m_alert->show(message, title);
}

void OstrelVelder::openWarning(const QString& action, const QString& message, const QString& title,
                               const QString& cancelLabel, const QString& closeLabel)
{
    // The fourth argument hides the close button, so NEW_MESSAGE_ALERT alone gets one. Other
    // actions are left with the cancel button.
    openAlert(action, message, title, action != NEW_MESSAGE_ALERT, cancelLabel, closeLabel);
}

void OstrelVelder::showBusyIndicator(bool show, bool modal)
{
    // No count of requests is kept here, and `modal` matters just for opening.
    if (show)
        m_busyIndicator->open(modal);
    else
        m_busyIndicator->close();
}

void OstrelVelder::raiseTestActionEvent(const kit::NameValuePairVO& pair)
{
    platform::dispatchEvent(this, actionEvent(TestingConstants::TEST, QVariant::fromValue(pair)));
}

void OstrelVelder::raiseTestActionEvent(const QString& name)
{
    // Exceptions are dealt with by guarded() here, while the overload that takes a pair lets them
    // reach its caller.
    platform::guarded([&] { raiseTestActionEvent(kit::NameValuePairVO(name)); });
}

void OstrelVelder::traceToTestConsole(const QString& text, bool append)
{
    if (!testConsole)
        return;
    const QString earlier = append ? testConsole->property("text").toString() : QString();
    // The opening rule is 24 characters long for an appended entry and 28 for a fresh one. The
    // empty last item makes the text end in a newline, so the next appended entry starts after a
    // blank line.
    const QStringList lines{earlier, QString(append ? 24 : 28, '>'), text, QString(28, '<'), {}};
    testConsole->setProperty("text", lines.join('\n'));
}

void OstrelVelder::addedToStage()
{
    followStageSize();
    // Taken here and not in followStageSize(), so a later resize does not change it.
    m_appStageSize = platform::stage().size();
    emit appStageSizeChanged();
}

void OstrelVelder::applicationComplete()
{
    m_deviceType = TABLET;
    // Set, like the device type it depends on, before startup() hands this object to the startup
    // command.
    m_gcmProjectId = pushSenderFor(settings(), m_deviceType);
    m_focusTracer = std::make_unique<kit::FocusTracer>(*this);

    m_facade->startup(this);

    // An alert that startup opened moves to m_startupAlert, which keeps it alive, and later alerts
    // use a new pop-up. The listeners go on the new one alone, so the startup alert's result is
    // not relayed as an action event. If startup opened none, m_startupAlert is null.
    m_startupAlert = std::exchange(m_alert, std::make_unique<kit::MobileAlert>());
    for (const auto result : {CLOSE_ALERT, CANCEL_ALERT})
        platform::addEventListener(m_alert.get(), result, this, &OstrelVelder::relayAlertResult);
}

void OstrelVelder::followStageSize()
{
    // The styles take the application's own size, while the indicator takes the whole stage's.
    setStyle(MOBILE_APPLICATION_WIDTH, width());
    setStyle(MOBILE_APPLICATION_HEIGHT, height());
    m_busyIndicator->setPreferredSize(platform::stage().size());
}

void OstrelVelder::moveNavigator(const QString& kind, const QString& state)
{
    using Slide = SlideViewTransitionActionBarNoAnimation;
    // One transition object serves every move, so its picture and direction have to be set anew
    // each time.
    if (!m_slideTrans) {
        m_slideTrans = std::make_unique<Slide>();
        m_slideTrans->duration = Slide::DURATION;
        m_slideTrans->easer = powerEaser;
    }

    // The picture is to show the bar at rest, and not a slide that is under way.
    navigator().endTransition();
    // Taken before the views change, while the bar still belongs to the view that is being left.
    m_slideTrans->previousActionBarBitmap = navigator().actionBar().snapshot();
    m_slideTrans->direction =
        kind == States::FORWARD ? Slide::Direction::Left : Slide::Direction::Right;

    // Going back needs no view class, as the target is already on the navigator's stack. A forward
    // move creates the view from the state's bridge.
    if (kind == States::BACK)
        navigator().popView(m_slideTrans.get());
    else if (kind == States::BACK_TO_FIRST_VIEW)
        navigator().popToFirstView(m_slideTrans.get());
    else
        navigator().pushView(bridgeOf(state), m_slideTrans.get());
}

void OstrelVelder::relayAlertResult(kit::AlertEvent& event)
{
    // The result becomes the action, and the action the alert was opened with becomes the value:
    // closing an alert opened with NEW_MESSAGE_ALERT sends CLOSE_ALERT with NEW_MESSAGE_ALERT as
    // its value.
    platform::dispatchEvent(this, actionEvent(event.type(), event.action));
}

} // namespace app
