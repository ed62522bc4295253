/*
 * Checks the enum classes of the kit in two ways: created through EnumClass by their full name,
 * and through their static functions, which turn values into labels and texts into values. A list
 * of members is flattened to one line of text, so that its labels, data and order are compared at
 * once.
 */
#include "kit/enum/Enums.h"

#include "kit/enum/Person.h"
#include "tests/support/TestRegistry.h"

using namespace kit;

namespace {

// Gives label=data pairs in list order, parted by blanks: the label Yes with the data true becomes
// "Yes=true". A missing key gives an empty text, not an error.
QString described(const QVariantList& items)
{
    QStringList texts;
    for (const QVariant& item : items)
        texts.append(item.toMap()["label"].toString() + '=' + item.toMap()["data"].toString());
    return texts.join(' ');
}

} // namespace

class EnumsTest : public QObject {
    Q_OBJECT

private slots:
    void offersItsMembersWhenCreatedByName_data()
    {
        QTest::addColumn<QString>("items");
        // The same number 1 is looked up in each class. IncludePartner takes it as true and gives
        // Couple, while Frequency gives the bare word year and not yearly.
        QTest::addColumn<QString>("labelOfOne");
        QTest::newRow("IncludePartner") << "Single=false Couple=true"
                                        << "Couple";
        QTest::newRow("Frequency") << "weekly=52 fortnightly=26 monthly=12 yearly=1"
                                   << "year";
        QTest::newRow("InvestmentOption")
            << "Cash=0 Conservative=1 Moderate=2 Balanced=3 Growth=4 High Growth=5"
            << "Conservative";
        QTest::newRow("Gender") << "Male=0 Female=1"
                                << "Female";
        QTest::newRow("Confirmation") << "Yes=true No=false"
                                      << "Yes";
    }

    void offersItsMembersWhenCreatedByName()
    {
        const QString name = QTest::currentDataTag();
        // The row's tag doubles as the class name, and only the name with its prefix may be found.
        QVERIFY(!EnumClass::find(name));
        const EnumClass* found = EnumClass::find("com.bv.base.enum." + name);
        QVERIFY(found);
        QTEST(described(found->create()->dataProvider()), "items");
        QTEST(found->getLabel(1), "labelOfOne");
    }

    void wordsLabelsByTheFlags()
    {
        // The flags after the value ask for the plural, the capital and the ending "ly", in this
        // order. They add up: 52 gives "week" with "s" and "ly". The unknown 7 has no word, so the
        // ending is left alone.
        QCOMPARE(Frequency::getLabel(26, true, true), "Fortnights");
        QCOMPARE(Frequency::getLabel(52, true, false, true), "weeksly");
        QCOMPARE(Frequency::getLabel(7, true, true, true), "ly");
        QCOMPARE(described(Frequency::getProviderByEnumData({12}, true, true)),
                 "week=52 fortnight=26 month=12 year=1");
        QCOMPARE(Confirmation::getLabel(false, false), "no");
        QCOMPARE(InvestmentOption::getLabel(-1), "");
        QCOMPARE(Gender::getLabel("F"), "Male");
        QCOMPARE(Person::getLabel(1, false), "partner");
        QCOMPARE(Person::getLabel(5), "");
        QCOMPARE(described(Person::getProvider()), "You=0 Partner=1");
    }

    void readsNamesInAnyLetterCase()
    {
        QCOMPARE(Frequency::fromString("Monthly"), 12);
        // Letter case is ignored but blanks count, and a text without a match gives -1.
        QCOMPARE(Frequency::fromString(" monthly"), -1);
        // For the unknown 7 toIndex answers -1 but indexOf answers 0, so one cannot replace the
        // other.
        QCOMPARE(Frequency::toIndex(7), -1);
        QCOMPARE(Frequency::indexOf(7), 0);
        QCOMPARE(InvestmentOption::fromString("high growth"), 5);
        QCOMPARE(InvestmentOption::fromString("HIGHGROWTH"), -1);
        QCOMPARE(Gender::fromString("f"), 1);
        QCOMPARE(Gender::fromString("female"), 0);
    }
};

OSTREL_TEST(EnumsTest)
#include "EnumsTest.moc"
