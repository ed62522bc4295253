/*
 * Checks that a cloned event of the kit is still of its own class and carries the same payload.
 * The helper clones through the virtual-looking base interface and casts back, so an event that
 * clones to a mere base object fails before any value is compared.
 */
#include "kit/event/ActionEvent.h"
#include "kit/event/AlertEvent.h"
#include "kit/event/GlobalBaseEvent.h"
#include "kit/event/NavigationEvent.h"
#include "kit/event/PerformanceTestEvent.h"
#include "kit/event/UpdateEvent.h"
#include "kit/event/ValidationEvent.h"
#include "tests/support/TestRegistry.h"

using namespace kit;

namespace {

/// Throws if the clone is of another class.
template <typename E>
E cloneOf(const E& event)
{
    // The result is copied out by value, so it stays valid whatever becomes of the object that
    // clone returned.
    return dynamic_cast<E&>(*event.clone());
}

} // namespace

class KitEventsTest : public QObject {
    Q_OBJECT

private slots:
    void clonesKeepTheirClassAndPayload()
    {
        const auto validation = cloneOf(ValidationEvent("validateView", true, true));
        QCOMPARE(validation.type(), "validateView");
        QVERIFY(validation.bubbles() && validation.cancelable());

        const auto update = cloneOf(UpdateEvent("indexedUpdate", true, false, "age", 40, 1));
        QCOMPARE(QVariantList({update.variableName, update.value, update.index}),
                 QVariantList({"age", 40, 1}));
        // An event made without an index carries -1, which the clone must keep.
        QCOMPARE(cloneOf(UpdateEvent("update")).index, -1);

        QCOMPARE(cloneOf(ActionEvent("doAction", true, false, "open", 3)).value, 3);
        QCOMPARE(cloneOf(NavigationEvent("navigate", true, false, "back")).action, "back");
        QCOMPARE(cloneOf(AlertEvent("closeAlert", false, false, "delete")).action, "delete");
        QCOMPARE(cloneOf(GlobalBaseEvent("valueChanged", false, false, "up")).raisedEventSubType,
                 "up");

        const auto record = std::make_shared<PerformanceTestVO>("view");
        // This compares pointers: the clone shares the record, and a deep copy of it would fail
        // here.
        QCOMPARE(cloneOf(PerformanceTestEvent("t", true, false, record)).performanceTestVO, record);
    }
};

OSTREL_TEST(KitEventsTest)
#include "KitEventsTest.moc"
