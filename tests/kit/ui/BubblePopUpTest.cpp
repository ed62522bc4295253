/*
 * Checks the bubble itself, apart from any icon: its layout around the tip, its fallback look, its
 * styles, its events and its texts. Most tests build a Bench with the kit's style sheet, place a
 * bubble from QML, change styles through restyle, and read the result from the skin's parts with
 * shown, boxOf and tipImage. Since restyle also runs a frame, the parts can be read right after
 * it. Sizes are taken in the bubble's own coordinates, so they do not depend on where it stands.
 */
#include "kit/ui/KitStyles.h"
#include "kit/ui/popup/BubblePopUpInformation.h"
#include "platform/event/EventDispatcher.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QSignalSpy>

using namespace kit;

namespace {

struct Bench : support::Workbench {
    Bench()
        : Workbench({styleSheet()})
    {
    }

    template <typename Bubble>
    Bubble& placeBubble(const QByteArray& qml)
    {
        return place<Bubble>("import Ostrel.Kit; " + qml);
    }

    // Adds to the component's own styles and runs a frame, without which the skin could still show
    // the old ones.
    void restyle(platform::Component& component, const QVariantMap& styles)
    {
        component.addOwnStyles(styles);
        driver.frame();
    }
};

QVariant shown(const BubblePopUp& bubble, const char* part, const char* property)
{
    return bubble.skinPart(part)->property(property);
}

// The part must be an item of the current skin. Its box is mapped to the bubble, however deeply
// the skin nests it.
QRectF boxOf(const BubblePopUp& bubble, const char* part)
{
    const auto* item = qobject_cast<QQuickItem*>(bubble.skinPart(part));
    return item->mapRectToItem(&bubble, item->boundingRect());
}

QString tipImage(const BubblePopUp& bubble)
{
    return shown(bubble, "bubbleTipImage", "source").toUrl().fileName();
}

} // namespace

class BubblePopUpTest : public QObject {
    Q_OBJECT

private slots:
    void offersThePositionsInOrder()
    {
        QStringList positions;
        for (const QVariant& item : PopUpTipPosition::getProvider()) {
            // Label and data must be the same word, and the joined list below also fixes their
            // order.
            QCOMPARE(item.toMap()["label"], item.toMap()["data"]);
            positions.append(item.toMap()["data"].toString());
        }
        QCOMPARE(
            positions.join(' '),
            "aboveLeft aboveRight belowLeft belowRight leftAbove leftBelow rightAbove rightBelow");
    }

    void isPlainWithoutStyles()
    {
        // This bench gets no style sheet, so the skin has to be named by hand and everything else
        // falls back to built-in values.
        support::Workbench bench;
        bench.stage.styles().setStyle("BubblePopUp", "skinClass",
                                      QUrl("qrc:/qt/qml/Ostrel/Kit/skins/BubblePopUpSkin.qml"));
        auto& bubble = bench.place<BubblePopUp>("import Ostrel.Kit; BubblePopUp {}");

        QCOMPARE(bubble.skin()->state(), "aboveLeft");
        QCOMPARE(bubble.size(), QSizeF(200, 100));
        QCOMPARE(shown(bubble, "bubbleTipImage", "visible"), false);
        QCOMPARE(shown(bubble, "closeButton", "visible"), false);
        QCOMPARE(shown(bubble, "closeButton", "enabled"), false);
        QCOMPARE(shown(bubble, "fillDisplay", "color"), QColor("#F6F2F2"));
        QCOMPARE(shown(bubble, "borderDisplay", "color"), QColor("#F6F2F2"));
        QCOMPARE(shown(bubble, "borderDisplay", "width"), 0);
    }

    void leavesRoomForTheTip_data()
    {
        QTest::addColumn<QRectF>("body");
        QTest::addColumn<QRectF>("tip");
        // The tip takes 8 of the height of 100, leaving a body of 92. It is 9 high and so overlaps
        // the body by 1, which leaves no gap between them.
        QTest::newRow("aboveLeft") << QRectF(0, 8, 200, 92) << QRectF(20, 0, 16, 9);
        // The far ends are counted back from the edges: 200 - 20 - 16 = 164 across and 100 - 9 =
        // 91 down.
        QTest::newRow("belowRight") << QRectF(0, 0, 200, 92) << QRectF(164, 91, 16, 9);
        // At the sides the tip is turned, 9 wide and 16 high, and the body gives up width instead
        // of height.
        QTest::newRow("leftAbove") << QRectF(8, 0, 192, 100) << QRectF(0, 20, 9, 16);
        QTest::newRow("rightBelow") << QRectF(0, 0, 192, 100) << QRectF(191, 64, 9, 16);
    }

    void leavesRoomForTheTip()
    {
        QFETCH(QRectF, body);
        QFETCH(QRectF, tip);
        Bench bench;
        auto& bubble = bench.placeBubble<BubblePopUp>("BubblePopUp {}");

        bench.restyle(bubble, {{"popUpTipPosition", QTest::currentDataTag()}});

        QCOMPARE(boxOf(bubble, "contentGroup"), body);
        QCOMPARE(boxOf(bubble, "bubbleTipImage"), tip);
        // The close button keeps 10 from the body's corner, not the bubble's: for aboveLeft the
        // body's corner is (200, 8), so the button's is (190, 18).
        QCOMPARE(boxOf(bubble, "closeButton").topRight(), body.topRight() + QPointF(-10, 10));
    }

    void keepsItsTipUntilAValidPositionComes()
    {
        Bench bench;
        // Takes away the image for one position before the bubble is made, for the last step of
        // this test.
        bench.stage.styles().setStyle("BubblePopUp", "bubbleTipImageLeftAbove", {});
        auto& bubble = bench.placeBubble<BubblePopUp>(
            "BubblePopUp { ownStyles: ({ popUpTipPosition: 'rightBelow' }) }");

        // A disabled bubble still has to show its position as the skin's state.
        bubble.setEnabled(false);
        bench.restyle(
            bubble,
            {{"popUpTipPosition", "nowhere"}, {"bubbleTipImageRightBelow", QUrl("other.svg")}});
        // An unknown position changes nothing, and the new image for the current position is not
        // picked up along with it.
        QCOMPARE(bubble.skin()->state(), "rightBelow");
        QCOMPARE(tipImage(bubble), "tip-right.svg");

        bench.restyle(bubble, {{"popUpTipPosition", "leftAbove"}});
        QCOMPARE(bubble.state(), "leftAbove");
        QCOMPARE(bubble.skin()->state(), "leftAbove");
        // The position is valid and taken over, but it has no image, so the former one stays.
        QCOMPARE(tipImage(bubble), "tip-right.svg");
    }

    void takesStylesByNameButNotByANewStyleName()
    {
        Bench bench;
        bench.stage.styles().setStyle(".red", "fillColor", QColor(Qt::red));
        auto& bubble = bench.placeBubble<BubblePopUp>(
            "BubblePopUp { ownStyles: ({ borderColor: 0xFF8000 }) }");
        // Colours may come as numbers: 0xFF8000 is 255, 128, 0. Further down a text such as
        // "#00FF00" works as well.
        QCOMPARE(shown(bubble, "borderDisplay", "color"), QColor(255, 128, 0));

        bubble.setStyleName("red");
        bench.driver.frame();
        // The rule for the new style name sets a red fill, yet the bubble stays white: a style
        // must be set by its own name to take effect here.
        QCOMPARE(shown(bubble, "fillDisplay", "color"), QColor(Qt::white));

        bench.restyle(bubble,
                      {{"fillColor", "#00FF00"},
                       {"borderColor", 0x0000FF},
                       {"borderSize", 3},
                       {"cornerRadius", 5},
                       {"includeTip", false},
                       {"includeCloseButton", false}});
        QCOMPARE(shown(bubble, "fillDisplay", "color"), QColor(Qt::green));
        QCOMPARE(shown(bubble, "fillDisplay", "radius"), 5);
        QCOMPARE(shown(bubble, "borderDisplay", "color"), QColor(Qt::blue));
        QCOMPARE(shown(bubble, "borderDisplay", "width"), 3);
        QCOMPARE(shown(bubble, "bubbleTipImage", "visible"), false);
        QVERIFY(!bench.driver.sees("Close"));
    }

    void tellsOnlyItsOwnListenersOfAClickOnClose()
    {
        Bench bench;
        auto& bubble = bench.placeBubble<BubblePopUp>("BubblePopUp {}");
        QStringList heard;
        // The listener on the application is there to prove that the event does not travel
        // upwards.
        platform::addEventListener(&bubble, "closePopUp", this, [&] { heard << "bubble"; });
        platform::addEventListener(&bench.application, "closePopUp", this,
                                   [&] { heard << "above"; });

        bench.driver.tap("Close");

        QCOMPARE(heard, QStringList{"bubble"});
        // A click on the close button just sends the event. Hiding the bubble is left to whoever
        // listens.
        QVERIFY(bubble.isVisible());
    }

    void showsAndAnnouncesEachNewText()
    {
        Bench bench;
        auto& bubble = bench.placeBubble<BubblePopUpInformation>(
            "BubblePopUpInformation { textDisplayValue: 'Before <b>tax</b>' }");
        bench.driver.see("Before tax");
        const QSignalSpy changes(&bubble, &BubblePopUpInformation::textDisplayValueChanged);
        int commits = 0;
        // Unlike the closing event, this one reaches the application.
        platform::addEventListener(&bench.application, "textDisplayValueCommit", this,
                                   [&] { ++commits; });
        const auto show = [&](const QString& html) {
            bubble.setTextDisplayValue(html);
            bench.driver.frame();
        };

        show("After tax");
        // Repeating the text must bring neither a second signal nor a second event.
        show("After tax");
        QCOMPARE(changes.size(), 1);
        QCOMPARE(commits, 1);

        // A null text counts as a change and is announced, but the old text stays on screen.
        show({});
        QCOMPARE(changes.size(), 2);
        QVERIFY(bench.driver.sees("After tax"));
        show("");
        QVERIFY(!bench.driver.sees("After tax"));
    }

    void showsTitleAndLabelsWhereTheSkinHasThem()
    {
        Bench bench;
        auto& bubble = bench.placeBubble<BubblePopUpInformation>(R"(BubblePopUpInformation {
            ownStyles: ({ skinClass: "qrc:/kit/CaptionedBubbleSkin.qml", titleDisplayStyle: "big" })
            titleDisplayValue: "Title"; textDisplayValue: "Unseen"
            labelDisplay1Value: "One"; labelDisplay2Value: "Two"; labelDisplay3Value: "Three"
        })");
        // This skin shows the title and the three labels. The main text is set too, but has no
        // place in it.
        QCOMPARE(bench.driver.names().join(' '), "Title One Two Three");
        QCOMPARE(shown(bubble, "titleDisplay", "styleName"), "big");

        bench.restyle(bubble, {{"labelDisplay2Style", "small"}, {"includePopUpWarningIcon", true}});
        // The style for the second label is passed on while the bubble is showing, and the first
        // label is left alone.
        QCOMPARE(shown(bubble, "labelDisplay2", "styleName"), "small");
        QCOMPARE(shown(bubble, "labelDisplay1", "styleName"), "");
    }

    void givesTheWarningIconRoomOnlyWhileItIsIncluded()
    {
        Bench bench;
        auto& bubble = bench.placeBubble<BubblePopUpInformation>(
            "BubblePopUpInformation { styleName: 'warningBubble' }");
        QVERIFY(boxOf(bubble, "textDisplay").left() > boxOf(bubble, "popUpWarningIcon").right());

        bench.restyle(bubble, {{"popUpWarningIconWidth", 40}, {"popUpWarningIconHeight", 30}});
        // NaN stands for no height given, and the icon keeps its 30. The two calls are separate so
        // that 30 is in force before NaN arrives.
        bench.restyle(bubble, {{"popUpWarningIconHeight", qQNaN()}});
        QCOMPARE(boxOf(bubble, "popUpWarningIcon").size(), QSizeF(40, 30));

        bench.restyle(bubble, {{"includePopUpWarningIcon", false}});
        QCOMPARE(shown(bubble, "popUpWarningIcon", "visible"), false);
        // Without the icon, the text moves back to its margin of 16.
        QCOMPARE(boxOf(bubble, "textDisplay").left(), 16);

        // The expected warning has to be registered before the call that causes it; the test fails
        // if it never comes. A point is not a usable image source, which is what sets it off.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("\n\n The styleProperty popUpWarningIconSource is defined but"));
        bubble.setStyle("popUpWarningIconSource", QPoint());
    }
};

OSTREL_TEST(BubblePopUpTest)
#include "BubblePopUpTest.moc"
