/*
 * Opens and closes the bubble of an information icon by mouse, touch, keyboard and code, and
 * checks where the bubble lands, what is announced and where the focus goes. Bench places one icon
 * and listens on the application, so a test acts, then takes the log and compares it with the
 * expected openings and closings. Geometry is measured in scene coordinates after a frame, since
 * the bubble lives in the application's pop-up layer and not inside the icon. Tests that must not
 * react to hovering start from BY_CLICK_ONLY.
 */
#include "kit/ui/components/AdvancedIconInformation.h"

#include "kit/ui/KitStyles.h"
#include "platform/event/EventDispatcher.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QQmlProperty>
#include <QSignalSpy>

using namespace kit;
using support::Driver;

namespace {

constexpr auto ICON = "About Salary";
constexpr auto TEXT = "Your yearly pay before tax, without overtime.";
// A resting place for the pointer, away from the icon at 220, 400 and from its bubble.
constexpr QPoint ELSEWHERE(590, 10);

QRectF sceneBox(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect());
}

/// One information icon, with a log of its openings and closings.
struct Bench : support::Workbench {
    // The settings are pasted in before the closing brace of the QML object, so they must be valid
    // QML property lines.
    explicit Bench(const QByteArray& settings = {})
        : Workbench({styleSheet()})
        , icon(place<AdvancedIconInformation>(R"(import Ostrel.Kit; AdvancedIconInformation {
              x: 220; y: 400
              popUpImageLabelDisplayValue: "Salary"
              textDisplayValue: "Your yearly pay <b>before tax</b>, without overtime."
              )" + settings + "}"))
    {
        // Both events are caught at the application, so they have to travel up from the icon.
        // Dropping the last five letters turns "openPopUp" into "open" and "closePopUp" into
        // "close".
        for (const QString type : {"openPopUp", "closePopUp"})
            platform::addEventListener(&application, type, &application,
                                       [this, type] { heard << type.chopped(5); });
        // The pointer is parked last, so that a later hover over the icon counts as entering it.
        hover(ELSEWHERE);
    }

    template <typename Part = QQuickItem>
    Part& part(const char* name) const
    {
        // The name must belong to a part the current skin has, and the part must be of the asked
        // type, because the cast is dereferenced at once.
        return *qobject_cast<Part*>(icon.skinPart(name));
    }

    BubblePopUpInformation& bubble() const { return part<BubblePopUpInformation>("bubblePopup"); }
    QPointF button() const { return Driver::centerOf(part("popUpImageButton")); }
    QPointF label() const { return Driver::centerOf(part("popUpImageLabelDisplay")); }
    // Taking the log also empties it, so each comparison covers just what happened since the one
    // before.
    QString takeHeard() { return std::exchange(heard, {}).join(' '); }

    void moveButtonTo(const QPointF& center)
    {
        // Shifts the whole icon by the distance its button still has to go, so the button's centre
        // ends on the given point wherever the skin puts it. The frame lets an open bubble follow.
        icon.setPosition(icon.position() + center - button());
        driver.frame();
    }

    void hover(const QPointF& position)
    {
        QTest::mouseMove(&stage.window(), position.toPoint());
        driver.frame();
    }

    /// The tip lies in line with the icon's middle, just off the icon and between it and the body.
    void verifyBubblePointsAtIcon() const
    {
        const QRectF box = sceneBox(bubble());
        const QPointF tip =
            Driver::centerOf(*qobject_cast<QQuickItem*>(bubble().skinPart("bubbleTipImage")));
        const QPointF reach = tip - button();
        // One part of the reach must be zero, which puts the tip straight above, below or beside
        // the button. The Manhattan length is then the plain distance: a reach of (0, 28) gives 0
        // and 28, which passes.
        QCOMPARE(std::min(qAbs(reach.x()), qAbs(reach.y())), 0);
        QVERIFY(reach.manhattanLength() > 24 && reach.manhattanLength() < 32);
        QVERIFY(!box.contains(button()));
        QVERIFY(QRectF({}, stage.size()).contains(box));
    }

    AdvancedIconInformation& icon;
    QStringList heard;
};

// With rolling over and out switched off, moving the pointer neither opens nor closes the bubble,
// and the tests can place it freely.
constexpr auto BY_CLICK_ONLY =
    "isMouseClickDependent: true; isRollOverDependent: false; isRollOutDependent: false;";

} // namespace

class AdvancedIconInformationTest : public QObject {
    Q_OBJECT

private slots:
    void bubblePointsAtItsIcon_data()
    {
        // The direction from the icon to the bubble's middle.
        QTest::addColumn<QPoint>("direction");
        // The names tell where the tip sits on the bubble, not where the bubble goes: with the tip
        // above left, the bubble's middle lies to the right of and below the icon, hence (1, 1).
        QTest::newRow("aboveLeft") << QPoint(1, 1);
        QTest::newRow("aboveRight") << QPoint(-1, 1);
        QTest::newRow("belowLeft") << QPoint(1, -1);
        QTest::newRow("belowRight") << QPoint(-1, -1);
        QTest::newRow("leftAbove") << QPoint(1, 1);
        QTest::newRow("leftBelow") << QPoint(1, -1);
        QTest::newRow("rightAbove") << QPoint(-1, 1);
        QTest::newRow("rightBelow") << QPoint(-1, -1);
    }

    void bubblePointsAtItsIcon()
    {
        QFETCH(QPoint, direction);
        const QString position = QTest::currentDataTag();
        Bench bench(BY_CLICK_ONLY);
        bench.driver.resize(Driver::LANDSCAPE);
        // The icon needs enough room on all sides here, because the skin must keep the very
        // position that was asked for.
        bench.moveButtonTo({400, 300});
        bench.icon.setStyle("popUpTipPosition", position);

        bench.driver.tap(ICON);

        bench.driver.see(TEXT);
        QCOMPARE(bench.bubble().skin()->state(), position);
        bench.verifyBubblePointsAtIcon();
        const QPointF away = Driver::centerOf(bench.bubble()) - bench.button();
        // Each product is positive when the signs agree. For aboveRight, (-1, 1), a bubble lying
        // at (-60, 80) from the button gives 60 and 80.
        QVERIFY(away.x() * direction.x() > 0 && away.y() * direction.y() > 0);
        bench.driver.screenshot("bubble-" + position);
    }

    void bubbleStaysInsideTheWindow()
    {
        Bench bench(BY_CLICK_ONLY);
        bench.driver.resize(Driver::PHONE);
        for (const QVariant& item : PopUpTipPosition::getProvider()) {
            bench.icon.setStyle("popUpTipPosition", item.toMap()["data"]);
            // Four points near the corners and the one midway between them, tried with each
            // position. The skin's state is not compared here, just the text, the tip and the
            // window's bounds.
            for (const QPointF place :
                 {QPointF(24, 24), {336, 24}, {180, 320}, {24, 616}, {336, 616}}) {
                // Closing first makes the tap open the bubble anew at the new place, not act on
                // the one left from the last round.
                bench.icon.closePopUp();
                bench.moveButtonTo(place);
                bench.driver.tapAt(place);
                QVERIFY(bench.driver.sees(TEXT));
                bench.verifyBubblePointsAtIcon();
            }
        }
    }

    void oversizedBubbleShrinksAndScrolls()
    {
        Bench bench(QByteArray(BY_CLICK_ONLY)
                    + "popUpDefaultStyle: 'warningBubble'; ownStyles: ({ popUpWidth: 500 })");
        bench.icon.setTextDisplayValue(
            QString("Only regular pay counts towards the plan. ").repeated(40));
        bench.driver.tap(ICON);
        QCOMPARE(bench.bubble().width(), 500);
        bench.driver.screenshot("bubble-long");

        bench.driver.resize(Driver::PHONE);
        bench.verifyBubblePointsAtIcon();
        const auto& text = *qobject_cast<QQuickItem*>(bench.bubble().skinPart("textDisplay"));
        // The text runs past the bubble's lower edge, so there is something to scroll.
        QVERIFY(sceneBox(text).bottom() > sceneBox(bench.bubble()).bottom());
        bench.driver.tabTo("Close");
        // One step back from the close button puts the focus where the End key scrolls the text,
        // which brings its last line inside the bubble.
        bench.driver.press(Qt::Key_Backtab);
        bench.driver.press(Qt::Key_End);
        QVERIFY(sceneBox(text).bottom() < sceneBox(bench.bubble()).bottom());

        bench.driver.resize(Driver::PORTRAIT);
        // The shrinking must not overwrite the wanted width: with room again, the bubble returns
        // to 500.
        QCOMPARE(bench.bubble().width(), 500);
    }

    void bubbleFollowsItsIconAndLeavesWithIt()
    {
        Bench bench(BY_CLICK_ONLY);
        bench.driver.tap(ICON);

        bench.moveButtonTo({100, 40});
        bench.verifyBubblePointsAtIcon();

        // Hiding the icon hides its open bubble, and showing it again brings the bubble back
        // without a new tap.
        bench.icon.setVisible(false);
        QVERIFY(!bench.driver.sees(TEXT));
        bench.icon.setVisible(true);
        bench.driver.see(TEXT);
        // From here on bench.icon refers to a deleted object, so just the pop-up layer may be
        // looked at. It must be empty, or the bubble has outlived its icon.
        delete &bench.icon;
        QVERIFY(bench.application.popUpLayer().childItems().isEmpty());
    }

    void offsetsTheBubbleByTheAnchorsSize_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("anchorSize");
        QTest::addColumn<QPointF>("offset");
        // At sizes up to 20 the bubble is shifted back by 0.8 of the anchor: 20 gives -16, and 10
        // gives -8 in a later row. From 21 on it starts in line with the anchor.
        QTest::newRow("largest small anchor") << "aboveLeft" << 20 << QPointF(-16, 2);
        QTest::newRow("smallest large anchor") << "aboveLeft" << 21 << QPointF(0, 2);
        // Ends in line means anchor size minus bubble size: 40 - 200 = -160 across, and 30 - 100 =
        // -70 down in the row for leftBelow.
        QTest::newRow("right ends in line") << "aboveRight" << 40 << QPointF(-160, 2);
        // Being in line would give 16 - 200 = -184; the small anchor adds 0.6 of its size, 9.6,
        // which makes -174.4.
        QTest::newRow("right end, small") << "belowRight" << 16 << QPointF(-174.4, -2);
        QTest::newRow("bottom ends in line") << "leftBelow" << 30 << QPointF(2, -70);
        QTest::newRow("top end, small") << "rightAbove" << 10 << QPointF(-2, -8);
        QTest::newRow("no position") << "nowhere" << 10 << QPointF(0, -2);
    }

    void offsetsTheBubbleByTheAnchorsSize()
    {
        QFETCH(QString, position);
        QFETCH(int, anchorSize);
        QFETCH(QPointF, offset);
        Bench bench("explicitPopupPositionXOffset: 3; explicitPopupPositionYOffset: 5; ownStyles: "
                    "({ popUpWidth: 200, popUpHeight: 100 })");
        auto& anchor = bench.part<PopUpAnchor>("popUpAnchor");
        QQmlProperty::write(&anchor, "width", anchorSize);
        QQmlProperty::write(&anchor, "height", anchorSize);

        bench.icon.setStyle("popUpTipPosition", position);
        bench.driver.frame();

        // The explicit offsets are added to the calculated ones: (-16, 2) becomes (-13, 7).
        QCOMPARE(
            QPointF(anchor.calculatedPopupPositionXOffset, anchor.calculatedPopupPositionYOffset),
            offset + QPointF(3, 5));
        // The bubble is handed the position as it stands, even one that is not known.
        QCOMPARE(bench.bubble().getStyle("popUpTipPosition"), position);
    }

    void opensWhileThePointerIsOverButtonOrLabel()
    {
        Bench bench;
        bench.hover(bench.label());
        QCOMPARE(bench.takeHeard(), "open");
        QVERIFY(bench.driver.sees(TEXT));
        // A tap on the label and the move on to the button happen while the bubble is open, and
        // neither is announced.
        bench.driver.tapAt(bench.label());
        bench.hover(bench.button());
        QCOMPARE(bench.takeHeard(), "");

        bench.driver.tapAt(bench.button());
        bench.hover(ELSEWHERE);
        // The tap on the button is announced as an opening although the bubble was already
        // showing; leaving then closes it.
        QCOMPARE(bench.takeHeard(), "open close");
        QVERIFY(!bench.driver.sees(TEXT));

        bench.icon.setPopUpImageLabelDisplayValue("Yearly salary");
        bench.icon.setIsRollOutDependent(false);
        bench.icon.setIsMouseClickDependent(false);
        // The longer label needs a frame to be laid out before its centre is measured for the loop
        // below.
        bench.driver.frame();
        for (const QPointF position : {bench.label(), QPointF(ELSEWHERE), bench.button()})
            bench.hover(position);
        bench.driver.tapAt(bench.button());
        // Entering the label opens the bubble. Leaving no longer closes it, coming back does not
        // announce it again, and the tap has no effect.
        QCOMPARE(bench.takeHeard(), "open");
    }

    void worksByTouchAsItComes()
    {
        Bench bench;
        bench.driver.tapByFinger(bench.button());
        QVERIFY(bench.driver.sees(TEXT));

        bench.driver.tapByFinger(Driver::centerOf(*bench.driver.find("Close")));
        QVERIFY(!bench.driver.sees(TEXT));
    }

    void worksByKeyboard()
    {
        Bench bench;
        bench.driver.tabTo(ICON);
        bench.driver.press(Qt::Key_Space);
        bench.driver.press(Qt::Key_Escape);
        QCOMPARE(bench.takeHeard(), "open close");

        // Each round opens with Return on the icon, so it depends on the round before having given
        // the focus back.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            bench.driver.press(Qt::Key_Return);
            bench.driver.tabTo("Close");
            bench.driver.press(key);
            QCOMPARE(bench.takeHeard(), "open close");
            QCOMPARE(bench.driver.focused(), ICON);
        }
    }

    void leavesTheFocusWithAnotherPopUp()
    {
        Bench bench;
        auto& other = bench.place("ButtonBase { label: 'Other' }");
        // The other pop-up holds the focus, and a bubble that opens and closes by hovering must
        // not pull it away to the icon.
        bench.application.popUpLayer().addPopUp(other, false);
        bench.driver.tabTo("Other");

        bench.hover(bench.button());
        bench.hover(ELSEWHERE);

        QCOMPARE(bench.takeHeard(), "open close");
        QCOMPARE(bench.driver.focused(), "Other");
    }

    void closesAtTheNextPressWhenClickDependent()
    {
        Bench bench(BY_CLICK_ONLY);
        bench.driver.tapAt(bench.label());
        bench.driver.tapAt(bench.button());
        // The second tap gives two entries: its press closes the open bubble, and its click opens
        // it again.
        QCOMPARE(bench.takeHeard(), "open close open");

        bench.icon.openPopUp();
        bench.driver.tapAt(ELSEWHERE);
        bench.driver.tapAt(ELSEWHERE);
        // The call announces an opening though the bubble is already open. The first tap elsewhere
        // closes it, and the second finds nothing to close.
        QCOMPARE(bench.takeHeard(), "open close");

        bench.icon.isPopupMouseDownClosing = false;
        bench.driver.tap(ICON);
        bench.driver.tap(TEXT);
        // With closing by press switched off, a tap on the text leaves the bubble open until its
        // close button is used.
        QCOMPARE(bench.takeHeard(), "open");
        bench.driver.tap("Close");
        QCOMPARE(bench.takeHeard(), "close");

        bench.icon.setIsMouseClickDependent(false);
        bench.icon.openPopUp();
        bench.driver.tapAt(ELSEWHERE);
        QCOMPARE(bench.takeHeard(), "open");
    }

    void pressOnTheBubbleNeverReachesWhatLiesUnderIt()
    {
        Bench bench(BY_CLICK_ONLY);
        // This button ends at y 390, above the icon at 400, so it lies under the bubble without
        // covering the icon.
        auto& under = bench.place<platform::ButtonBase>("ButtonBase { width: 600; height: 390 }");
        const QSignalSpy clicks(&under, &platform::ButtonBase::clicked);

        bench.driver.tap(ICON);
        bench.driver.tap(TEXT);
        bench.driver.tapByFinger(bench.button());
        bench.driver.tapByFinger(Driver::centerOf(bench.bubble()));
        QCOMPARE(bench.takeHeard(), "open close open close");

        // The bubble now stays open under the press, which must still not get through to the
        // button below.
        bench.icon.isPopupMouseDownClosing = false;
        bench.driver.tap(ICON);
        bench.driver.tap(TEXT);
        QCOMPARE(clicks.size(), 0);
    }

    void handsTextsAndStylesToItsParts()
    {
        Bench bench(
            R"(titleDisplayValue: "Title"; labelDisplay2Value: "Two"; popUpDefaultStyle: "captioned")");
        bench.stage.styles().addRules(
            {{".captioned", QVariantMap{{"skinClass", QUrl("qrc:/kit/CaptionedBubbleSkin.qml")}}}});
        const QSignalSpy changes(&bench.icon, &AdvancedIconInformation::textDisplayValueChanged);

        bench.icon.addOwnStyles({{"popUpImageButtonStyle", "round"},
                                 {"popUpImageButtonWidth", 60},
                                 {"popUpImageButtonHeight", 50},
                                 {"popUpImageLabelDisplayStyle", "quiet"},
                                 {"popUpHeight", 150}});
        // The same text is set twice, and the change signal may come just once.
        for (int repeat = 0; repeat < 2; ++repeat) {
            bench.icon.setTextDisplayValue("New");
            bench.driver.frame();
        }
        bench.driver.tap(ICON);

        QCOMPARE(changes.size(), 1);
        QCOMPARE(bench.bubble().textDisplayValue(), "New");
        QVERIFY(bench.driver.sees("Title") && bench.driver.sees("Two"));
        // The height comes from the style set above, while the width keeps its usual 200.
        QCOMPARE(bench.bubble().size(), QSizeF(200, 150));
        QCOMPARE(bench.part("popUpImageButton").size(), QSizeF(60, 50));
        QCOMPARE(bench.part("popUpImageButton").property("styleName"), "round");
        QCOMPARE(bench.part("popUpImageLabelDisplay").property("styleName"), "quiet");
    }
};

OSTREL_TEST(AdvancedIconInformationTest)
#include "AdvancedIconInformationTest.moc"
