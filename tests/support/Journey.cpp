#include "tests/support/Journey.h"

#include "app/controller/shell/StartupCommands.h"
#include "app/model/NavigationProxy.h"
#include "app/model/RegistrationProxy.h"
#include "app/model/vo/RegistrationVO.h"
#include "app/view/OstrelApplicationMediator.h"
#include "app/view/ScreenMediators.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/StateMachine.h"
#include "tests/support/NotificationLog.h"

#include <QSignalSpy>
#include <QTest>

using app::ApplicationFacade;

namespace support {

namespace {

/// Page views arrive in order, so when this one is there, all before it are.
constexpr auto MARKER_PAGE = "/marker";

/// Hears the fetches of messages end, for as long as it lives.
class FetchWatch {
public:
    explicit FetchWatch(platform::Facade& facade)
        : m_facade(facade)
        , m_log(NotificationLog::attach(facade, {ApplicationFacade::GET_NEWMESSAGE_STATUS_CLOSE}))
    {
    }
    // The facade owns the log, so each watch has to remove its own, or screenMediators would list
    // it among the screen's mediators.
    ~FetchWatch() { m_facade.removeMediator(m_log.mediatorName()); }
    Q_DISABLE_COPY_MOVE(FetchWatch)

    bool hasEnded() const { return !m_log.heard.isEmpty(); }

private:
    // The facade has to outlive the watch, whose destructor still calls it.
    platform::Facade& m_facade;
    NotificationLog& m_log;
};

} // namespace

Surroundings::Surroundings()
{
    // Captures the shared pointer by value, since devices is destroyed before standIn, which keeps
    // the function.
    standIn.setClock([clock = devices.clock] { return clock->now(); });
}

Journey::Journey(const QString& employeeId, const SettingChanges& changes)
    : Driver(*devices.clock)
{
    if (employeeId != NEW_DEVICE)
        registerBeforehand(employeeId);
    restart(changes);
}

Journey::~Journey()
{
    quit();
}

void Journey::quit()
{
    m_otherWindow.reset();
    m_application.reset();
    m_facade.reset();
    // Runs once the application and the facade are gone but while the stage still stands, so that
    // the calls and deletions they posted are over before the window goes.
    runDeferredCalls();
    m_stage.reset();
}

void Journey::launch(const QSize& size)
{
    // The new runtime takes the settings as they are now, which is how the changes made in restart
    // come into effect.
    devices.restart(settings);
    // Or else the last run's push stream could be taken for this one's.
    std::ignore =
        QTest::qWaitFor([this] { return standIn.openStreamCount() == 0; }, NETWORK_PATIENCE_MS);

    // The application is built on the stage, so the stage comes first here and goes last in quit.
    m_stage.emplace(size);
    setWindow(m_stage->window());
    m_application.emplace(*m_stage);
    m_facade = ApplicationFacade::getInstance(platform::commandClass<app::StartupCommand>());
    m_stage->show(*m_application);
}

void Journey::restart(const SettingChanges& changes)
{
    quit();
    for (const auto& [key, value] : changes.asKeyValueRange())
        settings.set(key, value);
    launch();

    // A device without a registration makes no fetch at start-up, so waiting for the end of one
    // would be in vain.
    const bool isFetching = !m_facade->proxy<app::RegistrationProxy>().isFirstRun();
    // Can be attached only after launch, because quit has dropped the former facade.
    const FetchWatch fetch(*m_facade);
    waitUntil([&] { return m_stage->window().isActive() && (!isFetching || fetch.hasEnded()); });
    settle();
}

void Journey::push(const QString& title, const QString& content)
{
    // The push reaches the app through its open stream, so the stream has to be there first.
    waitUntil([this] { return standIn.openStreamCount() > 0; });
    fetchAfter([&] { standIn.sendMessage(title, content); });
}

void Journey::fetchAfter(const std::function<void()>& cause)
{
    // Attached before the cause runs, so that even a fetch that ends within it is heard.
    const FetchWatch fetch(*m_facade);
    cause();
    waitUntil([&] { return fetch.hasEnded(); });
    settle();
}

void Journey::moveToBackground()
{
    m_otherWindow.emplace();
    m_otherWindow->show();
    m_otherWindow->requestActivate();
    waitUntil([this] { return !m_stage->window().isActive(); });
    settle();
}

void Journey::moveToForeground()
{
    m_otherWindow.reset();
    m_stage->window().requestActivate();
    waitUntil([this] { return m_stage->window().isActive(); });
    settle();
}

QStringList Journey::takePageViews()
{
    const auto markers = standIn.pageViews().count(MARKER_PAGE);
    platform::runtime().analytics().trackPageView({}, MARKER_PAGE);
    waitUntil([&] { return standIn.pageViews().count(MARKER_PAGE) > markers; });

    QStringList pages = standIn.pageViews();
    pages.removeAll(MARKER_PAGE);
    // Markers are removed first, so the count covers real pages only. With 2 pages taken before
    // and 5 now, exchange stores 5 and returns 2, and mid(2) gives the last three.
    return pages.mid(std::exchange(m_takenPageViews, pages.size()));
}

std::optional<int> Journey::badge() const
{
    const QList<int>& numbers = devices.badge->numbers;
    return numbers.isEmpty() ? std::nullopt : std::optional(numbers.last());
}

QStringList Journey::openedAddresses() const
{
    return QUrl::toStringList(devices.urlOpener->opened, QUrl::FullyEncoded);
}

QStringList Journey::screenMediators() const
{
    QStringList names = m_facade->mediatorNames();
    names.removeOne(app::OstrelApplicationMediator::NAME);
    names.removeOne(platform::StateMachine::NAME);
    return names;
}

const QString& Journey::navigationState() const
{
    return m_facade->proxy<app::NavigationProxy>().state();
}

QString Journey::faultOfScreen() const
{
    const platform::View* shown = m_application->navigator().activeView();
    QString fault;
    // Walks the item tree depth first. The first fault stops further checks, and an invisible item
    // is skipped with all that it contains. The lambda needs a named function type because it
    // calls itself.
    const std::function<void(const QQuickItem&)> check = [&](const QQuickItem& item) {
        for (const QQuickItem* part : item.childItems()) {
            const QString mediatorClass = part->property("mediator").toString();
            if (!fault.isEmpty() || !part->isVisible())
                continue;
            if (!mediatorClass.isEmpty()) {
                // The index tells apart several parts with the same mediator class; a part without
                // that property counts as 0.
                const QString name =
                    app::mediatorNameOf(mediatorClass, part->property("index").toInt());
                // Being registered is not enough: the mediator must hold this very item, and not
                // one from another screen.
                const platform::Mediator* mediator = m_facade->retrieveMediator(name);
                if (!mediator || mediator->viewComponent() != part)
                    fault = QString("%1 lacks %2").arg(shown->metaObject()->className(), name);
            }
            check(*part);
        }
    };
    check(*shown);

    // A single view on the navigator's stack counts as home, which needs no way back. An open
    // modal pop-up also lifts that demand, and the label of the first menu entry stands for the
    // tabs.
    const bool isHome = m_application->navigator().length() == 1;
    if (fault.isEmpty() && !isHome && !m_application->popUpLayer().topModal() && !sees("Back")
        && !sees(m_application->menuProviderComplete.first().label))
        fault = QString("%1 offers no way away").arg(shown->metaObject()->className());
    return fault;
}

/// An earlier run of the model alone, which leaves what the registration form would have left.
void Journey::registerBeforehand(const QString& employeeId)
{
    const auto model =
        ApplicationFacade::getInstance(platform::commandClass<app::PrepModelCommand>());
    model->startup(nullptr);

    platform::PushService& service = platform::runtime().push();
    // Listens before registerDevice is called, so that a token that came at once would count too.
    QSignalSpy tokens(&service, &platform::PushService::registered);
    service.registerDevice({});
    // A failed QVERIFY leaves only this method; the constructor then still goes on to start the
    // app.
    QVERIFY(tokens.wait(NETWORK_PATIENCE_MS));

    const tools::Employee& employee = standIn.employee(employeeId);
    app::RegistrationVO request;
    request.setRegistrationID(tokens.first().first().toString());
    request.setEmployeeID(employee.id);
    request.setMonthOfBirth(employee.monthOfBirth);
    request.setYearOfBirth(employee.yearOfBirth);
    request.setZipCode(employee.zipCode);

    const FetchWatch fetch(*model);
    // The body is a pointer to the local request, which stays alive until the wait below is over.
    model->sendNotification(ApplicationFacade::REGISTER_WITH_RUX, &request);
    QVERIFY(QTest::qWaitFor([&] { return fetch.hasEnded(); }, NETWORK_PATIENCE_MS));
}

} // namespace support
