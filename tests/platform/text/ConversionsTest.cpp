#include "platform/text/Conversions.h"

#include "tests/support/TestRegistry.h"

#include <QPointer>
#include <QSharedPointer>

using namespace platform;

class ConversionsTest : public QObject {
    Q_OBJECT

private slots:
    void readsWholeTextsAsNumbers()
    {
        const std::pair<QVariant, double> cases[] = {{" 007 ", 7},
                                                     {"", 0},
                                                     {"-.5", -0.5},
                                                     {"+5.", 5},
                                                     {"1e3", 1000},
                                                     {"0x1F", 31},
                                                     {"-Infinity", -qInf()},
                                                     {"1e999", qInf()},
                                                     {true, 1},
                                                     {QDateTime::fromMSecsSinceEpoch(9), 9},
                                                     {"12px", qQNaN()},
                                                     {"1,200", qQNaN()},
                                                     {"0x", qQNaN()},
                                                     {"-", qQNaN()},
                                                     {{}, qQNaN()},
                                                     {QDateTime(), qQNaN()}};
        for (const auto& [value, number] : cases)
            QCOMPARE(toNumber(value), number);

        QCOMPARE(leadingNumber(u" 12.5e px"), 12.5);
        QCOMPARE(leadingNumber(u""), qQNaN());
    }

    void wrapsIntoThirtyTwoBits()
    {
        const std::pair<double, int> cases[] = {
            {2.9, 2},          {-1.5, -1}, {2147483648.0, INT_MIN},
            {4294967301.0, 5}, {1e300, 0}, {qQNaN(), 0}};
        for (const auto& [number, whole] : cases)
            QCOMPARE(toInt32(number), whole);
    }

    void writesTheShortestText()
    {
        const std::pair<QVariant, QString> cases[] = {
            {5.0, "5"},
            {-0.0, "0"},
            {0.1 + 0.2, "0.30000000000000004"},
            {1e20, "100000000000000000000"},
            {1e21, "1e+21"},
            {1e-6, "0.000001"},
            {1.5e-7, "1.5e-7"},
            {QVariant::fromValue<quint8>(65), "65"},
            {QVariant::fromValue<qint16>(-7), "-7"},
            {qQNaN(), "NaN"},
            {false, "false"},
            {{}, "null"},
            {QVariant::fromValue<QObject*>(nullptr), "null"},
            {QVariantList{1, {}, "a"}, "1,,a"},
            {QVariantMap(), "[object Object]"}};
        for (const auto& [value, text] : cases)
            QCOMPARE(toText(value), text);
    }

    void findsTheObjectBehindAnyPointer()
    {
        QObject object;
        const auto shared = QSharedPointer<QObject>::create();
        const std::tuple<QVariant, const QObject*, bool> cases[] = {
            {QVariant::fromValue(&object), &object, false},
            {QVariant::fromValue(QPointer<QObject>(&object)), &object, false},
            {QVariant::fromValue(shared), shared.get(), false},
            {QVariant::fromValue(shared.toWeakRef()), shared.get(), false},
            {QVariant::fromValue(QPointer<QObject>()), nullptr, true},
            {QVariant::fromValue(quintptr(&object)), nullptr, false},
            {{}, nullptr, true}};
        for (const auto& [value, pointee, isNothing] : cases) {
            QCOMPARE(objectIn(value), pointee);
            QCOMPARE(isNone(value), isNothing);
        }
    }

    void tellsTruthAndLooseEquality()
    {
        for (const QVariant& value :
             QVariantList{{}, false, 0, qQNaN(), "", QVariant::fromValue<quint8>(0)})
            QVERIFY(!isTruthy(value));
        for (const QVariant& value : QVariantList{"0", "false", -1, QVariantMap()})
            QVERIFY(isTruthy(value));

        QVERIFY(looselyEqual("12.0", 12));
        QVERIFY(looselyEqual(true, 1));
        QVERIFY(looselyEqual(QVariant::fromValue<quint8>(1), true));
        QVERIFY(looselyEqual({}, QVariant::fromValue(nullptr)));
        QVERIFY(!looselyEqual("12.0", "12"));
        QVERIFY(!looselyEqual({}, 0));
        QVERIFY(!looselyEqual(qQNaN(), qQNaN()));
    }

    void roundsHalvesUp()
    {
        QCOMPARE(roundHalfUp(2.5), 3);
        QCOMPARE(roundHalfUp(-2.5), -2);
        QCOMPARE(roundHalfUp(0.49999999999999994), 0);
    }
};

OSTREL_TEST(ConversionsTest)
#include "ConversionsTest.moc"
