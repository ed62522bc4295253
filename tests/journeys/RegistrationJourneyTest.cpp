#include "app/model/RegistrationProxy.h"
#include "app/view/components/mobileviewbridge/ViewBridge.h"
#include "platform/ui/navigation/ActionBar.h"
#include "tests/support/Journey.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/TestRegistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

using namespace std::chrono_literals;
using support::Journey;
using tools::SampleEmployees;
using Service = tools::StandIn::Service;

namespace {

constexpr auto SUCCESS = "You have successfully registered this device.";
constexpr auto REFUSAL =
    "The information you entered does not match our records. Select Help if the error persists.";
constexpr auto FORM_MESSAGE = "Please check all three steps.";

/// Replaces the field's text.
void enter(Journey& journey, const QString& field, const QString& text)
{
    // A single Backspace has to empty the field, so the tap must leave its whole text selected.
    // With only a caret behind "13", the "1" would stay and spoil the next text.
    journey.tap(field);
    journey.strike(Qt::Key_Backspace);
    journey.type(text);
}

void fillIn(Journey& journey, const QString& zipCode = "02118")
{
    enter(journey, "3-4 ID", SampleEmployees::BOSTON);
    enter(journey, "Month", "7");
    enter(journey, "Year", "1992");
    enter(journey, "ZIP code", zipCode);
}

QString textOf(const Journey& journey, const QString& field)
{
    const QQuickItem* item = journey.find(field);
    // A missing field gives a text that no test expects, so the comparison fails with a readable
    // message instead of following a null pointer.
    return item ? item->property("text").toString() : "(no such field)";
}

QJsonObject lastRequest(const Journey& journey)
{
    const auto requests = journey.standIn.requests(Service::Registration);
    // Without any request the object is empty, and looking up a key in it gives an undefined value
    // rather than a crash.
    return requests.isEmpty() ? QJsonObject()
                              : QJsonDocument::fromJson(requests.last().body).object();
}

/// The action bar's skin, and the information button that it shows.
QString barLook(Journey& journey)
{
    const platform::ActionBar& bar = journey.application().navigator().actionBar();
    // The cast is to a reference, so an active view of another type throws instead of going on
    // with a null pointer.
    const auto& home = dynamic_cast<app::ViewBridge&>(*journey.application().getActiveView());
    QStringList look{bar.getStyle("skinClass").toUrl().fileName()};
    for (const QQuickItem* button : home.actionContent) {
        if (button->isVisible())
            look.append(button->objectName());
    }
    return look.join(' ');
}

} // namespace

// A Journey made without an employee opens on the registration form, where most of these tests
// begin.
class RegistrationJourneyTest : public QObject {
    Q_OBJECT

private slots:
    void takesANewcomerToTheWelcomeMessage()
    {
        Journey journey;
        // An untouched form must not complain yet.
        journey.seeNo("Required");
        journey.screenshot("registration");
        fillIn(journey);
        journey.tap("Submit");
        journey.see(SUCCESS);
        journey.seeNo("Submit");
        journey.screenshot("registered");

        const QJsonObject request = lastRequest(journey);
        QCOMPARE(request["EmployeeID"], "TAV1968");
        // Month and year are typed as text but must go out as JSON numbers, while the ZIP code
        // stays a string and so keeps its leading zero.
        QCOMPARE(request["MonthOfBirth"], 7);
        QCOMPARE(request["YearOfBirth"], 1992);
        QCOMPARE(request["ZipCode"], "02118");
        QVERIFY(request["Platform"].toString().startsWith("LINUX"));
        QCOMPARE(request["isEnabled"], true);

        journey.tap("Continue");
        journey.tap("Welcome!");
        journey.seeText("Thank you for using the Ostrel Velder app.");
        // The message has to survive a restart, so showing it once from memory is not enough.
        journey.restart();
        journey.see("Welcome!");
    }

    void listsTheWelcomeMessageBeforeAnyFetchHasAnswered()
    {
        Journey journey;
        // With this service silent, a badge of 1 can only come from the welcome message, which the
        // app must then list by itself.
        journey.standIn.answerNothing(Service::Notification);
        fillIn(journey);
        journey.tap("Submit");
        journey.tap("Continue");
        journey.see("Welcome!");
        QCOMPARE(journey.badge(), 1);
    }

    void eachStepHasItsOwnActionBarAndPage()
    {
        Journey journey;
        tools::Benefits& benefits = journey.standIn.employee(SampleEmployees::BOSTON).benefits;
        const QString market = std::exchange(benefits.market, tools::Benefits::NONE);
        QCOMPARE(barLook(journey), "ActionBarSkin2.qml btnInfo1");

        fillIn(journey);
        journey.fetchAfter([&] { journey.tap("Submit"); });
        QCOMPARE(barLook(journey), "ActionBarSkin3.qml btnInfo2");

        journey.tap("Continue");
        QCOMPARE(barLook(journey), "ActionBarSkin4.qml btnInfo2");

        benefits.market = market;
        journey.push("Your benefits are ready");
        journey.tap("Close");
        QCOMPARE(barLook(journey), "ActionBarSkin1.qml btnInfo1");
        // Each of the four steps must have been recorded once and in this order.
        QCOMPARE(journey.takePageViews(),
                 QStringList({"/android/Registration", "/android/RegistrationConfirmation",
                              "/android/NoMarketOrRetirementOptionWarning", "/android/Home"}));
    }

    void worksByKeyboardAloneAndKeepsTheFocusInSight_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("tablet") << Journey::PORTRAIT;
        QTest::newRow("phone") << Journey::PHONE;
        QTest::newRow("phone on its side") << Journey::PHONE.transposed();
    }

    void worksByKeyboardAloneAndKeepsTheFocusInSight()
    {
        QFETCH(QSize, size);
        Journey journey;
        // Quitting and launching anew puts the size in force from the first layout on, where a
        // resize would test a change of layout instead.
        journey.quit();
        journey.launch(size);
        journey.tabTo("3-4 ID");
        for (const auto& [field, text] : {std::pair{"3-4 ID", "tav1968"},
                                          {"Month", "07"},
                                          {"Year", "1992"},
                                          {"ZIP code", "02118"}}) {
            // Checked at the start of each pass, so it also proves that the Tab of the pass before
            // led to the right field.
            QCOMPARE(journey.focused(), field);
            QVERIFY(journey.isInSight(field));
            journey.seeNo("Required");
            journey.type(text);
            journey.press(Qt::Key_Tab);
        }
        QCOMPARE(journey.focused(), "Submit");
        QVERIFY(journey.isInSight("Submit"));

        journey.press(Qt::Key_Return);
        journey.see(SUCCESS);
        // The focus must move on to the new control by itself, or the Space below would have
        // nothing to press.
        QCOMPARE(journey.focused(), "Continue");
        journey.press(Qt::Key_Space);
        journey.seeNo(SUCCESS);
        journey.tabTo("Welcome!");
    }

    void staysPutWithoutASoftKeyboard()
    {
        Journey journey;
        journey.quit();
        journey.launch(Journey::LANDSCAPE);
        for (const char* field : {"Month", "ZIP code"}) {
            journey.tap(field);
            // Leaves time for the page to shift, had the tap moved it as for a soft keyboard.
            // Afterwards the top, the field and the button must all still be in sight.
            journey.wait(1s);
            for (const char* shown : {"Welcome to Ostrel Velder", "3-4 ID", field, "Submit"})
                QVERIFY2(journey.isInSight(shown), shown);
        }
    }

    void takesPastedAndSoftKeyboardText()
    {
        Journey journey;
        // The space and line break around the ID are what a careless copy brings along;
        // registration must succeed all the same.
        for (const auto& [field, text] : {std::pair{"3-4 ID", " TAV1968\n"}, {"Year", "1992"}}) {
            journey.tap(field);
            QGuiApplication::clipboard()->setText(text);
            journey.press(Qt::Key_V, Qt::ControlModifier);
        }
        for (const auto& [field, text] : {std::pair{"Month", "7"}, {"ZIP code", "02118"}}) {
            journey.tap(field);
            // An input method commits its text in one event without any key presses, so a field
            // that listened to keys alone would miss it.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(journey.find(field), &commit);
        }
        journey.tap("Submit");
        journey.see(SUCCESS);
    }

    void sendsNothingWhileAFieldIsWrong()
    {
        Journey journey;
        // Taken from the devices' clock, so the limit for the year is tested against the app's
        // date and not that of the machine.
        const int thisYear = journey.devices.clock->now().date().year();
        journey.tap("Submit");
        journey.see(FORM_MESSAGE);
        // Submitting the empty form brings the general message only; the complaint of a single
        // field comes later, in the loop.
        journey.seeNo("Required");
        fillIn(journey);

        // Where a range applies, the pair sits on both sides of its edge: 13 is wrong and 12
        // right, 0 wrong and 1 right, 1899 wrong and 1900 right.
        const struct {
            QString field, wrong, complaint, right;
        } mistakes[] = {
            {"Month", "13", "Invalid month", "12"},
            {"Month", "0", "Invalid month", "1"},
            {"Month", "", "Required", "7"},
            {"Year", "1899", "Invalid year", "1900"},
            {"Year", QString::number(thisYear + 1), "Invalid year", QString::number(thisYear)},
            {"3-4 ID", "", "Required", "abc1234"},
            {"ZIP code", "", "Required", "02118"},
        };
        for (const auto& mistake : mistakes) {
            // From the second pass on, this also proves that the right value entered before took
            // the message away.
            journey.seeNo(FORM_MESSAGE);
            enter(journey, mistake.field, mistake.wrong);
            // The general message is back as soon as the wrong text is typed; the field's own
            // complaint is looked for after Submit.
            journey.see(FORM_MESSAGE);
            journey.tap("Submit");
            journey.see(mistake.complaint);
            // The wrong text must stay in the field, for the user to correct.
            QCOMPARE(textOf(journey, mistake.field), mistake.wrong);
            if (mistake.wrong == "13")
                journey.screenshot("invalid-month");

            enter(journey, mistake.field, mistake.right);
            journey.seeNo(mistake.complaint);
        }
        // Eight attempts were made by now, one with the empty form and seven with a mistake, and
        // none may have reached the service.
        QVERIFY(journey.standIn.requests(Service::Registration).isEmpty());
    }

    void refusalLeavesTheFormToBeCorrected()
    {
        Journey journey;
        // Follows one text through three stages: it stays in lower case while typed, goes out in
        // upper case, and stands in the field in upper case after the refusal.
        fillIn(journey, "k1a0b1");
        QCOMPARE(textOf(journey, "ZIP code"), "k1a0b1");
        journey.tap("Submit");
        journey.see(REFUSAL);
        QCOMPARE(lastRequest(journey)["ZipCode"], "K1A0B1");
        journey.tap("Ok");

        // Leaving for the help screen and coming back must not empty the form, which is why the
        // ZIP code is read again below.
        journey.tap("Help");
        journey.see("How do I register?");
        journey.tap("Home");
        journey.tap("What is my 3-4 ID?");
        journey.seeText("This ID is alphanumeric (e.g. abc1234).");
        journey.screenshot("step-1-help");
        journey.tap("Ok");

        QCOMPARE(textOf(journey, "ZIP code"), "K1A0B1");
        enter(journey, "ZIP code", "02118");
        journey.tap("Submit");
        journey.see(SUCCESS);
    }

    void unreachableServiceLeavesTheFormForAnotherTry_data()
    {
        QTest::addColumn<QString>("isPushEnabled");
        QTest::newRow("fails at the push service") << "true";
        QTest::newRow("fails at the registration service") << "false";
    }

    void unreachableServiceLeavesTheFormForAnotherTry()
    {
        QFETCH(QString, isPushEnabled);
        Journey journey(Journey::NEW_DEVICE, {{"push/enabled", isPushEnabled}});
        // With push disabled a notice lies over the form and has to be closed before anything can
        // be typed.
        if (isPushEnabled == "false")
            journey.tap("Ok");
        fillIn(journey);
        journey.standIn.stop();
        journey.tap("Submit");
        journey.tap("Ok");

        journey.standIn.start();
        // Nothing is typed again, so this succeeds only if the failed attempt left all four fields
        // as they were.
        journey.tap("Submit");
        journey.see(SUCCESS);
    }

    void registersWithoutPushAndAsksAgainAtTheNextStart()
    {
        Journey journey(Journey::NEW_DEVICE, {{"push/enabled", "false"}});
        journey.seeText("Push notifications are currently disabled");
        journey.tap("Ok");
        fillIn(journey);
        journey.tap("Submit");
        journey.see(SUCCESS);
        QCOMPARE(lastRequest(journey)["isEnabled"], false);
        // The request carries an ID even without push; the asterisks tell it from a real one.
        QVERIFY(lastRequest(journey)["RegistrationID"].toString().contains("**"));

        // The registration succeeded, yet the next start must show the notice and the form again.
        journey.restart();
        journey.tap("Ok");
        journey.see("Submit");
    }

    void continuesOnceAtEachReleaseOverTheLink()
    {
        Journey journey;
        journey.facade().removeMediator("HomeMediator1");
        const auto& log = support::NotificationLog::attach(
            journey.facade(), {app::ApplicationFacade::REGISTERED_DEVICE_CONFIRMED});
        journey.facade().sendNotification(app::ApplicationFacade::REGISTERED_DEVICE);
        journey.see(SUCCESS);
        journey.settle();
        // Both points are measured once, after settling, so the message has to stay up and in
        // place through all the gestures below.
        const QPointF link = Journey::centerOf(*journey.find("Continue"));
        const QPointF elsewhere = Journey::centerOf(*journey.find(SUCCESS));

        // Only the place of the release counts: pressing on the link and letting go elsewhere does
        // nothing, while the reverse continues once. The counts 0, 1, 2 and 3 also show that no
        // gesture is heard twice.
        journey.drag(link, elsewhere);
        QCOMPARE(log.heard.size(), 0);
        journey.drag(elsewhere, link);
        QCOMPARE(log.heard.size(), 1);
        journey.tap("Continue");
        QCOMPARE(log.heard.size(), 2);
        journey.dragByFinger(link, link);
        QCOMPARE(log.heard.size(), 3);
    }

    void developerModeExistsOnlyInDevAndAcceptsARefusal()
    {
        Journey journey;
        journey.see("Submit");
        for (const auto* name : {"Developer mode", "Device token", "Security key"})
            QVERIFY(!journey.sees(name));

        journey.restart({{"app/env", "dev"}});
        fillIn(journey, "99999");
        journey.tap("Submit");
        journey.tap("Ok");
        // The refused attempt has already filled in the token, and the field shows the very ID
        // that was sent.
        QCOMPARE(textOf(journey, "Device token"),
                 lastRequest(journey)["RegistrationID"].toString());
        QCOMPARE(textOf(journey, "Security key").size(), 64);
        // Locked until "Developer mode" is tapped; only then can the token be replaced.
        QVERIFY(!journey.find("Device token")->isEnabled());

        // Or the warning of the first fetch would replace the refusal.
        journey.standIn.registerDevice("by-hand", SampleEmployees::BOSTON);
        journey.tap("Developer mode");
        enter(journey, "Device token", "by-hand");
        journey.screenshot("developer");
        journey.tap("Submit");
        journey.see(REFUSAL);
        journey.tap("Ok");
        // The service still refuses, but in developer mode closing the refusal leads on to
        // success, and the app keeps the token typed by hand.
        journey.see(SUCCESS);
        QCOMPARE(journey.facade().proxy<app::RegistrationProxy>().registrationId(), "by-hand");
    }

    void aDeviceRegisteredWithoutATokenClosesTheStripOfEachSwipe()
    {
        constexpr auto CHECKING = "Checking for new messages…";
        Journey journey(Journey::NEW_DEVICE, {{"app/env", "dev"}});
        fillIn(journey);
        // Tapped before any attempt to register, so no token has been filled in and the device
        // registers with an empty ID.
        journey.tap("Developer mode");
        QCOMPARE(textOf(journey, "Device token"), "");
        journey.tap("Submit");
        journey.tap("Continue");
        QCOMPARE(journey.facade().proxy<app::RegistrationProxy>().registrationId(), "");

        const auto& log = support::NotificationLog::attach(journey.facade(), {"getNewMessages"});
        for (int swipe = 1; swipe <= 2; ++swipe) {
            // A pull downwards by 150 pixels, the gesture that asks for new messages.
            journey.drag({300, 600}, {300, 750});
            journey.settle();
            // The second swipe matters: it is heard only if the first one ended properly and left
            // nothing waiting.
            QCOMPARE(log.heard.size(), swipe);
            QVERIFY(!journey.sees(CHECKING));
        }
        // Both swipes were heard, yet without an ID neither may lead to a request.
        QVERIFY(journey.standIn.requests(Service::Notification).isEmpty());
    }
};

OSTREL_TEST(RegistrationJourneyTest)
#include "RegistrationJourneyTest.moc"
