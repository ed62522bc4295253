/*
 * Checks how FocusTracer turns raw focus events into foreground and background, with a clock that
 * the test moves by hand. Watched raises focusIn and focusOut and collects what comes back: "in"
 * and "out" from the tracer's events, "back" from the function called on coming out of the
 * background. Its devices are declared before the tracer and so exist when the tracer is built.
 */
#include "kit/helper/FocusTracer.h"

#include "platform/event/EventDispatcher.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

using namespace std::chrono_literals;

namespace {

struct Watched : QObject {
    Watched()
    {
        platform::addEventListener(this, "applicationFocusedIn", this,
                                   [this] { heard.append("in"); });
        platform::addEventListener(this, "applicationFocusedOut", this,
                                   [this] { heard.append("out"); });
        tracer.doOutToInApplicationFocusFunction = [this] { heard.append("back"); };
    }

    void raise(const QString& type, std::chrono::milliseconds thenWait = 0ms)
    {
        platform::dispatchEvent(this, platform::Event(type));
        devices.clock->advance(thenWait);
    }

    support::TestDevices devices;
    kit::FocusTracer tracer{*this};
    QStringList heard;
};

} // namespace

class FocusTracerTest : public QObject {
    Q_OBJECT

private slots:
    void staysInTheForegroundThroughAShortAbsence()
    {
        Watched watched;
        QVERIFY(!watched.tracer.isApplicationInForeground());
        watched.raise("focusIn");
        watched.raise("focusOut", 499ms);
        // This focusIn cancels the pending change one millisecond before it is due; the 2 seconds
        // that follow bring no "out", and there is no second "back" because the background was not
        // entered.
        watched.raise("focusIn", 2s);
        QCOMPARE(watched.heard, QStringList({"in", "back", "in"}));
        QVERIFY(watched.tracer.isApplicationInForeground());
    }

    void goesToTheBackgroundHalfASecondAfterTheLastFocusOut()
    {
        Watched watched;
        watched.raise("focusIn");
        watched.raise("focusOut", 300ms);
        // The half second starts again: 799 ms after the first focusOut, but 499 ms after the
        // last, the application still counts as in the foreground.
        watched.raise("focusOut", 499ms);
        QVERIFY(watched.tracer.isApplicationInForeground());

        watched.devices.clock->advance(1ms);
        QVERIFY(!watched.tracer.isApplicationInForeground());
        watched.raise("focusIn");
        QCOMPARE(watched.heard, QStringList({"in", "back", "out", "in", "back"}));
    }
};

OSTREL_TEST(FocusTracerTest)
#include "FocusTracerTest.moc"
