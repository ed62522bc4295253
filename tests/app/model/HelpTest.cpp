/*
 * Checks how HelpVO sorts the flat texts of the HelpContents bundle into topics and questions, and
 * how choosing a question marks it and opens its answer. HelpVO is given the number of topics and
 * a list with the number of questions in each, and the tests fill the bundle before building it.
 * The last test goes through a facade with the proxy and command registered, and watches both the
 * question objects and the notifications sent.
 */
#include "app/base/utils/Bundles.h"
#include "app/controller/model/ShowSelectedQuestionCommand.h"
#include "app/model/HelpProxy.h"
#include "platform/mvc/StateMachine.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

#include <QSignalSpy>

using namespace app;

namespace {

// The reference points into the help object, which must outlive it. The topic counts from zero,
// and help without topics must not be passed, as its topic list is null.
const QList<HelpQuestionVO*>& questionsOf(const HelpVO& help, int topic)
{
    return help.helpTopics()->items().at(topic)->topicQuestions()->items();
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void arrangesTheBundlesTextsByTopic()
    {
        const support::TestDevices devices;
        // Keys count from one and ids from zero: helpTopic1Q4 becomes question "3" of topic "0".
        platform::runtime().resources().addResourceBundle(
            {"en_US",
             "HelpContents",
             {{"helpTopic1Label", "Pay"}, {"helpTopic1Q4", "When?"}, {"helpTopic1A4", "Friday."}}});

        // The list has one number for two topics, so the first gets five questions and the second
        // none.
        const HelpVO help(2, QList{5});
        const HelpQuestionVO& fourth = *questionsOf(help, 0).at(3);
        QCOMPARE((QStringList{fourth.topicID(), fourth.topicLabel(), fourth.questionID(),
                              fourth.questionLabel(), fourth.questionContent()}),
                 (QStringList{"0", "Pay", "3", "When?", "Friday."}));
        // A question whose text is missing keeps its place with a null label, so later questions
        // do not move up.
        QVERIFY(questionsOf(help, 0).first()->questionLabel().isNull());
        QVERIFY(questionsOf(help, 1).isEmpty());

        // Without topics, or without the list of question counts, there is no topic list at all,
        // not an empty one.
        QVERIFY(!HelpVO(0, QList{5}).helpTopics());
        QVERIFY(!HelpVO(2).helpTopics());
    }

    void everyBuiltInQuestionHasItsTexts()
    {
        const support::TestDevices devices;
        Bundles::load();
        const HelpVO help(2, QList{5, 3});
        const auto questions = questionsOf(help, 0) + questionsOf(help, 1);
        QCOMPARE(questions.size(), 8);
        for (const HelpQuestionVO* question : questions) {
            QVERIFY(!question->topicLabel().isEmpty());
            QVERIFY(!question->questionLabel().isEmpty());
            QVERIFY(!question->questionContent().isEmpty());
        }
    }

    void choosingAQuestionMovesTheMarkAndOpensItsAnswer()
    {
        constexpr auto SHOW = "showSelectedQuestionDetail";
        const support::TestDevices devices;
        platform::Facade facade;
        facade.registerProxy(std::make_unique<HelpProxy>(std::make_unique<HelpVO>(1, QList{2})));
        facade.registerCommand<ShowSelectedQuestionCommand>(SHOW);
        const auto& log =
            support::NotificationLog::attach(facade, {platform::StateMachine::ACTION});
        const auto& help = facade.proxy<HelpProxy>();
        const auto& questions = questionsOf(help.helpVO(), 0);
        // The spy starts before the first choice, so it counts two changes: the mark being set and
        // later taken away.
        const QSignalSpy firstChanged(questions[0], &HelpQuestionVO::isSelectedChanged);

        facade.sendNotification(SHOW, questions[0]);
        facade.sendNotification(SHOW, questions[1]);
        // A notification without a question must leave the second one chosen and open nothing.
        // That is why three notifications give two entries in the log.
        facade.sendNotification(SHOW);

        QCOMPARE(help.selectedQuestionVO(), questions[1]);
        QVERIFY(!questions[0]->isSelected() && questions[1]->isSelected());
        QCOMPARE(firstChanged.size(), 2);
        QCOMPARE(log.heard.size(), 2);
        QCOMPARE(log.heard.last().type, "/actions/goto/helpDetails");
    }
};

OSTREL_TEST(HelpTest)
#include "HelpTest.moc"
