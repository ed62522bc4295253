/*
 * Walks through the providers tab: choosing a type from a group, reading the list that follows and
 * handing its numbers and links to the device. Three groups open a list that is closed with Done,
 * while the retirement group leads straight to its screen, and choose covers both ways. Other
 * tests send notifications through the facade, or fill the detail view directly, to reach states
 * that the sample data does not give. Sizes and turns are varied because the lists have to scroll
 * and stay in sight.
 */
#include "app/view/components/BenefitProvidersDetailView.h"
#include "tests/support/Journey.h"
#include "tests/support/TestRegistry.h"

using support::Journey;
using tools::SampleEmployees;

namespace {

constexpr auto TAB = "Benefit Providers";
constexpr auto HEALTH = "Health Benefits";
constexpr auto RETIREMENT = "Retirement Benefits";
constexpr auto LIFE = "Life & Disability Benefits";
constexpr auto OTHER = "Other Benefits";
constexpr auto PLACEHOLDER = "[Select one]";
constexpr auto NO_PROVIDERS = "No benefits providers available.";

/// The retirement group has no list, and so no type to choose.
void choose(Journey& journey, const QString& group, const QString& type = {})
{
    journey.tap(group);
    if (!type.isEmpty()) {
        journey.tap(type);
        journey.tap("Done");
    }
}

QStringList selectedToggles(const Journey& journey)
{
    // Starts from all four groups and strikes out those that are neither expanded nor checked, so
    // the result is always in this order. A group with an open list counts through the first
    // state, a pressed toggle through the second.
    QStringList toggles{HEALTH, RETIREMENT, LIFE, OTHER};
    toggles.removeIf([&](const QString& name) {
        const QAccessible::State state = journey.state(name);
        return !state.expanded && !state.checked;
    });
    return toggles;
}

/// What is read after `first`, up to and without `last`.
QStringList namesBetween(const Journey& journey, const QString& first, const QString& last)
{
    // From A, [Select one], Medical, Vision, Done it gives Medical and Vision for the placeholder
    // and "Done". If the first name is missing, indexOf gives -1 and reading starts at the top; if
    // the last is missing, everything to the end is given.
    const QStringList names = journey.names().mid(journey.names().indexOf(first) + 1);
    return names.mid(0, names.indexOf(last));
}

} // namespace

class ProvidersJourneyTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheProvidersOfATypeFromEachGroup_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("portrait") << Journey::PORTRAIT;
        QTest::newRow("landscape") << Journey::LANDSCAPE;
        QTest::newRow("phone") << Journey::PHONE;
    }

    void showsTheProvidersOfATypeFromEachGroup()
    {
        struct Choice {
            QString group, type, title, provider, page;
        };
        // The page is the last part of the expected page view. An empty type means that tapping
        // the group is all there is to choose.
        const QList<Choice> choices{
            {HEALTH, "Vision", "Vision Providers", "EyeMed", "Health/Vision"},
            {RETIREMENT, "", "Retirement Providers", "Ostrel 401(k) Plan", "Retirement/Retirement"},
            {LIFE, "Life Insurance Providers", "Life Insurance Providers",
             "Prudential Insurance Company", "LifeAndDisability/LifeInsurance"},
            {OTHER, "Time Away From Work", "Time Away From Work Provider", "800-555-0136",
             "Other/TimeAway"},
        };
        QFETCH(QSize, size);
        Journey journey(SampleEmployees::NASHVILLE);
        journey.resize(size);
        journey.tap(TAB);
        journey.see("Tennessee--Nashville");
        // Drops the page views of the way here, so that each comparison below holds one visit
        // only.
        journey.takePageViews();

        for (const Choice& choice : choices) {
            choose(journey, choice.group, choice.type);
            journey.see(choice.title);
            journey.see(choice.provider);
            // This heading must show for the retirement group and must be absent for the rest.
            QCOMPARE(journey.sees("All Other Facilities"), choice.group == RETIREMENT);

            journey.tap("Back");
            QCOMPARE(journey.takePageViews(),
                     QStringList({"/android/BenefitProvidersDetail/" + choice.page,
                                  "/android/BenefitProviders"}));
            // No toggle may stay pressed or open after coming back, or the next choice would start
            // from a different state.
            QCOMPARE(selectedToggles(journey), QStringList());
        }
    }

    void opensOneListAtATimeAndScrollsTheLowerOnesUp()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.tap(TAB);
        journey.screenshot("providers");
        // The heading's height on the screen serves to measure scrolling: atRest - titleY() is how
        // far the page has moved up.
        const auto titleY = [&] {
            return Journey::centerOf(*journey.find("Find your providers")).y();
        };
        const qreal atRest = titleY();

        journey.tap(LIFE);
        QCOMPARE(atRest - titleY(), 167.5);
        // Tapping another group closes the open list, so OTHER alone is left selected, and the
        // page moves from 167.5 to 250.
        journey.tap(OTHER);
        QCOMPARE(atRest - titleY(), 250);
        QCOMPARE(selectedToggles(journey), QStringList(OTHER));
        journey.screenshot("providers-scrolled");
        // The topmost list needs no scrolling, so the page returns to where it was.
        journey.tap(HEALTH);
        QCOMPARE(titleY(), atRest);
        QCOMPARE(namesBetween(journey, PLACEHOLDER, "Done"),
                 QStringList({"Medical", "Dental", "Employee Assistance Program",
                              "Prescription Drug", "Vision"}));

        journey.tap("Dental");
        journey.screenshot("providers-open");
        journey.turn();
        // The highlighted entry must survive the turn. The second tap on the same group then
        // closes its list without Done.
        QVERIFY(journey.state("Dental").selected);
        journey.tap(HEALTH);
        QVERIFY(!journey.sees("Done"));

        // In the turned window the page stays put for the same group that moved it by 250 before.
        journey.tap(OTHER);
        QCOMPARE(titleY(), atRest);
        journey.turn();
        // Done on the placeholder chooses nothing: the list closes, no toggle stays selected and
        // the page goes back to rest.
        choose(journey, LIFE, PLACEHOLDER);
        QCOMPARE(titleY(), atRest);
        QVERIFY(!journey.sees("Done"));
        QCOMPARE(selectedToggles(journey), QStringList());

        // On this screen Escape must not lead away, whereas on a provider list it leads back here.
        journey.press(Qt::Key_Escape);
        QCOMPARE(journey.navigationState(), "/states/benefitProviders");
    }

    void keepsDoneInSightOnAPhoneThroughEveryTurn()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.resize(Journey::PHONE);
        journey.tap(TAB);
        // The retirement group is left out because it has no list. Each group is tapped while the
        // one before it is still open.
        for (const char* group : {HEALTH, LIFE, OTHER}) {
            journey.tap(group);
            // Two turns bring the window back to its first shape, so both shapes are checked
            // before the group itself is looked for.
            for (int turn = 0; turn < 2; ++turn) {
                QVERIFY2(journey.isInSight("Done") && journey.isInSight(PLACEHOLDER), group);
                journey.turn();
            }
            QVERIFY2(journey.isInSight("Done") && journey.isInSight(group), group);
        }
    }

    void worksByKeyboardAlone_data() { showsTheProvidersOfATypeFromEachGroup_data(); }

    void worksByKeyboardAlone()
    {
        QFETCH(QSize, size);
        Journey journey(SampleEmployees::NASHVILLE);
        journey.resize(size);
        // A failed check leaves only this lambda, so the steps after it still run.
        const auto take = [&](std::initializer_list<const char*> names) {
            for (const char* name : names) {
                journey.tabTo(name);
                QVERIFY2(journey.isInSight(name), name);
                journey.press(Qt::Key_Return);
            }
        };

        // Done is pressed with nothing chosen, and the focus has to return to the group that
        // opened the list. A keyboard user would otherwise lose their place.
        take({TAB, OTHER, "Done"});
        QCOMPARE(journey.focused(), OTHER);

        take({OTHER});
        // One step down from the placeholder selects the entry after it, which Done then opens.
        journey.tabTo(PLACEHOLDER);
        journey.press(Qt::Key_Down);
        take({"Done", "800-555-0133"});
        QCOMPARE(journey.openedAddresses(), QStringList{"tel:800-555-0133"});
        journey.screenshot("providers-long");
        journey.press(Qt::Key_Escape);
        take({RETIREMENT});
        journey.see("Retirement Providers");
    }

    void warnsOfATypeWithoutProvidersAndStays()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        // The value "-1" leaves both the market and the retirement group without providers. It is
        // sent before the tab is opened, so the screen starts out that way.
        journey.facade().sendNotification("updateMarket", "-1");
        journey.facade().sendNotification("updateRetirementGroup", "-1");
        journey.tap(TAB);

        choose(journey, HEALTH, "Dental");
        journey.see(NO_PROVIDERS);
        journey.tap("Ok");
        // The warning must not undo the choice: after Ok the list is still open with Dental
        // selected.
        QVERIFY(journey.state("Dental").selected);
        QCOMPARE(selectedToggles(journey), QStringList(HEALTH));

        journey.tap(RETIREMENT);
        journey.see(NO_PROVIDERS);
        journey.tap("Ok");
        // The group without a list stays selected too, and turning the window must not make a list
        // appear for it.
        QCOMPARE(selectedToggles(journey), QStringList(RETIREMENT));
        journey.turn();
        QVERIFY(!journey.sees("Done"));
    }

    void listsTheExtraRetirementPlansOnlyForThoseWhoHaveThem_data()
    {
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("neither") << SampleEmployees::NASHVILLE
                                 << QStringList{"800-555-0123", "800-555-0124"};
        QTest::newRow("both") << SampleEmployees::EXECUTIVE
                              << QStringList{"800-555-0123", "800-555-0124", "800-555-0126",
                                             "800-555-0137", "800-555-0138"};
    }

    void listsTheExtraRetirementPlansOnlyForThoseWhoHaveThem()
    {
        QFETCH(QString, employee);
        QFETCH(QStringList, numbers);
        Journey journey(employee);
        journey.tap(TAB);

        // The second visit shows that the extra plans are neither added again nor lost when the
        // screen is built once more.
        for (int visit = 0; visit < 2; ++visit) {
            journey.tap(RETIREMENT);
            // The filter picks out the phone numbers by their common start, so their order is
            // checked as well.
            QCOMPARE(journey.names().filter("800-555"), numbers);
            journey.screenshot("providers-retirement");
            journey.press(Qt::Key_Escape);
        }
        choose(journey, LIFE, "Long-Term Disability Provider");
        QCOMPARE(journey.names().filter("800-555"), QStringList("800-555-0127"));
    }

    void handsNumbersAndAddressesToTheDevice()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.resize(Journey::PHONE);
        journey.tap(TAB);
        choose(journey, HEALTH, "Prescription Drug");
        journey.tap("800-555-0121");
        journey.tap("Web site");
        journey.tap("Network Pharmacy Directory (90-day Prescriptions)");
        journey.tap("Caremark");
        journey.screenshot("providers-links");

        // Four taps but three addresses: the last tap must open nothing. The app also stays on the
        // list while the device takes over.
        QCOMPARE(journey.openedAddresses(),
                 QStringList({"tel:800-555-0121", "https://caremark.example.com/",
                              "https://caremark.example.com/directory"}));
        QCOMPARE(journey.navigationState(), "/states/benefitProvidersDetail");
    }

    void dialsANumberHowEverItIsWritten()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.tap(TAB);
        choose(journey, OTHER, "Time Away From Work");
        QQuickItem* item = journey.find("800-555-0136");
        // Climbs from a number that is on the screen to the view that holds it. If there is no
        // such view, the climb ends in null and the next check stops the test.
        while (item && !qobject_cast<app::BenefitProvidersDetailView*>(item))
            item = item->parentItem();
        QVERIFY(item);

        const QStringList written{"(800) 555-0142", "800.555.0143", "+1 800 555 0144"};
        QList<app::BenefitProviderVO> providers;
        for (const QString& number : written)
            providers.append({.provider = "Leave Line", .phoneNumber = number});
        // The cast needs no check here, as the loop above ends with an item only if it is of this
        // type.
        static_cast<app::BenefitProvidersDetailView*>(item)->setBenefitProviders(providers);
        journey.settle();
        for (const QString& number : written)
            journey.tap(number);

        // Brackets, dots and spaces become plain hyphens: "(800) 555-0142" is dialled as
        // 800-555-0142. A leading +1 is kept, as in +1-800-555-0144.
        QCOMPARE(journey.openedAddresses(),
                 QStringList({"tel:800-555-0142", "tel:800-555-0143", "tel:+1-800-555-0144"}));
    }

    void showsANoteWholeOnAPhone()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.resize(Journey::PHONE);
        journey.tap(TAB);
        choose(journey, OTHER, "Time Away From Work");
        journey.screenshot("providers-note");

        // The note is looked up by a part of its text, because an item is found by its full name.
        // If nothing matches, value(0) gives an empty string where first() would need a filled
        // list.
        const QQuickItem* note = journey.find(journey.names().filter("leave of absence").value(0));
        QVERIFY(note);
        QVERIFY(note->height() > 80);
        // The note must be at least as high as its parent asks for, so that its end is not cut
        // off.
        QVERIFY(note->height() >= note->parentItem()->implicitHeight());
    }

    void leavesAScreenWhoseSelectionIsReset()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.tap(TAB);
        QVERIFY(!journey.sees("Reset market"));

        journey.tap(RETIREMENT);
        // The selection is reset while its list is on the screen, and the app has to go back to
        // the groups by itself.
        journey.facade().sendNotification("updateRetirementGroup", "-1");
        journey.settle();
        QCOMPARE(journey.navigationState(), "/states/benefitProviders");

        // The reset button is offered only in the "dev" environment, which takes a restart to come
        // into force. Tapping it leads all the way home.
        journey.restart({{"app/env", "dev"}});
        journey.tap(TAB);
        journey.screenshot("providers-dev");
        journey.tap("Reset market");
        QCOMPARE(journey.navigationState(), "/states/home");
    }
};

OSTREL_TEST(ProvidersJourneyTest)
#include "ProvidersJourneyTest.moc"
