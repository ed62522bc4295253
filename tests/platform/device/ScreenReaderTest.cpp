/*
 * Checks how announcements reach a screen reader: as the accessible description of the control
 * that has the focus. The bench shows a form with a field and a button, and announces a text each
 * time the focus moves to a control. The tests move the focus by key presses and compare the
 * descriptions while a control has the focus and after it has lost it. A control must get its own
 * description back, with its binding intact.
 */
#include "platform/device/ScreenReader.h"

#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QTest>

using platform::AccessibleScreenReader;

namespace {

struct Bench : support::Workbench {
    Bench()
    {
        // As the kit's controls speak: as they take the focus.
        speaking = QObject::connect(&stage.window(), &QQuickWindow::activeFocusItemChanged, [this] {
            // The window may have no focused item for a moment, and then there is nothing to
            // announce.
            if (QQuickItem* focused = stage.window().activeFocusItem())
                reader.announce(&application, opening + focused->property("text").toString());
        });
        driver.settle();
    }

    // The reader is destroyed before the window, which belongs to the base. Without this, a focus
    // change during teardown would call a reader that is gone.
    ~Bench() { QObject::disconnect(speaking); }

    // Reads the description through the accessibility interface, as assistive software does.
    QString description(const QString& name) const
    {
        return QAccessible::queryAccessibleInterface(driver.find(name))
            ->text(QAccessible::Description);
    }

    AccessibleScreenReader reader;
    // Comes before the focused control's text in each announcement. Tests replace it to vary what
    // is said.
    QString opening = "Said for ";
    QMetaObject::Connection speaking;
    // Members are initialised before the constructor's body, so the controls exist by the time the
    // focus handler is connected. The field's description is bound to hint, which lets tests
    // change it from outside.
    QQuickItem& form = place(R"(
        Column {
            property string hint: "As on your badge"
            Field { text: "KLM4821"; Accessible.name: "3-4 ID"; Accessible.description: hint }
            Pressable { text: "Submit"; width: 200; height: 48 }
        })");
};

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void describesTheControlTakingTheFocusUntilItLosesIt()
    {
        Bench bench;
        bench.driver.tabTo("3-4 ID");
        // The announcement follows the control's own description after a full stop. Submit has
        // none of its own, so below it gets the bare announcement.
        QCOMPARE(bench.description("3-4 ID"), "As on your badge. Said for KLM4821");
        QCOMPARE(bench.description("Submit"), "");

        bench.driver.tabTo("Submit");
        QCOMPARE(bench.description("Submit"), "Said for Submit");
        QCOMPARE(bench.description("3-4 ID"), "As on your badge");
        // The control's own description is still bound to what it describes.
        bench.form.setProperty("hint", "Seven characters");
        QCOMPARE(bench.description("3-4 ID"), "Seven characters");
    }

    void leavesUnsaidWhatOnlyRepeatsTheControlsNameAndRole()
    {
        Bench bench;
        // "Button, Submit" is just the role and name that a screen reader speaks anyway, so no
        // description is set. The field's text differs from its name "3-4 ID", so there the
        // announcement stays.
        bench.opening = "Button, ";
        bench.driver.tabTo("Submit");
        QCOMPARE(bench.description("Submit"), "");
        bench.driver.tabTo("3-4 ID");
        QCOMPARE(bench.description("3-4 ID"), "As on your badge. Button, KLM4821");
    }

    /// Nothing else takes the reader's focus from the control, which keeps the newest text.
    void describesTheControlThatHasTheFocusAlready()
    {
        Bench bench;
        bench.driver.tabTo("3-4 ID");
        // The hint changes while the field is already described. The next announcement must build
        // on the new hint, and leaving the field must bring back that one rather than the hint it
        // had on entry.
        bench.form.setProperty("hint", "Required!");
        bench.reader.announce(&bench.application, "Text input, KLM4821");
        // No full stop is added here, because the hint already ends in an exclamation mark.
        QCOMPARE(bench.description("3-4 ID"), "Required! Text input, KLM4821");
        QCOMPARE(bench.stage.window().activeFocusItem(), bench.driver.find("3-4 ID"));

        bench.driver.tabTo("Submit");
        QCOMPARE(bench.description("3-4 ID"), "Required!");
    }

    // The undescribed row checks that an empty description leaves no stray full stop in front and
    // is given back as empty.
    void aQuickBounceOfTheFocusLeavesTheControlItsOwnDescription_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::newRow("described") << "As on your badge";
        QTest::newRow("undescribed") << "";
    }

    /// The focus leaves and comes back before the control's description is given back.
    void aQuickBounceOfTheFocusLeavesTheControlItsOwnDescription()
    {
        QFETCH(const QString, hint);
        Bench bench;
        bench.form.setProperty("hint", hint);
        QQuickItem* field = bench.driver.find("3-4 ID");
        const auto describedAs = [&](const QString& text) {
            return hint.isEmpty() ? "Said for " + text : hint + ". Said for " + text;
        };

        field->setProperty("text", "1977");
        bench.driver.tabTo("3-4 ID");
        // A second bounce would show a description that grows, as it would if the first
        // announcement were mistaken for the control's own text.
        for (int bounce = 0; bounce < 2; ++bounce) {
            // Both keys are handled before posted work runs, so the field is entered again while
            // its description still holds the announcement.
            bench.driver.pressAtOnce({Qt::Key_Tab, Qt::ShiftModifier | Qt::Key_Backtab});
            QCOMPARE(bench.driver.focused(), "3-4 ID");
            QCOMPARE(bench.description("3-4 ID"), describedAs("1977"));
        }
        bench.driver.tabTo("Submit");
        QCOMPARE(bench.description("3-4 ID"), hint);

        // The text changes while the field is out of focus, so finding "1977" here would mean that
        // an old announcement was reused.
        field->setProperty("text", "1985");
        bench.driver.pressAtOnce({Qt::ShiftModifier | Qt::Key_Backtab});
        QCOMPARE(bench.description("3-4 ID"), describedAs("1985"));
        // Left and entered again before anything posted ran, and then left for good.
        bench.driver.pressAtOnce({Qt::Key_Tab, Qt::ShiftModifier | Qt::Key_Backtab, Qt::Key_Tab});
        QCOMPARE(bench.driver.focused(), "Submit");
        QCOMPARE(bench.description("3-4 ID"), hint);
        // Text equal to the hint could also be a fixed copy. Only a changed hint shows that the
        // binding survived the bounces.
        bench.form.setProperty("hint", "Seven characters");
        QCOMPARE(bench.description("3-4 ID"), "Seven characters");
    }
};

OSTREL_TEST(ScreenReaderTest)
#include "ScreenReaderTest.moc"
