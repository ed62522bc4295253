/*
 * Checks how a binding follows a path of properties from a source object and passes its value to a
 * setter or a target's property. The tests change links along the path, destroy the target, and
 * let a setter write back to the source or delete its own binding.
 */
#include "platform/core/Binding.h"

#include "tests/support/TestRegistry.h"

using namespace platform;

// The generated setters emit the notify signal only if the value differs. Assigning to a member
// directly emits nothing, so the tests go through setProperty.
class Relative : public QObject {
    Q_OBJECT
    Q_PROPERTY(int age MEMBER age NOTIFY ageChanged)
    Q_PROPERTY(Relative* partner MEMBER partner NOTIFY partnerChanged)
    Q_PROPERTY(QVariant extra MEMBER extra NOTIFY extraChanged)

public:
    int age = 0;
    Relative* partner = nullptr;
    QVariant extra;

signals:
    void ageChanged();
    void partnerChanged();
    void extraChanged();
};

class BindingTest : public QObject {
    Q_OBJECT

private slots:
    void followsEveryLinkAndLetsGoOfReplacedOnes()
    {
        Relative person;
        Relative former;
        Relative present;
        QVariantList seen;
        QObject target;
        Binding::bindSetter(&target, [&](const QVariant& value) { seen.append(value); }, &person,
                            {"partner", "age"});

        person.setProperty("partner", QVariant::fromValue(&former));
        former.setProperty("age", 30);
        present.setProperty("age", 40);
        person.setProperty("partner", QVariant::fromValue(&present));
        former.setProperty("age", 31);
        present.setProperty("age", 41);

        // The empty value comes from binding while there is no partner, and 0 from linking former.
        // Then come its 30, the 40 that present already had when it was linked, and 41. The 31 is
        // missing because former had been replaced by then.
        QCOMPARE(seen, QVariantList({{}, 0, 30, 40, 41}));
    }

    void readsIntoMapsAndEndsWithItsTarget()
    {
        Relative person;
        auto target = std::make_unique<Relative>();
        // The QPointer turns null when the binding is destroyed, which shows below that it ended
        // with its target.
        const QPointer binding =
            Binding::bindProperty(target.get(), "age", &person, {"extra", "years"});

        person.setProperty("extra", QVariantMap{{"years", 7}});
        QCOMPARE(target->age, 7);

        target.reset();
        QVERIFY(!binding);
    }

    void targetThatWritesBackStartsNoLoop()
    {
        Relative person;
        QObject target;
        Binding::bindSetter(
            &target, [&](const QVariant& age) { person.setProperty("age", age.toInt() + 1); },
            &person, {"age"});
        // The setter answers 10 with 11. If that write called the setter again, the age would
        // climb without end.
        person.setProperty("age", 10);
        QCOMPARE(person.age, 11);
    }

    void setterMayEndItsOwnBinding()
    {
        Relative person;
        QObject target;
        QVariantList seen;
        Binding* binding = nullptr;
        const auto setter = [&](const QVariant& age) {
            // The first call comes from within bindSetter, while the pointer is still null, so it
            // deletes nothing and records 0. On the next, the binding is deleted during its own
            // call, and seen is then still reached through the closure, which must therefore live
            // until the call returns.
            delete std::exchange(binding, nullptr);
            seen.append(age);
        };
        binding = Binding::bindSetter(&target, setter, &person, {"age"});

        person.setProperty("age", 1);
        person.setProperty("age", 2);
        QCOMPARE(seen, QVariantList({0, 1}));
    }
};

OSTREL_TEST(BindingTest)
#include "BindingTest.moc"
