/*
 * Checks that a timer runs its callback once, for its latest start, and drops it when the timer or
 * the callback's owner is gone. Most cases run on a clock moved by hand; the last uses the system
 * clock and Qt's event loop.
 */
#include "platform/device/Timer.h"

#include "platform/core/Error.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

using namespace platform;
using namespace std::chrono_literals;

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void firesOnceAndOnlyForItsLastStart()
    {
        const support::TestDevices devices;
        QString fired;
        Timer restarted;
        Timer stopped;
        restarted.start(10ms, [&] { fired += "first"; });
        // Replaces the pending 10ms start: at 19ms nothing has fired, and at 20ms only "second"
        // does.
        restarted.start(20ms, [&] { fired += "second"; });
        stopped.start(10ms, [&] { fired += "stopped"; });
        stopped.stop();
        Timer().start(10ms, [&] { fired += "destroyed"; });
        Timer owned;
        // The owner is a temporary that dies with this statement, so the timer is already idle on
        // the next line.
        owned.start(
            10ms, [&] { fired += "owned"; }, std::make_unique<QObject>().get());
        QVERIFY(!owned.isRunning());
        Timer ownerless;
        ownerless.start(
            10ms, [&] { fired += "ownerless"; }, nullptr);
        QVERIFY(!ownerless.isRunning());

        devices.clock->advance(19ms);
        QVERIFY(fired.isEmpty() && restarted.isRunning() && !stopped.isRunning());
        devices.clock->advance(1h);
        QCOMPARE(fired, "second");
        QVERIFY(!restarted.isRunning());
    }

    void itsWorkMayRestartItDestroyItAndThrowOnTheSystemClock()
    {
        SystemClock clock;
        auto timer = std::make_unique<Timer>();
        QTest::ignoreMessage(QtWarningMsg, "Too late.");
        timer->start(clock, 0ms, [&] {
            timer->start(clock, 0ms, [&] {
                // Destroys the timer from inside its own callback, then throws; the error must
                // surface as a warning.
                timer.reset();
                throw Error("Too late.");
            });
        });
        QTRY_VERIFY(!timer);
    }
};

OSTREL_TEST(TimerTest)
#include "TimerTest.moc"
