/*
 * Puts HTML into a text area on a workbench screen and checks what a user then meets: the text
 * shown, the height taken, the links offered and the change signals sent. Each case builds its own
 * bench, so no state passes between cases. Most cases assign HTML and run a frame before they
 * look, while a new width is expected to act at once.
 */
#include "kit/ui/components/DynamicTextArea.h"

#include "kit/ui/KitStyles.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using kit::DynamicTextArea;

namespace {

struct AreaBench : support::Workbench {
    AreaBench()
        : Workbench({kit::styleSheet()})
    {
    }

    void show(const QString& html)
    {
        // The frame belongs to the step, since the checks that follow a call look at the area as
        // it stands after that frame.
        area.setHtmlText(html);
        driver.frame();
    }

    DynamicTextArea& area =
        place<DynamicTextArea>("import Ostrel.Kit; DynamicTextArea { x: 16; y: 80; width: 328 }");
};

} // namespace

class DynamicTextAreaTest : public QObject {
    Q_OBJECT

private slots:
    void appliesNewAndEmptyHtmlOnly()
    {
        AreaBench bench;
        const QSignalSpy applied(&bench.area, &DynamicTextArea::htmlTextChanged);
        // The second string repeats the first and the third is null rather than empty. Neither
        // counts as new content, so one signal comes and "One" stays on screen.
        for (const QString& html : {QString("<b>One</b>"), QString("<b>One</b>"), QString()})
            bench.show(html);
        QCOMPARE(applied.count(), 1);
        QCOMPARE(bench.driver.names(), {"One"});

        // An empty string that is not null is applied, even twice in a row. These two and the
        // switch of the height mode bring the count from 1 to 4.
        bench.show("");
        bench.show("");
        bench.area.setHeightContentRelated(true);
        bench.driver.frame();
        QCOMPARE(applied.count(), 4);

        // Plain text is not parsed, so the tags themselves are visible.
        bench.area.setText("<b>Two</b>");
        bench.driver.see("<b>Two</b>");
    }

    void isAsHighAsItsContent()
    {
        AreaBench bench;
        bench.show("word");
        // The height of a single word serves as the unit for the comparisons below.
        const qreal line = bench.area.height();
        bench.show(QString("word ").repeated(40));
        const qreal tall = bench.area.height();
        QVERIFY(line > 16 && tall > 4 * line);
        // At this width the forty words fit on one line. No frame runs before the check, so the
        // height has to follow the width immediately.
        bench.area.setWidth(3000);
        QCOMPARE(bench.area.height(), line);

        // With resizing off, three lines leave the height at the one line it had before.
        bench.area.autoResize = false;
        bench.show("a<br>b<br>c");
        QCOMPARE(bench.area.height(), line);

        // This mode makes the height follow the content again although autoResize is still false,
        // and empty content has height 0.
        bench.area.setHeightContentRelated(true);
        bench.show("");
        QCOMPARE(bench.area.height(), 0);
    }

    void offersLinksToPointerKeysAndScreenReader()
    {
        AreaBench bench;
        QStringList taken;
        connect(&bench.area, &DynamicTextArea::linkActivated,
                [&](const QString& href) { taken << href; });
        // The markup is loose on purpose of the case: list items stand outside a list or are left
        // unclosed, and one address holds a blank and brackets. The first link has bold text
        // inside it and must still be one link with one name.
        bench.show(
            "<h2>Your stay</h2>A planned stay <a href='event:[a b]'>must be <b>precertified</b> by "
            "your plan</a> first.<li>One <i>item</i> that is long enough to need a second line</li>"
            "<li>Two</li><br><font size='13'>Small print, on <a href='https://example.com'>the "
            "site</a>.</font><ol><li>First<li>Second</ol>");

        // Four ways to follow a link come in turn: a tap, the Return key, the accessibility action
        // and a tap on a continued line. The expected list below keeps this order.
        bench.driver.tap("the site");
        bench.driver.tabTo("must be precertified by your plan");
        bench.driver.screenshot("html");
        bench.driver.press(Qt::Key_Return);
        QAccessible::queryAccessibleInterface(bench.driver.find("the site"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // The first link breaks across lines, and this rectangle covers its continuation, which
        // must react like its beginning.
        const QRectF wrapped = bench.area.links().first().toMap()["otherLines"].toRectF();
        bench.driver.tapAt(bench.area.mapToScene(wrapped.center()));

        QCOMPARE(taken,
                 QStringList(
                     {"https://example.com", "event:[a b]", "https://example.com", "event:[a b]"}));
        // Following a link only sends the signal; the area itself opens no address.
        QVERIFY(bench.devices.urlOpener->opened.isEmpty());

        // New content also removes the old links, so their names are gone.
        bench.show("No links");
        QCOMPARE(bench.driver.names(), {"No links"});
    }

    void loadsNothing()
    {
        AreaBench bench;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // One arg() call fills every %1, so each way of naming a resource points to the same
        // address.
        const QString html = "<link rel=stylesheet href=%1><style>@import url(%1);</style>"
                             "<body background=%1><img src=%1><table background=%1><tr>"
                             "<td style='background-image:url(%1)'>Words</table>";

        // A file that is missing would be warned of.
        bench.show(html.arg("file:///missing.png")
                   + html.arg(QString("http://127.0.0.1:%1/a.png").arg(server.serverPort())));
        // Drawing the window gives resources that are fetched only on painting their chance, and
        // settling leaves time for a connection to arrive.
        bench.stage.window().grabWindow();
        bench.driver.settle();
        QVERIFY(!server.hasPendingConnections());
        QCOMPARE(bench.area.text(), "Words\nWords");
    }

    void showsTheBeginningOfHtmlThatIsTooLong_data()
    {
        QTest::addColumn<QString>("piece");
        // The pieces load the layout differently: "W" repeated offers no blank to break at, and
        // "<li>a" starts a new item each time.
        for (const char* piece : {"word ", "W", "<b>a</b>b ", "<li>a", "<a href=x>a link</a> "})
            QTest::newRow(piece) << QString(piece);
    }

    void showsTheBeginningOfHtmlThatIsTooLong()
    {
        QFETCH(QString, piece);
        AreaBench bench;
        bench.area.setObjectName("body");
        // The expectation must be set before the HTML is shown. QTest fails the case if the
        // warning does not come, and the object name set above appears in it as the id.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                "\n-{95}\nError in setting htmlText to DynamicTextArea having id of body. "
                "You might have an invalid html structure.\n-{95}\n"));
        bench.show("Dear all, " + piece.repeated(200'000));
        bench.stage.window().grabWindow();
        // The text is cut at its end and marked with an ellipsis, so its beginning survives.
        QVERIFY(bench.area.text().startsWith("Dear all,") && bench.area.text().endsWith("…"));

        bench.show("Next");
        bench.driver.see("Next");
    }
};

OSTREL_TEST(DynamicTextAreaTest)
#include "DynamicTextAreaTest.moc"
