/*
 * Uses the Help screen by pointer, keyboard and accessibility interface, and checks its list of
 * questions, the answers and the information dialog. Each test starts a Journey of its own and
 * finds the controls by name; the first and the last question stand for the list.
 */
#include "tests/support/Journey.h"
#include "tests/support/TestRegistry.h"

using support::Journey;
using tools::SampleEmployees;

namespace {
constexpr auto FIRST_QUESTION = "How do I register?";
constexpr auto LAST_QUESTION = "Who can answer my other questions?";
} // namespace

class HelpJourneyTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheAnswerAndMarksTheQuestionReadLast()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.tap("Help");
        QVERIFY(journey.state("Help").selected);

        journey.tap(FIRST_QUESTION);
        journey.seeText("When you first open the app");
        journey.screenshot("help-answer");
        journey.tap("Back");
        // The mark belongs to the question opened last, so it has to move on when another one is
        // read, as the end of the test checks.
        QVERIFY(journey.state(FIRST_QUESTION).selected);
        journey.screenshot("help");

        journey.tabTo(LAST_QUESTION);
        journey.press(Qt::Key_Return);
        journey.seeText("call 911");
        journey.press(Qt::Key_Escape);
        QVERIFY(journey.state(LAST_QUESTION).selected);
        QVERIFY(!journey.state(FIRST_QUESTION).selected);
    }

    void aScreenReaderKnowsTabsFromButtonsAndCanPressBoth()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        // Help comes first, because the question can be found only on the screen that it opens.
        for (const auto& [name, role] :
             {std::pair{"Help", QAccessible::PageTab}, {FIRST_QUESTION, QAccessible::Button}}) {
            QAccessibleInterface* control =
                QAccessible::queryAccessibleInterface(journey.find(name));
            QVERIFY(control);
            QCOMPARE(control->role(), role);
            control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            journey.settle();
        }
        journey.seeText("When you first open the app");
    }

    void keepsTheListWhereItWasLeft()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.resize(Journey::PHONE);
        journey.tap("Help");
        const QPointF atTop = Journey::centerOf(*journey.find(LAST_QUESTION));

        journey.drag({180, 500}, {180, 380});
        const QPointF scrolled = Journey::centerOf(*journey.find(LAST_QUESTION));
        // Part of the 120 pixels may go into recognising the drag, so 50 are enough to show that
        // the list scrolled.
        QVERIFY(scrolled.y() < atTop.y() - 50);

        journey.tap("Home");
        journey.tap("Help");
        // Rounded to whole pixels, so that a tiny fraction does not count as a move.
        QCOMPARE(Journey::centerOf(*journey.find(LAST_QUESTION)).toPoint(), scrolled.toPoint());
    }

    void informationStaysInsideTheSmallestWindow()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.tap("Help");
        journey.tap("Information");
        journey.screenshot("information");

        journey.resize(Journey::PHONE.transposed());
        const QQuickItem& dialog = *journey.find("About Ostrel Velder");
        // PHONE on its side is 640 wide and 360 high.
        QVERIFY(QRectF(0, 0, 640, 360).contains(dialog.mapRectToScene(dialog.boundingRect())));
        // The list behind the open dialog does not count as seen until Ok closes it.
        journey.seeNo(FIRST_QUESTION);
        journey.tap("Ok");
        journey.see(FIRST_QUESTION);
    }
};

OSTREL_TEST(HelpJourneyTest)
#include "HelpJourneyTest.moc"
