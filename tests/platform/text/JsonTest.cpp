#include "platform/text/Json.h"

#include "platform/core/Error.h"
#include "tests/support/TestRegistry.h"

using namespace platform;

class LinkedRecord : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<int> numbers MEMBER numbers)
    Q_PROPERTY(LinkedRecord* next MEMBER next)

public:
    QList<int> numbers;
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
        QCOMPARE(toJsonText(QVariant::fromValue(&first)),
                 R"({"next":{"next":null,"numbers":[1,2]},"numbers":[]})");
        QCOMPARE(toJsonText("a\"b"), "\"a\\\"b\"");

        second.next = &first;
        QVERIFY_THROWS_EXCEPTION(Error, toJson(QVariant::fromValue(&first)));
    }
};

OSTREL_TEST(JsonTest)
#include "JsonTest.moc"
