/*
 * Pins the content tables that BenefitVO and DecisionTreeVO read from the built-in folder, and
 * checks the complaints raised about a broken copy of them. The tests build their TestDevices
 * before any content object, since the content picks its settings up from there without being
 * handed them. The decision tree is checked by walking it from screen 1, which collects the
 * screens it meets for comparison with the full list. The table-driven test at the end copies the
 * whole content to a folder, spoils one place in it, and loads from that folder instead.
 */
#include "app/base/utils/Bundles.h"
#include "app/model/BenefitProxy.h"
#include "app/model/DecisionTreeProxy.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

#include <QDirIterator>

using namespace app;

namespace {

/// Follows every link below a screen, and gives the number of taps of the longest walk.
int walk(const DecisionTreeProxy& tree, QList<int> path, QSet<int>& reached)
{
    // The path runs from the first screen to this one inclusive and must not be empty. A second
    // occurrence of the id therefore means a circle: for 1, 4, 1 the count of 1 is two. Throwing
    // here is also what stops the recursion from running on without end.
    const int id = path.last();
    if (!tree.getScreen(id) || path.count(id) > 1)
        throw platform::Error(QString("A walk ends or circles at screen %1.").arg(id));
    // The set is shared by the whole walk, while the path is copied for each branch. Two branches
    // may thus meet at one screen without being taken for a circle.
    reached.insert(id);

    // A screen without links ends the walk and counts 0 taps, so a chain of three screens gives 2.
    int longest = 0;
    for (const auto& link : tree.getLinks(id).value_or(QList<DecisionTreeLinkVO>{}))
        longest =
            std::max(longest, 1 + walk(tree, path + QList{link.destinationScreenId}, reached));
    return longest;
}

/// Copies the built-in content, with the first `before` of one file replaced.
void copyContent(const QString& folder, const QString& editedFile, const QByteArray& before,
                 const QByteArray& after)
{
    const QDir builtIn(ContentFile::BUILT_IN_FOLDER);
    platform::Storage copy(folder);
    for (QDirIterator files(builtIn.path(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        QVERIFY(file.open(QFile::ReadOnly));
        QByteArray text = file.readAll();
        // The path relative to the content folder, such as benefits/markets.json, serves both for
        // the comparison and as the name in the copy, which keeps the subfolders.
        const QString name = builtIn.relativeFilePath(file.fileName());
        if (name == editedFile) {
            // If the text did not occur, indexOf would give -1 and the row would test nothing it
            // means to.
            QVERIFY(text.contains(before));
            // Replacing by position changes the first occurrence alone. Other entries with the
            // same text stay whole, so the complaint can be expected to name one certain entry.
            text.replace(text.indexOf(before), before.size(), after);
        }
        QVERIFY(copy.write(name, text));
    }
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for its namesake.
class ContentTest : public QObject {
    Q_OBJECT

private slots:
    void holdsEveryRow()
    {
        const support::TestDevices devices;
        const BenefitVO catalogue;
        // The 55 includes the "[Select one]" row that is looked up further down, so a new market
        // raises the number by one.
        QCOMPARE(catalogue.markets.size(), 55);
        QCOMPARE(catalogue.benefitTypes.size(), 13);
        QCOMPARE(catalogue.retirementGroups.size(), 6);
        QCOMPARE(catalogue.benefitProviders.size(), 68);
        QCOMPARE(catalogue.optionMendrelLevelMap.size(), 27);
        QCOMPARE(catalogue.mendrelLevels.size(), 11);
        QCOMPARE(catalogue.restoration.id, "REST1");
        QCOMPARE(catalogue.serp.id, "SERP1");
        QCOMPARE(catalogue.serp.overallGroup, "Retirement");
        QCOMPARE(findById(catalogue.markets, "").value().label, "[Select one]");
        // The whole row is compared, so a change to one field is noticed. The outer parentheses
        // keep the preprocessor from splitting the braces at their commas.
        QCOMPARE(
            findById(catalogue.mendrelLevels, "9"),
            (MendrelLevelVO{"9", "Level A-NNOC", "850", "325", "25", "25", "30", "275", true}));

        const DecisionTreeVO tree;
        QCOMPARE(tree.screens().size(), 38U);
        QCOMPARE(tree.links().size(), 48);
    }

    void everyEmployeeHasAProviderOfEveryType()
    {
        const support::TestDevices devices;
        BenefitProxy benefits;
        const BenefitVO& catalogue = benefits.benefitVO();
        // Leaving out the first entry of each table gives 5 groups, 54 markets and 12 types, hence
        // 648 combinations below.
        const auto groups = catalogue.retirementGroups.sliced(1);
        for (const MarketVO& market : catalogue.markets.sliced(1)) {
            benefits.setSelectedMarketVO(market);
            // The remainder spreads the markets over the groups instead of trying each pair:
            // market 12 gets 12 % 5 = 2, the third group left. This counts on market ids being
            // numbers.
            benefits.setSelectedRetirementGroupVO(groups[market.id.toInt() % groups.size()]);
            for (const BenefitTypeVO& type : catalogue.benefitTypes.sliced(1)) {
                benefits.setSelectedHealthBenefitTypeVO(type);
                // The message names the market and type, which the loops would otherwise hide in a
                // failure.
                QVERIFY2(!benefits.selectedBenefitProviders()->isEmpty(),
                         qPrintable(market.label + " has none for " + type.id));
            }
        }
    }

    void takesTheBenefitsSiteFromTheSettings()
    {
        // These settings must be in place before the catalogue is built, because the name and
        // address are worked into its texts and providers while it loads.
        const support::TestDevices devices(
            platform::Settings({{"links/benefitsSiteName", "MyRewards"},
                                {"links/benefitsSite", "https://r.example.com/"}}));
        const BenefitVO catalogue;
        QCOMPARE(catalogue.pageText["outOfCoverage"],
                 "This app currently supports in-network Mendrel medical options only. To view "
                 "other medical benefits go to MyRewards.");
        const auto plan = findById(catalogue.benefitProviders, "49").value();
        QCOMPARE(plan.siteLabel, "MyRewards");
        QCOMPARE(plan.memberSite, "https://r.example.com/");
    }

    void everyWalkOfTheTreeReachesAScreenThatExists()
    {
        const support::TestDevices devices;
        const DecisionTreeProxy tree{DecisionTreeVO()};
        QSet<int> reached;
        // The walk throws at a missing or repeated screen, so getting a number back already proves
        // the links sound. The 8 guards against a branch growing or shrinking.
        QCOMPARE(walk(tree, {1}, reached), 8);

        // Pop-ups are the screens that no walk reaches, and they have content but no header. Of
        // the others, which all have a header, those of type "a" have content too.
        for (const auto& screen : tree.decisionTreeVO().screens()) {
            const bool isPopUp = screen->type() == "popup";
            QCOMPARE(reached.contains(screen->id()), !isPopUp);
            QCOMPARE(screen->header().isEmpty(), isPopUp);
            QCOMPARE(screen->content().isEmpty(), !isPopUp && screen->type() != "a");
        }
    }

    void treeListsLinksInStoredOrderAndNoneAsNone()
    {
        const support::TestDevices devices;
        const DecisionTreeProxy tree{DecisionTreeVO()};
        // The lambda holds the optional in a variable, since looping over value() of a temporary
        // could leave a dangling reference. A screen without a list makes value() throw.
        const auto ids = [&tree](int screenId) {
            QList<int> ids;
            const auto links = tree.getLinks(screenId);
            for (const auto& link : links.value())
                ids.append(link.id);
            return ids;
        };
        // Link 46 stands after link 45 in the table, and still ends the root's rows.
        QCOMPARE(ids(1), QList<int>({3, 4, 5, 6, 46}));
        // Links may be stored under -1 although no screen has that id, as the lookup of screen -1
        // below confirms.
        QCOMPARE(ids(-1), QList<int>({8}));
        // A screen without links, such as 15, gives no list at all rather than an empty one, so
        // callers must test the result before using it.
        QVERIFY(!tree.getLinks(15));
        QVERIFY(!tree.getLinks(99));

        QVERIFY(!tree.getScreen(-1));
        QCOMPARE(tree.getScreen(37)->header(), "When Planning for Retirement");
        QCOMPARE(tree.getScreen(37), tree.getScreen(37));
        QCOMPARE(tree.getLinks(36).value().at(1).destinationScreenId, 37);
    }

    void linksInTheTreesTextsHaveKnownTargets()
    {
        const support::TestDevices devices;
        const DecisionTreeVO tree;
        // The lazy match stops at the first closing quote. A greedy one would join two links of
        // one text into a single target.
        const QRegularExpression anchor("<a href=\"(.*?)\">");
        QMap<QString, QList<int>> screensByTarget;
        for (const auto& screen : tree.screens()) {
            for (const auto& match : anchor.globalMatch(screen->content()))
                screensByTarget[match.captured(1)].append(screen->id());
        }
        // The maps must agree entirely, so a new link in a text needs an entry here. A screen that
        // used one target twice would be listed twice.
        const QMap<QString, QList<int>> expected{
            {"event:[Benefit Providers]", {5, 15, 34}},
            {"event:[Ostrel benefits site]", {3, 14, 21, 25, 27, 30}},
            {"event:[must precertify]", {30}},
            {"event:[CVS/caremark]", {38}},
        };
        QCOMPARE(screensByTarget, expected);
    }

    void bundlesHoldTheFailureAndInformationTexts()
    {
        const support::TestDevices devices;
        // The texts can be looked up once the bundles are loaded into the runtime's resources.
        Bundles::load();
        const auto& resources = platform::runtime().resources();
        for (const auto* key :
             {"registrationConnectionIssueContent", "messageConnectionIssueContent"})
            QVERIFY2(!resources.getString("HelpContents", key).isEmpty(), key);
        for (const auto* key : {"infoTitle", "infoContent"})
            QVERIFY2(!resources.getString("TopNavigation", key).isEmpty(), key);
    }

    void brokenFileSaysWhatToFix_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("complaint");
        // The typed parameters turn the literals into QString and QByteArray, because the streamed
        // values must match the declared column types exactly.
        const auto row = [](const char* name, QString file, QByteArray before, QByteArray after,
                            QString complaint) {
            QTest::newRow(name) << file << before << after << complaint;
        };
        // A complaint begins with the punctuation that follows the file name, and it may break off
        // early, since the test looks for it inside the whole message.
        row("lost comma", "benefits/markets.json", R"("Alaska",)", R"("Alaska")",
            ": check the commas, quotes and brackets at or just before line 3.");
        row("misspelt field", "benefits/retirementGroups.json", R"("group")", R"("grop")",
            R"(, entry 2, "grop": use one of the fields id, label, group.)");
        row("number for a text", "benefits/coverageLevels.json", R"("900")", "900",
            R"(, entry 1, "A": write a text in double quotes.)");
        row("text for a flag", "benefits/coverageLevels.json", "true", R"("yes")",
            R"(, entry 1, "isUrgentCareVisible": write true or false)");
        row("text for a number", "decisionTree/links.json", R"("id": 1,)", R"("id": "1",)",
            R"(, entry 1, "id": write a whole number)");
        row("unknown type", "benefits/providers.json", "Medical", "Medicine",
            R"(, entry 1: set "healthBenefitType" to an id from benefitTypes.json.)");
        row("address without label", "benefits/providers.json", "Provider Directory", "",
            R"(, entry 1: give both "directoryLabel" and "providerDirectory")");
        // A change of case is enough to lose the entry, so names are matched exactly.
        row("lost entry", "benefits/extraProviders.json", "serp", "SERP",
            R"(: add the entry "serp".)");
        // Entries of this file are named by their key, here "250", where the rows for lists give a
        // position.
        row("unknown level", "benefits/planCodes.json", R"("1")", R"("12")",
            R"(, entry "250": give the id of a level)");
        // Positions count from one: the second screen now repeats the id of the first, and the
        // second is blamed.
        row("screen twice", "decisionTree/screens.json", R"("id": 2,)", R"("id": 1,)",
            R"(, entry 2: give the screen an "id")");
        row("misspelt placeholder", "decisionTree/screens.json", "{{{A}}}", "{{{a}}}",
            ", entry 6: write each placeholder");
        row("unclosed placeholder", "decisionTree/screens.json", "{{{A}}}", "{{{A}}",
            ", entry 6: write each placeholder");
        // The link is well formed by itself. The mistake shows when its target is looked up among
        // the screens.
        row("link to nowhere", "decisionTree/links.json", ": 26 }", ": 62 }",
            ", entry 4: add screen 62 to screens.json");
    }

    void brokenFileSaysWhatToFix()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QString, complaint);
        const support::TestDevices devices;
        const QString folder = devices.directory.filePath("content");
        copyContent(folder, file, before, after);

        // The tree is built outside the try block, so its constructor must accept a broken folder.
        // The complaint has to come from building the catalogue or from asking for the links, even
        // where the mistake is in screens.json.
        const DecisionTreeVO tree(folder);
        try {
            const BenefitVO catalogue(folder);
            tree.links();
            QFAIL("The broken file was accepted.");
        } catch (const platform::Error& error) {
            // File name and complaint are joined, so the message must name the right file directly
            // before the complaint.
            QVERIFY2(error.message().contains(file + complaint), error.what());
        }
    }
};

OSTREL_TEST(ContentTest)
#include "ContentTest.moc"
