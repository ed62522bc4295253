#include "app/base/constants/States.h"
#include "app/model/DecisionTreeProxy.h"
#include "tests/support/Journey.h"
#include "tests/support/TestRegistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

using namespace std::chrono_literals;
using support::Journey;
using tools::SampleEmployees;

namespace {

constexpr auto TREE_TAB = "Use Ostrel Velder";
constexpr auto A_ROOT_LINK = "Precertify Benefits";
constexpr auto SERVICE_QUESTION = "What type of service are you receiving?";

// The result is compared as a whole list, so order and repeats count: treePages({29, 30}) gives
// the pages ending in 29 and 30, in that order.
QStringList treePages(std::initializer_list<int> screenIds)
{
    QStringList pages;
    for (const int id : screenIds)
        pages.append(QString("/android/UseOstrelVelder/%1").arg(id));
    return pages;
}

// The page views taken at the end are dropped on purpose: they belong to the way here, and a later
// takePageViews() would otherwise begin with them. Seeing the root link first makes sure that the
// tree has arrived before the list is emptied.
void openTree(Journey& journey)
{
    journey.tap(TREE_TAB);
    journey.see(A_ROOT_LINK);
    journey.takePageViews();
}

// Scene coordinates make items with different parents comparable, as standsBetween() needs.
QRectF areaOf(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect());
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. The sRGB channels are
// made linear before they are weighted.
double luminance(const QColor& color)
{
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so a grey keeps the linear value of its channels.
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF())
        + 0.0722 * linear(color.blueF());
}

/// Of the pixels in the area, the one that stands out most from the commonest, its background.
double strongestContrast(const QImage& image, const QRectF& area)
{
    // toAlignedRect() rounds outwards, so pixels that the area touches only in part are counted
    // too; the intersection keeps the loops inside the image. The two must overlap, or there is no
    // colour to choose a background from.
    const QRect pixels = area.toAlignedRect() & image.rect();
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const QList<QRgb> colors = counts.keys();
    // This holds as long as the text covers fewer pixels than what lies behind it.
    const QRgb background =
        *std::ranges::max_element(colors, {}, [&](QRgb each) { return counts[each]; });
    const double ground = luminance(QColor::fromRgb(background));
    double strongest = 1;
    for (const QRgb pixel : colors) {
        // The lighter colour goes on top whichever of the two it is, so the ratio is at least 1:
        // black on white gives (1 + 0.05) / (0 + 0.05) = 21. The background is compared with
        // itself as well and yields 1.
        const double other = luminance(QColor::fromRgb(pixel));
        strongest = std::max(strongest,
                             (std::max(other, ground) + 0.05) / (std::min(other, ground) + 0.05));
    }
    return strongest;
}

/// Takes every link below the screen that is shown, and comes back to it.
void walkOn(Journey& journey, int screenId, QSet<int>& visited)
{
    const auto& tree = journey.facade().proxy<app::DecisionTreeProxy>();
    // Marked before the links are followed, so a link back to this screen or to one above it is
    // skipped, and the recursion ends even where links form a loop.
    visited.insert(screenId);
    journey.see(tree.getScreen(screenId)->header());
    // A curly or angle bracket in a name would mean that a placeholder or a tag reached the screen
    // as it is written.
    QVERIFY(journey.names().filter(QRegularExpression("[{}<>]")).isEmpty());
    // The id is padded to two digits, so screen 4 is saved as tree-04 and the pictures sort by
    // number.
    journey.screenshot(QString("tree-%1").arg(screenId, 2, 10, QChar('0')));

    // A screen without a list of links counts as one with an empty list, and the walk turns round
    // there.
    for (const auto& link : tree.getLinks(screenId).value_or(QList<app::DecisionTreeLinkVO>())) {
        if (visited.contains(link.destinationScreenId))
            continue;
        journey.tap(link.label);
        walkOn(journey, link.destinationScreenId, visited);
        // Back has to lead to the screen this call was made for, since the next link of the loop
        // is tapped there.
        journey.tap("Back");
    }
}

} // namespace

// Qt Test runs the private slots one after another. A slot whose name ends in _data supplies the
// rows for the slot of the same name without that ending, which then runs once per row. Each test
// builds a Journey of its own, so none depends on what another has left.
class DecisionTreeJourneyTest : public QObject {
    Q_OBJECT

private slots:
    void walksForwardBackThroughPrecertifyAndHomeByItsTab()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        openTree(journey);
        // Escape at the root has nowhere to go back to and must record no page view, as the list
        // at the end shows.
        journey.press(Qt::Key_Escape);
        journey.seeNo("Back");
        journey.see(A_ROOT_LINK);

        journey.tap("Hospital/Facility Benefits");
        journey.seeText("($225)");
        journey.tap("See more benefits");
        journey.seeText("($600)");
        journey.tap("must precertify");
        journey.see(SERVICE_QUESTION);
        // filter() with a string looks for plain text, so the parentheses and the dollar sign need
        // no escaping.
        QVERIFY(journey.names().filter("($600)").isEmpty());
        journey.press(Qt::Key_Escape);
        journey.seeText("($600)");
        journey.tap("Back");
        journey.seeText("($225)");

        journey.tap(TREE_TAB);
        journey.see(A_ROOT_LINK);
        journey.seeNo("Back");
        // One id per arrival: forward to 29, 30 and 4, back to 30 by Escape and to 29 by the Back
        // button, then to 1 by the tab.
        QCOMPARE(journey.takePageViews(), treePages({29, 30, 4, 30, 29, 1}));
    }

    void refusesASecondTriggerDuringAChange()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        openTree(journey);
        journey.tap(A_ROOT_LINK);

        // No settle() follows this tap, so that the keys and taps of the loop fall into the change
        // it has started.
        journey.tapAt(Journey::centerOf(*journey.find("Inpatient")));
        // Escape and the tab are tried 0, 100, 200 and 300 ms into the change. Had one been
        // obeyed, the list below would hold a 4 or a 1 after the 5.
        for (int step = 0; step < 4; ++step) {
            journey.strike(Qt::Key_Escape);
            journey.tapAt(Journey::centerOf(*journey.find(TREE_TAB)));
            journey.wait(100ms);
        }
        journey.settle();
        journey.see("Inpatient Services");
        QCOMPARE(journey.takePageViews(), treePages({4, 5}));

        // Leaving in mid-change, and coming back, starts at the root.
        journey.tapAt(Journey::centerOf(*journey.find("Continue")));
        journey.tapAt(Journey::centerOf(*journey.find("Help")));
        journey.tap(TREE_TAB);
        journey.see(A_ROOT_LINK);
        journey.seeNo("Back");
    }

    void gridShowsTheEmployeesOwnAmounts_data()
    {
        // Level 2 has no row here, because the sample employee starts with it and the test checks
        // it before the plan changes.
        QTest::addColumn<QString>("planCode");
        QTest::addColumn<QStringList>("affiliated");
        QTest::addColumn<QStringList>("others");
        QTest::newRow("level 1") << "250" << QStringList{"Level 1", "$25", "$250"}
                                 << QStringList{"Level 1", "30%", "$250"};
        QTest::newRow("level 3") << "252" << QStringList{"Level 3", "$15", "$150"}
                                 << QStringList{"Level 3", "20%", "$150"};
    }

    void gridShowsTheEmployeesOwnAmounts()
    {
        QFETCH(QString, planCode);
        QFETCH(QStringList, affiliated);
        QFETCH(QStringList, others);
        Journey journey(SampleEmployees::NASHVILLE);
        journey.resize(Journey::PHONE);
        openTree(journey);
        // The cells are found by reading order: the three names after this label, such as "Level
        // 2", "$20" and "$200".
        const auto cells = [&] {
            const QStringList names = journey.names();
            return names.mid(names.indexOf("Emergency room copay") + 1, 3);
        };

        // The grid stands between the sentence and the footnote, on the screen and when read out.
        const auto standsBetween = [&](const QString& sentence, const QString& footnote) {
            const QStringList names = journey.names();
            const auto area = [&](qsizetype index) { return areaOf(*journey.find(names[index])); };
            const qsizetype above = names.indexOf(names.filter(sentence).value(0));
            const qsizetype header = names.indexOf("Your plan");
            const qsizetype lastCell = names.indexOf("Emergency room copay") + 3;
            const qsizetype below = names.indexOf(names.filter(footnote).value(0));
            // indexOf() gives -1 for a missing name. The index tests come first, so a missing
            // sentence, header or footnote yields false before area() would ask for names[-1].
            return 0 <= above && above < header && lastCell < below
                && area(above).bottom() <= area(header).top()
                && area(lastCell).bottom() <= area(below).top();
        };

        journey.tap("Compare Urgent Care vs. ER");
        journey.tap(journey.names().filter(QRegularExpression("^Ostrel-Affiliated")).first());
        QCOMPARE(cells(), QStringList({"Level 2", "$20", "$200"}));
        QVERIFY(standsBetween("Here is what you pay", "Each amount is your copay"));

        // A fetch brings a new plan while the grid is on the screen.
        journey.standIn.employee(SampleEmployees::NASHVILLE).benefits.medicalPlanCode = planCode;
        journey.push("Your plan has changed");
        journey.tap("Close");
        QCOMPARE(cells(), affiliated);
        journey.tap(journey.names().filter("See Non-Ostrel").first());
        // The two links differ in the middle cell: for level 1 it is 30% here and $25 before,
        // while the level and the last amount stay the same.
        QCOMPARE(cells(), others);
        QVERIFY(standsBetween("Here is what you pay", "The urgent care percentage"));
    }

    void showsANoticeOnceInARun_data()
    {
        // With plan 251 the market decides which notice comes; with plan 277 markets 44 and -1 get
        // the same one.
        QTest::addColumn<QString>("market");
        QTest::addColumn<QString>("planCode");
        QTest::addColumn<QString>("notice");
        QTest::newRow("Alaska") << "1"
                                << "251"
                                << "Due to the limited provider networks";
        QTest::newRow("San Jose") << "3"
                                  << "251"
                                  << "supports Mendrel medical options only. To view other medical "
                                     "benefits go to benefits.example.com.";
        QTest::newRow("Utah, out of area") << "44"
                                           << "277"
                                           << "supports in-network Mendrel";
        QTest::newRow("no market, out of area") << "-1"
                                                << "277"
                                                << "supports in-network Mendrel";
    }

    void showsANoticeOnceInARun()
    {
        QFETCH(QString, market);
        QFETCH(QString, planCode);
        QFETCH(QString, notice);
        Journey journey(SampleEmployees::NASHVILLE);
        tools::Benefits& benefits = journey.standIn.employee(SampleEmployees::NASHVILLE).benefits;
        benefits.market = market;
        benefits.medicalPlanCode = planCode;
        journey.restart();

        journey.tap(TREE_TAB);
        journey.seeText(notice);
        // The market in the name keeps the pictures of the four rows apart.
        journey.screenshot("tree-notice-" + market);
        journey.tap("Ok");
        journey.see(A_ROOT_LINK);

        // The second visit in the same run must show the root with no Ok in between.
        journey.tap("Help");
        journey.tap(TREE_TAB);
        QVERIFY(journey.sees(A_ROOT_LINK));
    }

    void aVisitTooShortForTheNoticeLeavesItForTheNext()
    {
        constexpr auto NOTICE = "Due to the limited provider networks";
        Journey journey(SampleEmployees::NASHVILLE);
        tools::Benefits& benefits = journey.standIn.employee(SampleEmployees::NASHVILLE).benefits;
        benefits.market = "1";
        benefits.medicalPlanCode = "251";
        journey.restart();
        // Where the tab comes to rest: in mid-slide two tab bars pass each other.
        const QPointF help = Journey::centerOf(*journey.find("Help"));

        // This visit lasts 100 ms. The notice must neither come up over Help nor count as shown,
        // which the last visit proves.
        journey.tapAt(Journey::centerOf(*journey.find(TREE_TAB)));
        journey.wait(100ms);
        journey.tapAt(help);
        journey.settle();
        QCOMPARE(journey.navigationState(), app::States::HELP);
        QVERIFY(!journey.application().popUpLayer().topModal());

        journey.tap(TREE_TAB);
        journey.seeText(NOTICE);
    }

    void linksInTheTextWorkByKeyboard()
    {
        Journey journey(SampleEmployees::NASHVILLE,
                        {{"links/benefitsSite", "https://site.example.com/"},
                         {"links/pharmacyPortal", "https://rx.example.com/"}});
        openTree(journey);
        // Each name must be within reach of Tab on the screen that the one before it led to, so
        // the order of the names is the path through the tree.
        const auto take = [&](std::initializer_list<const char*> names) {
            for (const char* name : names) {
                journey.tabTo(name);
                journey.press(Qt::Key_Return);
            }
        };

        // TREE_TAB ends the first path and brings back the root, where the second one starts.
        take({"Five Questions to Ask", "About Your Prescriptions", "CVS/caremark", TREE_TAB});
        take({"Hospital/Facility Benefits", "See more benefits", "Ostrel benefits site"});
        QCOMPARE(journey.openedAddresses(),
                 QStringList({"https://rx.example.com/", "https://site.example.com/"}));

        take({"must precertify", "Inpatient"});
        QCOMPARE(journey.focused(), "Inpatient Services");
        journey.tabTo("Continue");
        // Shift+Tab from Continue lands on the control before it, which leads out of the tree to
        // the providers.
        journey.press(Qt::Key_Backtab);
        journey.press(Qt::Key_Return);
        QCOMPARE(journey.navigationState(), "/states/benefitProviders");
    }

    void answerTextCanBeSelectedAndCopied()
    {
        Journey journey(SampleEmployees::NASHVILLE,
                        {{"links/pharmacyPortal", "https://rx.example.com/"}});
        journey.resize(Journey::PHONE);
        openTree(journey);
        journey.tap("Five Questions to Ask");
        journey.tap("When Planning for Retirement");
        const QRectF text = areaOf(*journey.find(journey.names().filter("800-555-0123").first()));

        // Emptied first, so that text left from an earlier copy cannot satisfy the check.
        QGuiApplication::clipboard()->clear();
        journey.drag(text.topLeft() + QPointF(1, 1), QPointF(text.right() - 1, text.top() + 200));
        journey.press(Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().contains("Plan at 800-555-0123."));

        // A finger scrolls over the text as anywhere else, and still takes a link in it.
        journey.dragByFinger(text.center(), text.center() - QPointF(0, 200));
        QVERIFY(!journey.isInSight("When Planning for Retirement"));
        journey.press(Qt::Key_Escape);
        journey.tap("About Your Prescriptions");
        journey.tapByFinger(Journey::centerOf(*journey.find("CVS/caremark")));
        QCOMPARE(journey.openedAddresses(), {"https://rx.example.com/"});
    }

    void linkUnderThePointerStaysReadableOnItsCard()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        openTree(journey);
        journey.tap("Hospital/Facility Benefits");
        journey.tap("See more benefits");
        const QRectF link = areaOf(*journey.find("must precertify"));
        // Both pictures are measured over the same rectangle, taken before the pointer arrives, so
        // a different ratio comes from the drawing and not from another area.
        const double resting = strongestContrast(journey.grab(), link);

        journey.hover(link.center());
        const double hovered = strongestContrast(journey.grab(), link);
        // The pointer changes the link's colour, to one that stands out from the card.
        QVERIFY(hovered != resting);
        QCOMPARE_GE(hovered, 3.0);
    }

    void everyReachableScreenShowsFinishedText()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        openTree(journey);
        QSet<int> visited;
        // The walk has to start on the screen where openTree() leaves the app, the root with id 1.
        walkOn(journey, 1, visited);
        // The root is counted too, so 35 other screens can be reached from it.
        QCOMPARE(visited.size(), 36);
    }
};

// The class is declared in a .cpp file, so the output of moc is included after it to supply the
// code behind Q_OBJECT.
OSTREL_TEST(DecisionTreeJourneyTest)
#include "DecisionTreeJourneyTest.moc"
