/*
 * Sends the decision tree's two requests through a facade and checks what its commands answer. The
 * fixture registers the proxies and the commands under short names and logs the four possible
 * answers. A screen's text depends on the medical plan code held by the BenefitProxy, so a test
 * sets the code first and then asks for the screen. The commands run while the notification is
 * being sent, so the answer can be read from the log straight afterwards.
 */
#include "app/controller/model/DecisionTreeCommands.h"

#include "app/model/BenefitProxy.h"
#include "app/model/DecisionTreeProxy.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

using namespace app;

namespace {

struct Fixture {
    Fixture()
    {
        facade.registerProxy(std::make_unique<BenefitProxy>());
        facade.registerProxy(std::make_unique<DecisionTreeProxy>(DecisionTreeVO()));
        facade.registerCommand<DecisionTreeGetLinksCommand>("getLinks");
        facade.registerCommand<DecisionTreeGetScreenCommand>("getScreen");
    }

    void setPlanCode(const QString& code) const
    {
        facade.proxy<BenefitProxy>().updateMedicalPlanCode(code);
    }

    // Reads only the success answer and does not look for a failure, so pass ids that have a
    // screen.
    std::shared_ptr<DecisionTreeScreenVO> screen(int id)
    {
        facade.sendNotification("getScreen", id);
        return log.lastBody("getScreenSuccess").value<std::shared_ptr<DecisionTreeScreenVO>>();
    }

    support::TestDevices devices;
    platform::Facade facade;
    // Attached to the facade above, which therefore has to be declared first. Only the names
    // listed here are heard.
    support::NotificationLog& log = support::NotificationLog::attach(
        facade, {"getLinksSuccess", "getLinksFailed", "getScreenSuccess", "getScreenFailed"});
};

} // namespace

class DecisionTreeCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void answersTheRootWithItsLinksInOrder()
    {
        Fixture f;
        f.facade.sendNotification("getLinks", 1);
        QList<int> ids;
        for (const auto& link :
             f.log.lastBody("getLinksSuccess").value<QList<DecisionTreeLinkVO>>())
            ids.append(link.id);
        // Compared as a list, so a change in the order of the links fails as well as a missing
        // one.
        QCOMPARE(ids, (QList{3, 4, 5, 6, 46}));

        const auto root = f.screen(1);
        QCOMPARE(root->id(), 1);
        QCOMPARE((QStringList{root->type(), root->header(), root->content()}),
                 (QStringList{"root", "Use Ostrel Velder", ""}));
    }

    void answersEachRequestOnce_data()
    {
        QTest::addColumn<QVariant>("body");
        QTest::addColumn<QStringList>("answers");
        const QStringList failures{"getLinksFailed", "getScreenFailed"};
        // Links and screens are looked up separately, so one request can fail where the other
        // succeeds: 15 has a screen but no links, and -1 has links but no screen.
        QTest::newRow("end of a walk")
            << QVariant(15) << QStringList{"getLinksFailed", "getScreenSuccess"};
        QTest::newRow("link of no screen")
            << QVariant(-1) << QStringList{"getLinksSuccess", "getScreenFailed"};
        QTest::newRow("unknown id") << QVariant(39) << failures;
        // The id must arrive as a number. The text "1" is refused although screen 1 exists.
        QTest::newRow("text") << QVariant("1") << failures;
        QTest::newRow("no body") << QVariant() << failures;
    }

    void answersEachRequestOnce()
    {
        QFETCH(QVariant, body);
        Fixture f;
        f.facade.sendNotification("getLinks", body);
        f.facade.sendNotification("getScreen", body);
        // The full list of names is compared, which also shows that neither request is answered
        // twice.
        QTEST(f.log.takeNames(), "answers");
    }

    // Screen 6 is asked for under three plan codes in one fixture. If filling in the amounts
    // changed the stored screen, the first answer, $900, would come back for 284 instead of
    // $2,000. The amounts thus have to be put into a copy at each request.
    void fillsInTheAmountsOfThePlanHeldNow()
    {
        const struct {
            const char* planCode;
            int screen;
            const char* text;
        } steps[] = {
            {"250", 6, "Level 1 : $900"},
            {"284", 6, "Essential : $2,000"},
            {"251", 10, "Level 2 : 25%"},
            {"252", 23, "Level 3 : $125"},
            {"262", 29, "coverage level (<b>$325</b>)"},
            {"262", 30, "coverage level (<b>$850</b>)"},
            {"256", 6, "Out-of-Area Plan : $0"},
        };
        Fixture f;
        for (const auto& step : steps) {
            f.setPlanCode(step.planCode);
            QVERIFY2(f.screen(step.screen)->content().contains(step.text), step.text);
        }
    }

    // The stored texts mark the places for amounts with braces. For a code without a level these
    // must still be replaced, so the test walks through all the stored screens and asks for each
    // one by its id.
    void showsNoBracesForAPlanCodeWithoutALevel()
    {
        Fixture f;
        f.setPlanCode("256");
        for (const auto& stored : f.facade.proxy<DecisionTreeProxy>().decisionTreeVO().screens()) {
            const QString content = f.screen(stored->id())->content();
            QVERIFY2(!content.contains('{') && !content.contains('}'), qPrintable(content));
        }
    }
};

OSTREL_TEST(DecisionTreeCommandsTest)
#include "DecisionTreeCommandsTest.moc"
