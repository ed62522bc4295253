/*
 * Drives an AdvancedHSlider with simulated presses, drags and hovers and checks its value,
 * highlight, marker and focus ring. Each test builds its own Bench, which places the slider from
 * QML and logs the value held at each track click, so the order of event and change can be
 * checked. Changes of style or range are followed by a driver frame before anything is measured.
 */
#include "tests/kit/ui/SliderBench.h"
#include "tests/support/TestRegistry.h"

using kit::AdvancedHSlider;

namespace {

struct Bench : SliderBench {
    explicit Bench(const QByteArray& settings = {})
        : slider(place<AdvancedHSlider>("import Ostrel.Kit; AdvancedHSlider { x: 50; y: 100; "
                                        "width: 428; value: 50; "
                                        + settings + "}"))
    {
        // The value is read while the event is being sent, so a logged 50 shows that the slider
        // had not moved yet.
        platform::addEventListener(&slider, AdvancedHSlider::TRACK_CLICKED, &slider,
                                   [this] { valuesAtTrackClick.append(slider.value()); });
    }

    AdvancedHSlider& slider;
    QList<double> valuesAtTrackClick;
};

} // namespace

class AdvancedHSliderTest : public QObject {
    Q_OBJECT

private slots:
    void announcesAPressOnTheTrackBeforeMoving_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<double>("pressed");
        QTest::addColumn<bool>("counts");
        QTest::newRow("track") << QByteArray("touch") << 80.0 << true;
        QTest::newRow("highlight by mouse") << QByteArray("mouse") << 20.0 << true;
        QTest::newRow("highlight by touch") << QByteArray("touch") << 20.0 << false;
    }

    void announcesAPressOnTheTrackBeforeMoving()
    {
        QFETCH(QByteArray, mode);
        QFETCH(double, pressed);
        QFETCH(bool, counts);
        Bench bench("ownStyles: ({interactionMode: '" + mode + "'})");

        bench.driver.tapAt(bench.pointOf(bench.slider, pressed));

        // A press at 80 that counts logs 50 and then leaves the slider at 80. A touch on the
        // highlight logs nothing and leaves it at 50.
        QCOMPARE(bench.valuesAtTrackClick, counts ? QList{50.0} : QList<double>());
        QCOMPARE(bench.slider.value(), counts ? pressed : 50);
    }

    void highlightFollowsTheThumbAheadOfTheValue()
    {
        Bench bench;
        const QPointF offCenter(10, 0);
        QCOMPARE(bench.slider.trackHighLight()->width(), 214);

        // The thumb is gripped 10 pixels off its centre and moved with the same offset, so 75
        // comes out exact only if the drag keeps the grip.
        bench.press(bench.pointOf(bench.slider, 50) + offCenter);
        bench.moveTo(bench.pointOf(bench.slider, 75) + offCenter);
        QCOMPARE(bench.slider.value(), 50);
        // The widths in this test fit 14 + 400 * fraction: 214 at 50, 314 at 75, and 14 once the
        // maximum is 0.
        QCOMPARE(bench.slider.trackHighLight()->width(), 314);
        QCOMPARE(bench.slider.skinPart("dataTip")->property("text"), "75.00");

        bench.release();
        QCOMPARE(bench.slider.value(), 75);
        QVERIFY(bench.valuesAtTrackClick.isEmpty());

        bench.slider.setMaximum(0);
        bench.driver.frame();
        QCOMPARE(bench.slider.trackHighLight()->width(), 14);
    }

    void takesItsMarkerAndHighlightFromANewStyleName()
    {
        Bench bench;
        platform::ButtonBase& marker = *bench.slider.baseValueDisplay();
        QVERIFY(!marker.isVisible());

        bench.stage.styles().addRules({{".marked",
                                        QVariantMap{{"includeBaseValueDisplay", true},
                                                    {"trackHighlightColor", 0xff8000},
                                                    {"includeTrack", false}}}});
        bench.slider.setStyleName("marked");
        marker.setLabel("100");
        bench.driver.frame();
        bench.slider.positionBaseValueDisplay(100);

        QVERIFY(marker.isVisible());
        // The marker for 100 is centred on the full width of 428, not on the 414 that the
        // highlight's scale would give.
        QVERIFY(qAbs(marker.x() + marker.width() / 2 - 428) <= 0.5);
        QCOMPARE(bench.slider.trackHighLight()->getStyle("themeColor"), QColor(255, 128, 0));
        // A new style name brings in the marker and the colour, but its includeTrack does not hide
        // the track.
        QVERIFY(bench.slider.track()->isVisible());
    }

    void hidesTheFocusRingUnderThePointer()
    {
        Bench bench;
        const auto* thumb = qobject_cast<platform::Component*>(bench.slider.thumb());
        bench.moveTo({1, 1});

        bench.moveTo(bench.pointOf(bench.slider, 50));
        QCOMPARE(thumb->getStyle("focusThickness"), 0);
        bench.moveTo({1, 1});
        QCOMPARE(thumb->getStyle("focusThickness"), 2);
    }
};

OSTREL_TEST(AdvancedHSliderTest)
#include "AdvancedHSliderTest.moc"
