/*
 * Puts questions to a MobileAlert and checks its texts, focus, speech, size and answers.
 * AlertBench listens for both answer events and notes them in order, while ask() fills in the
 * labels and opens the alert. The same alert object serves for every question in a test, so much
 * of what is checked is whether anything of an earlier question, such as its label, focus or
 * action, leaks into the next.
 */
#include "kit/ui/popup/MobileAlert.h"

#include "app/shell/AppStyles.h"
#include "kit/event/AlertEvent.h"
#include "kit/ui/KitStyles.h"
#include "platform/event/EventDispatcher.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QTest>

using kit::AlertEvent;
using support::Driver;

namespace {

struct AlertBench : support::Workbench {
    AlertBench()
        : Workbench({kit::styleSheet(), app::styleSheet()})
    {
        for (const char* type : {"closeAlert", "cancelAlert"}) {
            // Yes gives closeAlert and No gives cancelAlert. With the action added, a Yes to
            // "delete" is noted as "closeAlert delete".
            platform::addEventListener(&alert, type, &alert, [this](AlertEvent& event) {
                answers << event.type() + ' ' + event.action;
            });
        }
    }

    void ask(const QString& action, const QString& cancelLabel = "No")
    {
        alert.setAction(action);
        alert.setCancelLabel(cancelLabel);
        alert.setCloseLabel("Yes");
        alert.show("Really " + action + '?', "Question");
    }

    QStringList shown()
    {
        // Settling first lets a closing alert finish its fade, so an empty list means that it is
        // really gone.
        driver.settle();
        QStringList names = driver.names();
        names.removeDuplicates();
        return names;
    }

    kit::MobileAlert alert;
    QStringList answers;
};

} // namespace

class MobileAlertTest : public QObject {
    Q_OBJECT

private slots:
    void reportsOneAnswerToTheLatestQuestion()
    {
        AlertBench bench;
        bench.ask("save");
        bench.driver.settle();
        bench.ask("delete", "Keep");
        QCOMPARE(bench.shown(), QStringList({"Question", "Really delete?", "Keep", "Yes"}));

        // The place is kept because the button cannot be looked up once the alert has gone. The
        // second tap lands on the same spot and must not add an answer.
        const QPointF yes = Driver::centerOf(*bench.driver.find("Yes"));
        bench.driver.tapAt(yes);
        bench.driver.tapAt(yes);
        QCOMPARE(bench.shown(), QStringList());
        QCOMPARE(bench.answers, QStringList{"closeAlert delete"});
    }

    void staysOpenForAQuestionThatFollowsTheAnswer()
    {
        AlertBench bench;
        // This asks again after each Yes, so the two later questions are answered with No to bring
        // the test to an end.
        platform::addEventListener(&bench.alert, "closeAlert", &bench.alert,
                                   [&] { bench.ask("retry"); });
        bench.ask("save");
        bench.driver.tap("Yes");
        QVERIFY(bench.shown().contains("Really retry?"));

        // The same for one that comes while it fades out.
        bench.driver.tapAt(Driver::centerOf(*bench.driver.find("No")));
        bench.ask("quit");
        bench.driver.tap("No");
        QCOMPARE(bench.shown(), QStringList());
        QCOMPARE(bench.answers,
                 QStringList({"closeAlert save", "cancelAlert retry", "cancelAlert quit"}));
    }

    void startsOnTheCancelButtonAndSpeaksItsPresentLabel()
    {
        AlertBench bench;
        bench.devices.screenReader->active = true;
        QStringList& spoken = bench.devices.screenReader->spoken;
        bench.ask("save");
        QCOMPARE(spoken, QStringList{"Button, No"});
        bench.driver.tabTo("Yes");
        bench.driver.press(Qt::Key_Return);

        spoken.clear();
        bench.ask("delete", "Keep");
        // There is no tabbing here: Return must reach the cancel button again, although Yes was
        // the last one used.
        bench.driver.press(Qt::Key_Return);
        QCOMPARE(spoken, QStringList{"Button, Keep"});
        QCOMPARE(bench.answers, QStringList({"closeAlert save", "cancelAlert delete"}));
    }

    void leavesOutAnEmptyTextAndKeepsOneThatIsNotGiven()
    {
        AlertBench bench;
        bench.ask("save");
        bench.driver.settle();
        const qreal withTitle = bench.alert.height();
        QCOMPARE(bench.driver.description("Question"), "Really save?");
        QVERIFY(bench.driver.state("Question").modal);

        // Without a title, the message names the alert, which a screen reader then reads once.
        bench.alert.setCloseButtonShown(false);
        // No message is given, so "Really save?" stays, while the empty title is left out and the
        // alert becomes lower.
        bench.alert.show(std::nullopt, "");
        QCOMPARE(bench.shown(), QStringList({"Really save?", "No"}));
        QCOMPARE(bench.driver.description("Really save?"), "");
        QVERIFY(bench.alert.height() < withTitle);
    }

    void keepsALongMessageCentredInsideATurnedWindow()
    {
        AlertBench bench;
        bench.ask(QString("a long story ").repeated(400));
        bench.driver.resize(Driver::PHONE.transposed());

        // The turned window is 640 by 360, which puts its centre at 320, 180. The message has over
        // 5200 characters, yet the No button must still be there to tap.
        const QRectF frame(bench.alert.position(), bench.alert.size());
        QVERIFY(QRectF(0, 0, 640, 360).contains(frame));
        QCOMPARE(frame.center(), QPointF(320, 180));
        bench.driver.tap("No");
        QCOMPARE(bench.answers.size(), 1);
    }
};

OSTREL_TEST(MobileAlertTest)
#include "MobileAlertTest.moc"
