/*
 * Checks that objects, numbers and observable lists become JSON text, and that numbers come back
 * with the type they had. LinkedRecord offers two properties, one of which can link records into a
 * loop. The rows of the list test point at lists held by the test object itself, so these outlive
 * the table.
 */
#include "platform/text/Json.h"

#include "platform/core/Error.h"
#include "platform/core/ListModel.h"
#include "platform/core/Lists.h"
#include "tests/support/TestRegistry.h"

#include <QPointer>
#include <QSharedPointer>

using namespace platform;

class LinkedRecord : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<int> numbers MEMBER numbers)
    Q_PROPERTY(LinkedRecord* next MEMBER next)

public:
    QList<int> numbers;
    // Not owned; null ends the chain and is written as null.
    LinkedRecord* next = nullptr;
};

class JsonTest : public QObject {
    Q_OBJECT

private slots:
    void writesRecordsByTheirPropertiesAndRefusesCycles()
    {
        LinkedRecord first;
        LinkedRecord second;
        first.next = &second;
        second.numbers = {1, 2};
        // Keys come out sorted by name, not in order of declaration, and QObject's own objectName
        // is left out.
        QCOMPARE(toJsonText(QVariant::fromValue(&first)),
                 R"({"next":{"next":null,"numbers":[1,2]},"numbers":[]})");
        QCOMPARE(toJsonText("a\"b"), "\"a\\\"b\"");

        // The records now lead back to each other, so a writer that merely followed the pointers
        // would never end.
        second.next = &first;
        QVERIFY_THROWS_EXCEPTION(Error, toJson(QVariant::fromValue(&first)));
    }

    /// Qt's own conversion would write an 8-bit number as a character.
    void writesNumbersOfEveryWidthThatReadBack_data()
    {
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("quint8") << QVariant::fromValue<quint8>(65) << "65";
        QTest::newRow("qint8") << QVariant::fromValue<qint8>(-3) << "-3";
        QTest::newRow("qint16") << QVariant::fromValue<qint16>(-300) << "-300";
        // This lies beyond 2^53, where a double no longer holds every integer, so a detour through
        // double would change the last digits.
        QTest::newRow("qint64") << QVariant::fromValue<qint64>(1234567890123456789)
                                << "1234567890123456789";
        QTest::newRow("double") << QVariant(0.5) << "0.5";
    }

    void writesNumbersOfEveryWidthThatReadBack()
    {
        QFETCH(const QVariant, number);
        QFETCH(const QString, text);
        QCOMPARE(toJsonText(number), text);
        QCOMPARE(toJsonText(QVariantList{number}), '[' + text + ']');
        const QVariant readBack = fromJson(parseJson(toJsonText(number)), number.metaType());
        // The types are compared on their own because two QVariants holding numbers of different
        // types can still be equal.
        QCOMPARE(readBack.metaType(), number.metaType());
        QCOMPARE(readBack, number);
    }

    /// An observable list is found behind any kind of pointer to it.
    void writesAListReachedThroughAnyPointer_data()
    {
        QTest::addColumn<QVariant>("pointer");
        QTest::newRow("plain pointer") << QVariant::fromValue<QObject*>(&m_list);
        QTest::newRow("QPointer") << QVariant::fromValue(QPointer<ListModelBase>(&m_list));
        QTest::newRow("shared pointer") << QVariant::fromValue(m_shared);
        // A weak pointer keeps nothing alive; it leads to the list only while m_shared holds it.
        QTest::newRow("weak pointer") << QVariant::fromValue(m_shared.toWeakRef());
    }

    void writesAListReachedThroughAnyPointer()
    {
        QFETCH(const QVariant, pointer);
        QCOMPARE(listItems(pointer), std::optional(QVariantList{1, 2}));
        // An observable list is written as an object with its items under "source", and the same
        // holds when it is nested in a map.
        QCOMPARE(toJsonText(pointer), R"({"source":[1,2]})");
        QCOMPARE(toJsonText(QVariantMap{{"rows", pointer}}), R"({"rows":{"source":[1,2]}})");
    }

private:
    ListModel<int> m_list{{1, 2}};
    const QSharedPointer<ListModelBase> m_shared{new ListModel<int>({1, 2})};
};

OSTREL_TEST(JsonTest)
#include "JsonTest.moc"
