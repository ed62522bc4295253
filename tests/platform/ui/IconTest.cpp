#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

namespace {

constexpr auto SQUARE = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
                        "<rect width='10' height='10' fill='#00FF00'/></svg>";

struct Bench : support::Workbench {
    Bench()
    {
        if (!devices.storage->write("square.svg", SQUARE))
            throw std::runtime_error("The drawing cannot be stored.");
    }

    /// One is tinted, one keeps its own colours, one has no drawing, and one a missing drawing.
    QQuickItem& icons()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("missing\\.svg"));
        return place(R"(
            Row {
                Icon { source: "square.svg"; color: "#FF0000" }
                Icon { source: "square.svg" }
                Icon { source: "" }
                Icon { source: "missing.svg" }
            })");
    }

    /// What the window shows in the middle of the item, and just outside its right edge.
    std::pair<QColor, QColor> shownAt(const QQuickItem& item)
    {
        driver.settle();
        const QImage frame = stage.window().grabWindow();
        const QPointF middle = item.mapToScene(item.boundingRect().center());
        const QPointF outside = item.mapToScene({item.width() + 2, item.height() / 2});
        return {frame.pixelColor(middle.toPoint()), frame.pixelColor(outside.toPoint())};
    }
};

} // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void drawsInItsColourOrItsOwn()
    {
        Bench bench;
        const QList<QQuickItem*> icons = bench.icons().childItems();
        const QColor ground = bench.shownAt(*icons[2]).first;
        QCOMPARE(bench.shownAt(*icons[0]).first, QColor(Qt::red));
        QCOMPARE(bench.shownAt(*icons[1]).first, QColor(Qt::green));
        QVERIFY(ground != Qt::red && ground != Qt::green);
        QCOMPARE(bench.shownAt(*icons[3]).first, ground);
    }

    void fillsItsNewSize()
    {
        Bench bench;
        QQuickItem& icon = *bench.icons().childItems().constFirst();
        icon.setSize({60, 60});
        icon.setProperty("color", QColor(Qt::blue));
        const auto [middle, outside] = bench.shownAt(icon);
        QCOMPARE(middle, QColor(Qt::blue));
        QVERIFY(outside != Qt::blue);
        QCOMPARE(bench.stage.window().grabWindow().pixelColor(icon.mapToScene({58, 58}).toPoint()),
                 QColor(Qt::blue));
    }

    void saysAnUnreadableDrawingOnceEvenAfterAWindowResize()
    {
        Bench bench;
        delete &bench.icons();

        // A bar's edge is drawn at each width that the window passes through.
        auto& edge = bench.place(R"(Icon { source: "square.svg" })");
        for (int width = 600; width <= 1280; width += 10) {
            edge.setSize({qreal(width), 56});
            bench.driver.frame();
        }

        // Said once already, in icons(): a second warning fails the test.
        bench.place(R"(Icon { source: "missing.svg" })");
        bench.driver.settle();
    }
};

OSTREL_TEST(IconTest)
#include "IconTest.moc"
