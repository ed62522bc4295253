/*
 * Checks how NavigationProxy turns states and named updates into changes of its value object and
 * into notifications. Model holds a facade with this one proxy and a log for two notification
 * names, and its arrow operator leads straight to the proxy. Tests change something through the
 * proxy, then read the value object and take the names heard, which also clears them for the next
 * step.
 */
#include "app/model/NavigationProxy.h"

#include "app/base/constants/States.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/TestRegistry.h"

#include <QSignalSpy>

using namespace app;
using kit::NameValuePairVO;

namespace {

struct Model {
    Model() { facade.registerProxy(std::make_unique<NavigationProxy>()); }

    NavigationProxy* operator->() const { return &facade.proxy<NavigationProxy>(); }

    // Lists the screen ids from the oldest to the one shown. A new model already holds screen 1.
    QList<int> history() const
    {
        QList<int> screens;
        for (const auto& item : (*this)->vo().decisionTreeHistory()->items())
            screens.append(item.destinationScreenId);
        return screens;
    }

    // Has to be declared before the log, whose initialiser attaches to it. The proxy is registered
    // later, in the constructor body, so the log is listening by then.
    platform::Facade facade;
    support::NotificationLog& log = support::NotificationLog::attach(
        facade, {"/navigation/updated", "decisionTreeHistoryUpdated"});
};

} // namespace

class NavigationProxyTest : public QObject {
    Q_OBJECT

private slots:
    void announcesEachNewStateOnce()
    {
        Model model;
        const NavigationVO& vo = model->vo();
        model->setState(States::HOME);
        QCOMPARE(vo.statePrevious(), "");

        model->setState(States::HELP);
        // Setting the current state again is ignored. Three calls give two notifications, and the
        // previous state stays home instead of turning into help.
        model->setState(States::HELP);
        QCOMPARE(vo.statePrevious(), "/states/home");
        QCOMPARE(model.log.takeNames(), QStringList(2, "/navigation/updated"));
        // A change of state is announced without a body, whereas update() sends its pair along.
        QVERIFY(!model.log.lastBody("/navigation/updated").isValid());

        // A state has no entry at all until it is first entered.
        QVERIFY(!vo.statesTraversed().contains(States::BENEFIT_PROVIDERS_DETAIL));
        model->setState(States::BENEFIT_PROVIDERS_DETAIL);
        QVERIFY(vo.statesTraversed().value(States::BENEFIT_PROVIDERS_DETAIL));
    }

    void flagsFollowTheState_data()
    {
        QTest::addColumn<QList<bool>>("homeProvidersHelp");
        QTest::newRow(States::HOME) << QList{true, false, false};
        // The message screen has no flag of its own, while the two detail screens share the flag
        // of their parent screen.
        QTest::newRow(States::MESSAGE) << QList{false, false, false};
        QTest::newRow(States::BENEFIT_PROVIDERS) << QList{false, true, false};
        QTest::newRow(States::BENEFIT_PROVIDERS_DETAIL) << QList{false, true, false};
        QTest::newRow(States::HELP) << QList{false, false, true};
        QTest::newRow(States::HELP_DETAILS) << QList{false, false, true};
    }

    void flagsFollowTheState()
    {
        Model model;
        const NavigationVO& vo = model->vo();
        const QSignalSpy changes(&vo, &NavigationVO::screenFlagsChanged);
        // The row names are the state names themselves, so the tag serves as input.
        model->setState(QTest::currentDataTag());
        QTEST(QList({vo.isHome(), vo.isBenefitProvider(), vo.isHelp()}), "homeProvidersHelp");
        // The flags change under one signal, which is sent even for the message row, where all
        // three end up false.
        QCOMPARE(changes.count(), 1);
    }

    void copiesScrollPositionsIntoTheHeldRecords()
    {
        Model model;
        // Both pointers are taken before the updates. They must show the new values afterwards, so
        // the proxy has to fill the existing records and not put others in their place.
        const kit::ScrollPositionVO* inbox = model->vo().scrollPositions();
        const kit::ScrollPositionVO* help = model->vo().scrollPositionsHelpList();
        kit::ScrollPositionVO reported;

        reported.setVerticalScrollPosition(120);
        reported.setHorizontalScrollPosition(3);
        model->update(NameValuePairVO("updateScrollPosition", &reported));
        // Reusing the record proves that values are copied: the inbox must still say 120 after
        // this record has changed to 40.
        reported.setVerticalScrollPosition(40);
        model->update(NameValuePairVO("updateScrollPositionHelpList", &reported));
        // A body of the wrong type must leave the stored position at 120 and 3.
        model->update(NameValuePairVO("updateScrollPosition", "no record"));

        QCOMPARE(inbox->verticalScrollPosition(), 120);
        QCOMPARE(inbox->horizontalScrollPosition(), 3);
        QCOMPARE(help->verticalScrollPosition(), 40);
    }

    void historyAlwaysKeepsTheScreenShown()
    {
        Model model;
        model->update(NameValuePairVO("decisionTreeHistoryAppend", DecisionTreeHistoryItemVO{5}));
        model->update(NameValuePairVO("decisionTreeHistoryAppend", DecisionTreeHistoryItemVO{9}));
        // The history grows from 1 to 1, 5, 9, and the removal takes the newest entry, which
        // leaves 1, 5.
        model->update(NameValuePairVO("decisionTreeHistoryRemove"));
        QCOMPARE(model.history(), QList({1, 5}));

        model.log.takeNames();
        model->update(NameValuePairVO("decisionTreeHistoryReset"));
        // The history is announced before the general update, and the comparison fixes that order.
        QCOMPARE(model.log.takeNames(),
                 QStringList({"decisionTreeHistoryUpdated", "/navigation/updated"}));
        // After the reset only screen 1 is left, and removing it is refused because the history
        // may not become empty.
        model->update(NameValuePairVO("decisionTreeHistoryRemove"));
        QCOMPARE(model.history(), QList{1});
    }

    void answersEveryUpdateWithItsPair()
    {
        Model model;
        for (const char* name : {"unknown", "updateIsUseOstrelVelderInitialPopupShown"}) {
            // Runs before each update, so in the second round it shows that the unknown name has
            // not set the flag.
            QVERIFY(!model->vo().isOstrelVelderInitialPopupShown());
            const NameValuePairVO pair(name, true);
            model->update(pair);
            // An unknown name changes nothing but is still answered, with the same name and value
            // that came in.
            QCOMPARE(model.log.takeNames(), QStringList{"/navigation/updated"});
            QCOMPARE(model.log.lastBody("/navigation/updated").value<NameValuePairVO>(), pair);
        }
        QVERIFY(model->vo().isOstrelVelderInitialPopupShown());
    }
};

OSTREL_TEST(NavigationProxyTest)
#include "NavigationProxyTest.moc"
