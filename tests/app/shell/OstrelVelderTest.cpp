/*
 * Starts the whole application on test devices and checks its screens, mediators, styles and
 * pop-ups. Tests move it with showMappedFSMView() or with notifications, and call settle() where a
 * transition has to finish before they look. Results are read from the active view, the
 * navigator's length and the mediators known to the facade. The devices are created before the
 * application in each test because it runs on their clock.
 */
#include "app/shell/AppStyles.h"
#include "app/view/components/HelpView.h"
#include "platform/mvc/Mediator.h"
#include "tests/app/RunningApp.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

#include <QQmlComponent>

using support::TestDevices;

class OstrelVelderTest : public QObject {
    Q_OBJECT

private slots:
    void startsAtHomeWithoutAMove()
    {
        const TestDevices devices;
        // Listening for the two other names as well lets the exact comparison below show that
        // neither is heard at the start.
        RunningApp app(*devices.clock, {"STARTUP", "startup", "transitionedHome"});
        QCOMPARE(app.log.takeNames(), QStringList{"startup"});
        // Home is the only screen on the navigator, so it was placed there at once and not reached
        // by a move.
        QCOMPARE(app.application.navigator().length(), 1);
        QCOMPARE(app.stage.window().title(), "Ostrel Velder");
        QVERIFY(app.facade->hasMediator("HomeMediator1"));
    }

    void preloadsOnlyFilesThatCompile()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock);
        for (const QUrl& file : app::firstScreenFiles()) {
            // Compiling with the application's own engine gives each file the imports and types it
            // will meet there. A file with errors is never ready, and errorString() says why.
            const QQmlComponent component(&app.stage.engine(), file);
            QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        }
    }

    void judgesTheNextMoveFromAStateThatMovedNothing()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock, {"transitionedHome"});
        app.application.showMappedFSMView("/states/help");
        const platform::View* help = app.application.getActiveView();
        app.application.showMappedFSMView("/states/message");
        // The state is now message, although the help screen is still the one shown. The next move
        // has to be judged from that state and not from the visible screen.
        QCOMPARE(app.application.getActiveView(), help);

        // From the message screen, help lies ahead.
        app.application.showMappedFSMView("/states/help");
        // Home and the first help screen make 2, the message state adds none, and the second help
        // screen makes 3.
        QCOMPARE(app.application.navigator().length(), 3);

        // Home that is left within the frame has never been shown.
        app.application.showMappedFSMView("/states/home");
        // No settle() comes between the two moves, so home is left before its transition can end
        // and transitionedHome must not be heard.
        app.application.showMappedFSMView("/states/help");
        app.driver.settle();
        QVERIFY(app.log.heard.isEmpty());
        QVERIFY(app.facade->hasMediator("HelpMediator1"));
    }

    void theScreenShownKeepsItsMediatorsWhenABridgeOfItsClassLeaves()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock);
        app.application.showMappedFSMView("/states/help");
        app.driver.settle();
        // A move that changes no screen, and a second help screen slides in over the first.
        app.application.showMappedFSMView("/states/message");
        // Two help screens now exist for a while and their mediators bear the same names. When the
        // first screen leaves, it must not take along those of the second.
        app.application.showMappedFSMView("/states/help");
        app.driver.settle();

        const platform::View* shown = app.application.getActiveView();
        for (const char* name : {"HelpMediator1", "NavigationMediator5"}) {
            const platform::Mediator* mediator = app.facade->retrieveMediator(name);
            QVERIFY2(mediator, name);
            // A mediator with the right name is not enough: its component must lie inside the
            // screen now shown, not in the one that left.
            QVERIFY(shown->isAncestorOf(qobject_cast<QQuickItem*>(mediator->viewComponent())));
        }
    }

    void namesAViewWithoutIndexByItsMediatorsClassAlone()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock);
        app::HelpView view;
        view.setProperty("mediator", "HelpMediator");
        // With index -1 the mediator's name gets no number, whereas the help screen in the tests
        // above is served by "HelpMediator1".
        QCOMPARE(view.index(), -1);

        QObject* const body = &view;
        app.facade->sendNotification("REGISTER_VIEW_MEDIATOR", body);
        const platform::Mediator* mediator = app.facade->retrieveMediator("HelpMediator");
        QVERIFY(mediator && mediator->viewComponent() == body);
        // Removal has to derive the same name from the view as registration did, or the mediator
        // would stay behind.
        app.facade->sendNotification("REMOVE_VIEW_MEDIATOR", body);
        QVERIFY(!app.facade->hasMediator("HelpMediator"));
    }

    void sizeStylesAndBusyIndicatorFollowTheWindow()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock);
        // The indicator is opened before the window changes, so its size below shows that it
        // follows a resize and is not just measured on opening.
        app.send("showBusyIndicator", true);
        app.driver.resize(support::Driver::PHONE);

        const platform::View& view = *app.application.getActiveView();
        QCOMPARE(view.numberStyle("mobileApplicationWidth"), 360);
        QCOMPARE(view.numberStyle("mobileApplicationHeight"), 640);
        QCOMPARE(app.application.appStageHeight(), 960);
        QCOMPARE(app.application.popUpLayer().topModal()->size(), QSizeF(360, 640));

        app.send("showBusyIndicator", false);
        // Hiding the indicator must take its modal layer away too.
        QVERIFY(!app.application.popUpLayer().topModal());
    }

    void ignoresRequestsForMediatorsThatItCannotServe()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock);
        const QStringList before = app.facade->mediatorNames();
        QObject unnamed;
        QObject unknown;
        unknown.setProperty("mediator", "NoSuchMediator");

        for (const char* request : {"REGISTER_VIEW_MEDIATOR", "REMOVE_VIEW_MEDIATOR"}) {
            // Sent without a body first, then with an object lacking the property, one naming an
            // unknown mediator, and the active view itself.
            app.send(request);
            for (QObject* view : QObjectList{&unnamed, &unknown, app.application.getActiveView()})
                app.send(request, view);
        }
        // One comparison covers all eight requests, four of each kind: none may add, drop or
        // reorder a mediator.
        QCOMPARE(app.facade->mediatorNames(), before);
    }
};

OSTREL_TEST(OstrelVelderTest)
#include "OstrelVelderTest.moc"
