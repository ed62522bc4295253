/*
 * Checks reading and writing of values along dotted property chains, the listing of undefined
 * names and the sorted JSON text. The chain tests go through objects, lists, records and maps, and
 * make sure that a broken chain neither writes nor creates anything. The last test covers
 * `LocalizationChain`, which puts resource texts into properties named by such paths.
 */
#include "kit/util/ObjectUtils.h"

#include "kit/helper/LocalizationChain.h"
#include "kit/vo/NameValuePairVO.h"
#include "kit/vo/ScrollPositionVO.h"
#include "platform/core/ListModel.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

using namespace kit;

class ObjectUtilsTest : public QObject {
    Q_OBJECT

private slots:
    void writesThroughObjectsListsRecordsAndMaps()
    {
        ScrollPositionVO position;
        // The null entry comes first, so a write that used the wrong index would not reach
        // `position`.
        platform::ListModel<ScrollPositionVO*> positions({nullptr, &position});
        QObject target;
        target.setProperty("positions", QVariant::fromValue(&positions));
        target.setProperty("numbers", QVariant::fromValue(QList<double>{1, 2}));
        target.setProperty("pairs",
                           QVariant::fromValue(QList{
                               NameValuePairVO("a"),
                               NameValuePairVO("b", QVariantMap{{"ages", QVariantList{1, 2}}})}));
        const auto read = [&](const QString& chain) {
            return ObjectUtils::getPropertyFromPropertyChain(QVariant::fromValue(&target), chain);
        };

        // The last argument is an index into the list that the chain names: here item 1 of
        // `positions`, and in the next call item 1 of `numbers`.
        ObjectUtils::updateProperty(&target, "positions.verticalScrollPosition", 40, 1);
        ObjectUtils::updateProperty(&target, "numbers", 7, 1);
        // Lists, records and maps are held by value here, so the changed inner list has to be
        // written back through the map, the record and the outer list up to `target`.
        ObjectUtils::updateProperty(&target, "pairs.1.value.ages.0", "new");

        QCOMPARE(position.verticalScrollPosition(), 40);
        QCOMPARE(read("numbers").value<QList<double>>(), QList<double>({1, 7}));
        QCOMPARE(read("pairs.1.value.ages"), QVariantList({"new", 2}));
        // An empty step stands for the first item.
        QCOMPARE(read("pairs..name"), "a");
    }

    void writesTheValuesOfAnObservableList()
    {
        platform::ListModel<NameValuePairVO> pairs({NameValuePairVO("a"), NameValuePairVO("b")});

        // An index alone replaces the whole record, while an index with a field changes that field
        // and keeps the name `b`.
        ObjectUtils::updateProperty(&pairs, "0", QVariant::fromValue(NameValuePairVO("whole")));
        ObjectUtils::updateProperty(&pairs, "1.value", 7);

        QCOMPARE(pairs.items(), QList({NameValuePairVO("whole"), NameValuePairVO("b", 7)}));
    }

    void createsNothingAlongABrokenChain()
    {
        const support::TestDevices devices;
        QObject object;
        const QVariant before = QVariantMap{{"list", QVariantList{1}},
                                            {"text", "abc"},
                                            {"none", QVariant::fromValue<QObject*>(nullptr)},
                                            {"object", QVariant::fromValue(&object)}};

        // These break in different ways: no chain, a missing key, an index past the end, a
        // negative or non-numeric one, a step into a text, a null object and a property that the
        // object lacks.
        for (const char* chain : {"", "absent", "absent.a", "list.1", "list.-1", "list.a", "text.0",
                                  "none.a", "object.a"}) {
            // A fresh copy for each chain, so one wrong write cannot hide behind another.
            QVariant target = before;
            ObjectUtils::updatePropertyAlphaNumericChain(target, chain, 5);
            QCOMPARE(target, before);
            QCOMPARE(ObjectUtils::getPropertyFromPropertyChain(target, chain), QVariant());
        }
        ObjectUtils::updateProperty(nullptr, "a", 5);
        // `QObject::setProperty` would add an unknown name as a dynamic property; the chain
        // `object.a` must not lead to that.
        QVERIFY(object.dynamicPropertyNames().isEmpty());
    }

    void namesWhatIsUndefined()
    {
        // `value` is empty but declared, so it counts as defined. The others keep the order in
        // which they were asked for.
        QCOMPARE(ObjectUtils::getUndefinedVariableNames(QVariant::fromValue(NameValuePairVO()),
                                                        {"z", "value", "a"}),
                 QStringList({"z", "a"}));
        QCOMPARE(ObjectUtils::getUndefinedResultProperties({"a", "b"}, {"c", "a"}),
                 QStringList{"c"});
    }

    void writesEntriesInOrderWithBareTexts()
    {
        QCOMPARE(ObjectUtils::toJSONSorted({}), "{}");
        // Keys are sorted and top-level texts stay without quotes, so the result is not always
        // valid JSON.
        QCOMPARE(ObjectUtils::toJSONSorted({{"b", 1}, {"a", "x"}, {"c", {}}}),
                 R"({"a":x,"b":1,"c":null})");
        // This is 2^60: the shortest digits that identify the double, filled up with zeros.
        QCOMPARE(ObjectUtils::toJSONSorted({{"n", 1152921504606846976.0}}),
                 R"({"n":1152921504606847000})");
        const QVariant pair = QVariant::fromValue(NameValuePairVO("n", QVariantList{1.5}));
        // Keys sort as texts, so "10" comes before "9". With both flags set, the record within is
        // written out as an object and its text is quoted.
        QCOMPARE(ObjectUtils::toJSONSorted({{"9", true}, {"10", pair}}, true, true),
                 R"({"10":{"name":"n","value":[1.5]},"9":true})");
    }

    void localizationChainFillsPathsOnceBothSettingsAreThere()
    {
        const support::TestDevices devices;
        platform::runtime().resources().addResourceBundle(
            {"en_US", "form", {{"ok", "Okay"}, {"tip", "Go on"}}});
        QObject part;
        QObject control;
        control.setObjectName("before");
        control.setProperty("part", QVariant::fromValue(&part));
        LocalizationChain localization(&control);

        // Entries are `path=key` pairs ended by semicolons. Without a bundle name there is nothing
        // to look up, so the control keeps its text.
        localization.setChain("objectName=ok;absent=ok;part.objectName=tip;");
        QCOMPARE(control.objectName(), "before");

        localization.setBundleName("form");
        QCOMPARE(control.objectName(), "Okay");
        QCOMPARE(part.objectName(), "Go on");
        // `part` was set by the test itself; the path `absent` must not add a property.
        QCOMPARE(control.dynamicPropertyNames(), QByteArrayList{"part"});
    }
};

OSTREL_TEST(ObjectUtilsTest)
#include "ObjectUtilsTest.moc"
