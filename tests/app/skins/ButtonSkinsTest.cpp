/*
 * Checks what the app's stylesheet, given after the kit's, does to buttons and toggles: where they
 * take taps, which label and fill colours they show, and how a toggle is inked. SkinBench places
 * one button from a snippet of QML settings, and the tests then tap it, restyle it or read a pixel
 * of it. Colours that follow a change are read after another frame, so that they show the new
 * state.
 */
#include "app/shell/AppStyles.h"
#include "kit/ui/KitStyles.h"
#include "kit/ui/components/Button.h"
#include "platform/ui/controls/ToggleButton.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The button covers x 100 to 220 and y 200 to 260. The pixel in fill() and the corners in the test
// data are worked out from this, so they must change along with it.
struct SkinBench : support::Workbench {
    explicit SkinBench(const QByteArray& settings)
        : Workbench({kit::styleSheet(), app::styleSheet()})
        , button(place<kit::Button>(
              "import Ostrel.Kit; Button { x: 100; y: 200; width: 120; height: 60; " + settings
              + " }"))
    {
    }

    /// At a place inside the artwork that the label does not reach.
    QColor fill()
    {
        driver.frame();
        return stage.window().grabWindow().pixelColor(110, 230);
    }

    kit::Button& button;
};

} // namespace

class ButtonSkinsTest : public QObject {
    Q_OBJECT

private slots:
    void takesTapsBeyondTheRightAndLowerEdge_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QPointF>("corner");
        // Half of 120 by 60 is 60 by 30, which puts the corner at 220 + 60 and 260 + 30. A third
        // adds 40 by 20, hence 260 and 280.
        QTest::newRow("by a half") << QByteArray() << QPointF(280, 290);
        QTest::newRow("by a third") << QByteArray("styleName: 'barButton'") << QPointF(260, 280);
    }

    void takesTapsBeyondTheRightAndLowerEdge()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QPointF, corner);
        SkinBench bench(settings);
        const QSignalSpy clicks(&bench.button, &kit::Button::clicked);

        // The first two taps are each 2 beyond one limit and within the other, so both limits are
        // tested apart. The third is 2 to the left of the button, where the tap area does not
        // grow.
        bench.driver.tapAt(corner + QPointF(2, -2));
        bench.driver.tapAt(corner + QPointF(-2, 2));
        bench.driver.tapAt({98, 230});
        QCOMPARE(clicks.count(), 0);
        bench.driver.tapAt(corner - QPointF(2, 2));
        QCOMPARE(clicks.count(), 1);
    }

    void showsTheDownLookWhileDisabled()
    {
        SkinBench bench("label: 'Go'; ownStyles: ({ upFontColor: 'red', downFontColor: 'lime' })");
        const QObject& label = *bench.button.skinPart("labelDisplay");
        QCOMPARE(label.property("color"), QColor("red"));

        bench.button.setEnabled(false);
        bench.driver.frame();
        QCOMPARE(label.property("color"), QColor("lime"));
    }

    void tintsTheArtworkUnlessTheColourIsTheNeutralGrey()
    {
        SkinBench bench("");
        const QColor own = bench.fill();
        bench.button.setStyle("mobileBorderColorUp", own);
        // This grey leaves the artwork's own colour in place until isMobileBackgroundVisible is
        // set. Another colour, here #804020, tints the artwork even with that style off.
        bench.button.setStyle("mobileBackgroundColorUp", QColor("#DDDDDD"));
        QCOMPARE(bench.fill(), own);

        bench.button.setStyle("isMobileBackgroundVisible", true);
        QCOMPARE(bench.fill().name(), "#dddddd");
        bench.button.setStyle("isMobileBackgroundVisible", false);
        bench.button.setStyle("mobileBackgroundColorUp", QColor("#804020"));
        QCOMPARE(bench.fill().name(), "#804020");
    }

    void inksAGroupToggleByItsSelectionAndState_data()
    {
        QTest::addColumn<QByteArray>("styleName");
        QTest::newRow("with an icon") << QByteArray("groupToggle");
        QTest::newRow("without") << QByteArray("retirementToggle");
    }

    void inksAGroupToggleByItsSelectionAndState()
    {
        QFETCH(QByteArray, styleName);
        support::Workbench bench({kit::styleSheet(), app::styleSheet()});
        auto& toggle = bench.place<platform::ToggleButton>(
            "ToggleButton { x: 100; y: 200; width: 300; label: 'Health'; styleName: '" + styleName
            + "' }");
        const auto ink = [&] {
            bench.driver.frame();
            return toggle.skin()->property("ink").value<QColor>().name(QColor::HexRgb);
        };
        // By key, since a hovered toggle is blue as well.
        const auto tap = [&] {
            toggle.forceActiveFocus();
            bench.driver.press(Qt::Key_Return);
        };
        const QString white = "#ffffff", blue = "#05a8e5", grey = "#dddddd";
        QCOMPARE(ink(), white);

        tap();
        QVERIFY(toggle.isSelected());
        QCOMPARE(ink(), blue);
        // Selection wins over the disabled state: the ink stays blue, and turns grey only when the
        // toggle is both disabled and unselected.
        toggle.setEnabled(false);
        QCOMPARE(ink(), blue);
        toggle.setSelected(false);
        QCOMPARE(ink(), grey);
        toggle.setEnabled(true);
        QCOMPARE(ink(), white);

        // One press selects and the next deselects, so the ink must end where it began.
        tap();
        tap();
        QVERIFY(!toggle.isSelected());
        QCOMPARE(ink(), white);
    }
};

OSTREL_TEST(ButtonSkinsTest)
#include "ButtonSkinsTest.moc"
