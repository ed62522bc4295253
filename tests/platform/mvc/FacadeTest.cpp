/*
 * Exercises the facade that ties proxies, commands and mediators together by named notifications.
 * Commands and mediators append to a shared Diary proxy, so the order of its lines shows the order
 * of delivery, including notifications sent from within others. A state machine, itself registered
 * as a mediator, is checked through a log of the notifications it sends.
 */
#include "platform/mvc/Command.h"
#include "platform/mvc/Proxy.h"
#include "platform/mvc/StateMachine.h"
#include "tests/support/ManualClock.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/TestRegistry.h"

using namespace platform;

namespace {

struct Diary : Proxy {
    static constexpr auto NAME = "Diary";
    Diary()
        : Proxy(NAME)
    {
    }
    QStringList lines;
};

struct WriteCommand : Command {
    void execute(const Notification& notification) override
    {
        proxy<Diary>().lines.append("command " + notification.name);
    }
};

struct RelayCommand : Command {
    // Sends while "outer" is still being delivered, which makes the delivery nested.
    void execute(const Notification&) override { sendNotification("inner"); }
};

struct WriteThenRelayCommand : MacroCommand {
    void initializeMacroCommand() override
    {
        addSubCommand<WriteCommand>();
        addSubCommand<RelayCommand>();
    }
};

/// Writes down "outer" and "inner", then does what the test gave it to do.
struct Writer : Mediator {
    explicit Writer(
        const QString& name, std::function<void()> reaction = [] {})
        : Mediator(name)
        , reaction(std::move(reaction))
    {
    }
    QStringList listNotificationInterests() const override { return {"outer", "inner"}; }
    void handleNotification(const Notification& notification) override
    {
        // The reaction comes first, so a mediator that removes itself there must stay alive long
        // enough to write its line afterwards.
        reaction();
        proxy<Diary>().lines.append(mediatorName() + ' ' + notification.name);
    }
    void onRegister() override
    {
        // Runs only when deferred calls are processed; a mediator removed before then leaves no
        // "set up" line.
        callLater([this] { proxy<Diary>().lines.append(mediatorName() + " set up"); });
    }

    std::function<void()> reaction;
};

} // namespace

class FacadeTest : public QObject {
    Q_OBJECT

private slots:
    void deliversNestedAndInOrderOfRegistration()
    {
        Facade facade;
        facade.registerProxy(std::make_unique<Diary>());
        facade.registerCommand<WriteThenRelayCommand>("outer");
        facade.registerMediator(std::make_unique<Writer>("b"));
        facade.registerMediator(std::make_unique<Writer>("a"));
        // The name "b" is taken: this adds no second listener and does not move "b" behind "a".
        facade.registerMediator(std::make_unique<Writer>("b"));

        facade.sendNotification("outer");
        facade.sendNotification("unobserved");

        // The command writes its line and then sends "inner", which both mediators receive in full
        // before "outer" reaches them.
        QCOMPARE(facade.proxy<Diary>().lines,
                 QStringList({"command outer", "b inner", "a inner", "b outer", "a outer"}));
    }

    void survivesRemovalDuringDelivery()
    {
        Facade facade;
        facade.registerProxy(std::make_unique<Diary>());
        // "second" is removed before its turn and hears nothing, while "third" is still served.
        // Removing an unknown name has to pass without effect.
        facade.registerMediator(std::make_unique<Writer>("first", [&] {
            facade.removeMediator("first");
            facade.removeMediator("second");
            facade.removeMediator("absent");
        }));
        facade.registerMediator(std::make_unique<Writer>("second"));
        facade.registerMediator(std::make_unique<Writer>("third"));

        facade.sendNotification("outer");
        support::runDeferredCalls();

        QCOMPARE(facade.proxy<Diary>().lines,
                 QStringList({"first outer", "third outer", "third set up"}));
        QCOMPARE(facade.mediatorNames(), QStringList{"third"});
    }

    void reportsMissingProxy()
    {
        const Facade facade;
        // A lookup with retrieveProxy answers null for a missing proxy, whereas proxy throws.
        QCOMPARE(facade.retrieveProxy<Diary>(), nullptr);
        QVERIFY_THROWS_EXCEPTION(Error, facade.proxy<Diary>());
    }

    void stateMachineAnnouncesMovesAndDropsOtherActions()
    {
        Facade facade;
        auto& log = support::NotificationLog::attach(
            facade, {"a in", "a out", "a set", "b in", "b set", StateMachine::CHANGED});
        // After the name come the notifications for entering, leaving and having changed, then the
        // transitions from action to target state. Here "go" leads from a to b, and b has no way
        // out.
        const QList<State> states{{"a", "a in", "a out", "a set", {{"go", "b"}}},
                                  {"b", "b in", "b out", "b set", {}}};

        facade.registerMediator(std::make_unique<StateMachine>(states, "a"));
        // Registering the machine enters its first state at once; there is no "a out", as no state
        // was left.
        QCOMPARE(log.takeNames(), QStringList({"a in", "a set", StateMachine::CHANGED}));

        // Only the first "go" matches a transition. "stay" is unknown to a, and the second "go"
        // finds the machine in b, so the log shows a single move.
        for (const char* action : {"", "stay", "go", "go"})
            facade.sendNotification(StateMachine::ACTION, {}, action);
        QCOMPARE(log.takeNames(), QStringList({"a out", "b in", "b set", StateMachine::CHANGED}));
        QCOMPARE(log.heard.last().type, "b");
        QCOMPARE(log.heard.last().body.value<State>().name, "b");

        // Keeps only state a, whose "go" now points to a state that is not in the list; the
        // constructor rejects that.
        QVERIFY_THROWS_EXCEPTION(Error, StateMachine(states.first(1), "a"));
    }
};

OSTREL_TEST(FacadeTest)
#include "FacadeTest.moc"
