/*
 * Drives a KeyboardAvoider by focus and keyboard changes, on a clock that the test moves by hand,
 * and checks the slides it asks for. Form wires the avoider's two signals into one list of texts,
 * so a case compares both the moves and their order. A slide reads "from>to", and the return to
 * rest reads "settle". Time passes only through devices.clock, which makes the half second before
 * settling exact.
 */
#include "app/base/components/KeyboardAvoider.h"

#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

using namespace std::chrono_literals;
using app::KeyboardAvoider;
using enum KeyboardAvoider::Field;

namespace {

/// A form whose date offset is -100 and whose ZIP offset is -250, on a device whose soft keyboard
/// stays up while the focus goes from field to field.
struct Form {
    explicit Form(qreal stageHeight, bool isKeyboardShown = true)
    {
        avoider.idY = 100;
        avoider.dateY = 220;
        avoider.zipCodeY = 350;
        avoider.stageHeight = stageHeight;
        avoider.setKeyboardShown(isKeyboardShown);
        // Connected after the setters, so the list starts with what the test itself causes. The
        // lambdas hold this, so a Form must stay where it was built.
        QObject::connect(&avoider, &KeyboardAvoider::slideRequested, [this](qreal from, qreal to) {
            moves.append(QString("%1>%2").arg(from).arg(to));
        });
        QObject::connect(&avoider, &KeyboardAvoider::settleRequested,
                         [this] { moves.append("settle"); });
    }

    // Leaving the field is what starts the wait for settling, so each visit ends with that wait
    // running.
    void visit(KeyboardAvoider::Field field)
    {
        avoider.setFocused(field, true);
        avoider.setFocused(field, false);
    }

    // Declared before the avoider, so the test clock is in place when the avoider is built and
    // outlives it.
    support::TestDevices devices;
    KeyboardAvoider avoider;
    QStringList moves;
};

} // namespace

class KeyboardAvoiderTest : public QObject {
    Q_OBJECT

private slots:
    void slidesForTheRowsInTheLowerHalf_data()
    {
        QTest::addColumn<int>("stageHeight");
        QTest::addColumn<QList<KeyboardAvoider::Field>>("fields");
        QTest::addColumn<QString>("moves");

        // A row slides only when it lies beyond half the stage height: half of 700 is 350, and the
        // ZIP row at 350 is not beyond it. At 600 the ZIP row is (350 > 300) but the date row is
        // not (220 < 300), and at 400 both are.
        QTest::newRow("all in the upper half") << 700 << QList{Id, Month, Year, ZipCode} << "";
        QTest::newRow("only the ZIP row below") << 600 << QList{Id, Month, ZipCode} << "0>-250";
        // Month and Year share the date row, so going between them asks for a slide from -100 to
        // -100, not for one back to 0 and down again.
        QTest::newRow("down without a bounce")
            << 400 << QList{Month, Year, ZipCode} << "0>-100 -100>-100 -100>-250";
        QTest::newRow("back up") << 600 << QList{ZipCode, Year, Id} << "0>-250 -250>-100 -100>0";
        QTest::newRow("from the ZIP code to the ID") << 600 << QList{ZipCode, Id} << "0>-250";
    }

    void slidesForTheRowsInTheLowerHalf()
    {
        QFETCH(int, stageHeight);
        QFETCH(QList<KeyboardAvoider::Field>, fields);

        Form form(stageHeight);
        for (const auto field : fields) {
            // One millisecond short of the wait, so the form never settles between two fields and
            // no "settle" enters the list.
            form.devices.clock->advance(499ms);
            form.visit(field);
        }
        QTEST(form.moves.join(' '), "moves");
    }

    void settlesHalfASecondAfterTheFieldIsLeft()
    {
        Form form(600);
        form.visit(ZipCode);
        form.devices.clock->advance(499ms);
        QVERIFY(!form.avoider.isIdShown());

        form.devices.clock->advance(1ms);
        QVERIFY(form.avoider.isIdShown());
        // At 600 the date row does not slide when it is visited first, but after the ZIP code it
        // does. It starts from 0 because the form has settled.
        form.visit(Month);
        QCOMPARE(form.moves, QStringList({"0>-250", "settle", "0>-100"}));
    }

    void movesOnlyWhileASoftKeyboardShows()
    {
        Form form(600, false);
        form.avoider.setFocused(ZipCode, true);
        form.devices.clock->advance(1s);
        QCOMPARE(form.moves, QStringList());
        QVERIFY(form.avoider.isIdShown());

        // The ZIP field still has the focus, so the keyboard's arrival alone brings the slide that
        // was held back.
        form.avoider.setKeyboardShown(true);
        QVERIFY(!form.avoider.isIdShown());
        // The keyboard goes, and the focus with it to a field that a hardware keyboard fills in.
        form.avoider.setKeyboardShown(false);
        form.avoider.setFocused(ZipCode, false);
        // With no soft keyboard, focusing another field neither slides the form nor stops it from
        // settling.
        form.avoider.setFocused(Month, true);
        form.devices.clock->advance(500ms);
        QCOMPARE(form.moves, QStringList({"0>-250", "settle"}));
        QVERIFY(form.avoider.isIdShown());
    }
};

OSTREL_TEST(KeyboardAvoiderTest)
#include "KeyboardAvoiderTest.moc"
