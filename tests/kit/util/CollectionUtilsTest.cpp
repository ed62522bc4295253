/*
 * Exercises sorting, searching, adding up and cutting of collections, with records, maps and bare
 * values as items. `namesIn` turns a sorted list into one short text, so that a whole order is
 * compared at once, and `holding` wraps a value as the field `n` of a map.
 */
#include "kit/util/CollectionUtils.h"

#include "kit/vo/NameValuePairVO.h"
#include "platform/core/ListModel.h"
#include "tests/support/TestRegistry.h"

#include <QAbstractItemModelTester>

using namespace kit;
using Pair = NameValuePairVO;

namespace {

QString namesIn(const platform::SortedList& list)
{
    QString names;
    for (int row = 0; row < list.rowCount(); ++row)
        names += list.get(row).value<Pair>().name;
    return names;
}

QVariant holding(const QVariant& value)
{
    return QVariantMap{{"n", value}};
}

} // namespace

class CollectionUtilsTest : public QObject {
    Q_OBJECT

private slots:
    void sortLastsAndLeavesTheSourceInItsOrder()
    {
        const auto at = [](qint64 time) { return QDateTime::fromMSecsSinceEpoch(time); };
        // As texts "10" would come before "9", so the times 9 and 10 show that dates are compared
        // by time.
        platform::ListModel<Pair> source({Pair("b", at(9)), Pair("x"), Pair("a", at(10))});
        platform::SortedList list(&source);
        const QAbstractItemModelTester tester(&list);

        // Descending: `a` at 10, `b` at 9, then `x`, which has no value.
        CollectionUtils::sortArrayCollection(list, "value", true, true);
        QCOMPARE(namesIn(list), "abx");
        // The sort stays in force: 11 is the latest time, so the new item goes to the front.
        source.append(Pair("c", at(11)));
        QCOMPARE(namesIn(list), "cabx");

        CollectionUtils::sortArrayCollection(list, "name", false);
        QCOMPARE(namesIn(list), "abcx");
        QCOMPARE(source.items().first().name, "b");
    }

    void findsTheFirstLooselyEqualItem()
    {
        // The number 12 matches the text "12", so the search ends at `first` and never reaches
        // `second`.
        const QList<Pair> pairs{Pair("none"), Pair("first", 12), Pair("second", "12")};
        QCOMPARE(CollectionUtils::getItemFromCollection("12", pairs, "value"), pairs[1]);
        // An empty value finds nothing, although `none` has an empty value itself.
        QVERIFY(!CollectionUtils::getItemFromCollection({}, pairs, "value"));
        QVERIFY(!CollectionUtils::getItemFromCollection(12, pairs, "absent"));
        QCOMPARE(CollectionUtils::getItemFromCollection(true, QVariantList{{}, 0, 1}), QVariant(1));
    }

    void sumsAndComparesFields()
    {
        const QVariantList items{holding(2.5), holding({}), {}, "4", holding(-1)};
        // 2.5 + 4 - 1 = 5.5: the bare "4" counts as itself and empty items as 0. The maximum below
        // passes over that "4".
        QCOMPARE(CollectionUtils::getTotalFromArrayCollection(items, "n"), 5.5);
        QCOMPARE(CollectionUtils::getMaximumFromArrayCollection(items, "n"), 2.5);
        // The maximum never falls below 0, so a lone -3 gives 0.
        QCOMPARE(CollectionUtils::getMaximumFromArrayCollection({holding(-3)}, "n"), 0);
    }

    void cutsRangesWithBothEndsIncluded()
    {
        const QVariantList items{0, 1, 2, 3, 4};
        QCOMPARE(CollectionUtils::retrieveSubCollection(items, 1, 3), QVariantList({1, 2, 3}));
        // Ends outside the list are cut to it, while reversed ends give an empty list and a
        // missing list gives no list at all.
        QCOMPARE(CollectionUtils::retrieveSubCollection(items, -2, 99), items);
        QCOMPARE(CollectionUtils::retrieveSubCollection(items, 3, 1), QVariantList());
        QVERIFY(!CollectionUtils::retrieveSubCollection(std::nullopt, 0, 1));
    }
};

OSTREL_TEST(CollectionUtilsTest)
#include "CollectionUtilsTest.moc"
