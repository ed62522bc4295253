/*
 * Checks how the BenefitProxy keeps the chosen market, retirement group and medical plan, and
 * which providers it lists for them. Each of the three selections has a file of its own, which is
 * written when the selection changes and read by loadInitialValues(). The fixture can put a new
 * proxy on the same storage, so a test can play a restart. The other cases cover damaged files, a
 * failed write, and the difference between resetting a selection and selecting none.
 */
#include "app/model/BenefitProxy.h"

#include "tests/support/NotificationLog.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

using namespace app;

namespace {

constexpr auto MARKET_FILE = "assets/marketX.txt";
constexpr auto GROUP_FILE = "assets/retirementG.txt";
constexpr auto PLAN_FILE = "assets/ostrelmp.txt";

struct Fixture {
    /// A new proxy on the same files, as at the next start.
    BenefitProxy& start()
    {
        // Replaces the proxy of an earlier start, so references taken from that one must not be
        // used any more. The storage belongs to the devices and keeps its files.
        facade.registerProxy(std::make_unique<BenefitProxy>());
        benefits().loadInitialValues();
        return benefits();
    }

    BenefitProxy& benefits() const { return facade.proxy<BenefitProxy>(); }

    // An id that the catalogue lacks, such as "none", finds no record and so selects none. The
    // empty id finds the placeholder.
    void select(const QString& marketId, const QString& groupId) const
    {
        const BenefitVO& catalogue = benefits().benefitVO();
        benefits().setSelectedMarketVO(findById(catalogue.markets, marketId));
        benefits().setSelectedRetirementGroupVO(findById(catalogue.retirementGroups, groupId));
    }

    // Selects the type and then reads the rows, as the list depends on the type selected last. The
    // type must be in the catalogue, since value() throws otherwise.
    QString providerIdsOf(const QString& typeId) const
    {
        benefits().setSelectedHealthBenefitTypeVO(
            findById(benefits().benefitVO().benefitTypes, typeId).value());
        QStringList ids;
        for (const BenefitProviderVO& row : benefits().selectedBenefitProviders().value())
            ids.append(row.id);
        return ids.join(' ');
    }

    QByteArray stored(const QString& path) const { return devices.storage->read(path).value(); }

    support::TestDevices devices;
    platform::Facade facade;
    support::NotificationLog& log = support::NotificationLog::attach(
        facade,
        {"updatedMarket", "resettedMarket", "updatedRetirementGroup",
         "retirementGroupHasBeenResetAndLocalFileReferenceReset", "updatedSelectedBenefitTypeVO",
         "updatedOptionId"});
};

} // namespace

class BenefitProxyTest : public QObject {
    Q_OBJECT

private slots:
    void listsProvidersByTheKeyOfTheirType_data()
    {
        QTest::addColumn<QString>("market");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("ids");
        const auto row = [](const char* name, QString market, QString group, QString type,
                            QString ids) { QTest::newRow(name) << market << group << type << ids; };
        // Each type looks up its rows by its own key of the market or group. Retirement goes by
        // the retirement group: number 4 has the key 2, which gives 52, 53 and 54, and the market
        // plays no part.
        row("medical", "25", "5", "Medical", "17 H_11_M_B");
        row("dental", "54", "5", "Dental", "H_11_D_A H_11_D_B");
        row("assistance", "24", "5", "EAP", "44");
        row("vision", "2", "5", "Vision", "48a 48b");
        row("retirement", "1", "4", "Retirement", "52 53 54");
        // Some types have the same rows for all markets, and are listed even when the market is
        // the placeholder or none.
        row("for every market", "", "", "PrescriptionDrug", "46");
        row("placeholder market", "", "", "Medical", "");
        row("placeholder type", "1", "1", "", "");
        row("no market", "none", "1", "Dental", "");
        row("no market, for every market", "none", "1", "TimeAway", "66");
        row("no retirement group", "1", "none", "Retirement", "");
    }

    void listsProvidersByTheKeyOfTheirType()
    {
        QFETCH(QString, market);
        QFETCH(QString, group);
        QFETCH(QString, type);
        Fixture f;
        // Until a type is selected there is no list at all, which is not the same as an empty one.
        QVERIFY(!f.start().selectedBenefitProviders());
        f.select(market, group);
        // Both flags are on, so that neither holds back a row from the lists.
        f.benefits().isRestorationShown = f.benefits().isSerpShown = true;
        f.log.takeNames();

        QTEST(f.providerIdsOf(type), "ids");
        QCOMPARE(f.benefits().selectedHealthBenefitTypeVO().id, type);
        // Reading the list announces nothing. The one name comes from selecting the type.
        QCOMPARE(f.log.takeNames(), QStringList{"updatedSelectedBenefitTypeVO"});
    }

    void storesSelectionsForTheNextStart()
    {
        Fixture f;
        f.start();
        f.select("3", "4");
        f.benefits().updateMedicalPlanCode("284");
        QCOMPARE(f.log.takeNames(),
                 (QStringList{"updatedMarket", "updatedRetirementGroup", "updatedOptionId"}));
        // The exact bytes are compared, so renaming a field would show here. That matters because
        // files already on a device have to stay readable.
        QCOMPARE(f.stored(MARKET_FILE),
                 R"({"dentalGroup":"3","eapGroup":"1","id":"3","isSelected":false,)"
                 R"("label":"California--San Jose","medGroup":"5","vision":"3"})");
        QCOMPARE(f.stored(GROUP_FILE), R"({"group":"2","id":"4","label":"San Jose Facilities"})");
        QCOMPARE(f.stored(PLAN_FILE), R"({"id":"284"})");

        const BenefitProxy& next = f.start();
        // The market counts as selected although its stored isSelected is false: that field does
        // not decide it, but whether the file holds a record.
        QVERIFY(next.isMarketSelected() && next.isRetirementGroupSelected());
        QCOMPARE(next.selectedMarketVO(),
                 (MarketVO{"3", "California--San Jose", "5", "3", "1", false, "3"}));
        QCOMPARE(next.selectedRetirementGroupVO(),
                 (RetirementGroupVO{"4", "San Jose Facilities", "2"}));
        QCOMPARE(next.getSelectedMendrelLevel().value().A, "2,000");
        // Loading is silent. Only a change made during the run is announced.
        QCOMPARE(f.log.takeNames(), QStringList{});
    }

    void resetEmptiesTheFileButOnlySelectingNoneDropsTheRecord()
    {
        Fixture f;
        BenefitProxy& benefits = f.start();
        f.select("1", "5");
        f.log.takeNames();

        // Resetting the market empties its file and ends the selection but leaves the record, so
        // Alaska can still be read. Selecting none for the group also drops the record. Code that
        // needs a valid choice must therefore ask isMarketSelected() and not just look for a
        // record.
        benefits.resetMarket();
        benefits.setSelectedRetirementGroupVO(std::nullopt);
        QCOMPARE(f.log.takeNames(),
                 (QStringList{"resettedMarket",
                              "retirementGroupHasBeenResetAndLocalFileReferenceReset"}));
        QVERIFY(!benefits.isMarketSelected() && !benefits.isRetirementGroupSelected());
        QCOMPARE(benefits.selectedMarketVO().value().label, "Alaska");
        QVERIFY(!benefits.selectedRetirementGroupVO());
        // The two texts are joined, and the result is empty only if both files are.
        QCOMPARE(f.stored(MARKET_FILE) + f.stored(GROUP_FILE), "");
    }

    void readsWhateverTheFilesHold_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("isSelected");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("level");
        const auto row = [](const char* name, QByteArray text, bool isSelected, QString id,
                            QString level) {
            QTest::newRow(name) << text << isSelected << id << level;
        };
        // Null bytes mean that no file is written, as opposed to the next row, where the file
        // exists but is empty.
        row("missing", {}, false, "", "Out-of-Area Plan");
        row("empty", "", false, "", "Out-of-Area Plan");
        // Text that is not a JSON object counts as no selection, and the plan then has the level
        // "Out-of-Area Plan".
        row("cut short", R"({"id":"25")", false, "", "Out-of-Area Plan");
        row("no object", "[250]", false, "", "Out-of-Area Plan");
        // Any object counts as a selection, even one without members. Its id is then empty, which
        // no level belongs to, so the answer is none and not the level used for a missing file.
        row("no members", "{}", true, "", "none");
        row("unknown code", R"({"id":"256","isSelected":true})", true, "256", "none");
    }

    void readsWhateverTheFilesHold()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, id);
        Fixture f;
        // The three files get the same text, since each holds an object with an id. One row thus
        // tests all three readers.
        for (const auto* path : {MARKET_FILE, GROUP_FILE, PLAN_FILE})
            QVERIFY(text.isNull() || f.devices.storage->write(path, text));

        const BenefitProxy& benefits = f.start();
        QTEST(benefits.isMarketSelected(), "isSelected");
        QTEST(benefits.isRetirementGroupSelected(), "isSelected");
        QCOMPARE(benefits.selectedMarketVO(), MarketVO{id});
        const auto level = benefits.getSelectedMendrelLevel();
        QTEST(level ? level->level : "none", "level");
        // This id stays the same whatever the plan's file holds, even where no level is found.
        QCOMPARE(benefits.getMendrelLevelId(), "7");
    }

    void keepsSelectionForTheRunWhenWriteFails()
    {
        Fixture f;
        // Makes the write of the market's file fail. The selection must still hold and be
        // announced, and is lost only at the next start.
        f.devices.storage->unwritable = {MARKET_FILE};
        // This record is made by hand and not taken from the catalogue. The list below follows its
        // medGroup, 4, so the key is read from the record and not looked up again by its id.
        f.start().setSelectedMarketVO(MarketVO{.id = "7", .medGroup = "4"});
        QCOMPARE(f.log.takeNames(), QStringList{"updatedMarket"});
        QVERIFY(f.benefits().isMarketSelected());
        QCOMPARE(f.providerIdsOf("Medical"), "4");
    }
};

OSTREL_TEST(BenefitProxyTest)
#include "BenefitProxyTest.moc"
