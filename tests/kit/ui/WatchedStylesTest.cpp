/*
 * Checks which style changes a component's `WatchedStyles` reports and which value it then holds.
 * In the first test `Watcher` passes each changed name on to `notice`, and the steps build on one
 * another, as the value held by `watched` carries over. The second test compares the errors of
 * `read` and `notice` for a value of the wrong type.
 */
#include "kit/ui/WatchedStyles.h"

#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

namespace {

struct Watcher : platform::Component {
    void styleChanged(const QString& name) override { watched.notice(name); }

    kit::WatchedStyles watched{this, {{"tipSize", 8.0}}};
};

} // namespace

class WatchedStylesTest : public QObject {
    Q_OBJECT

private slots:
    void takesOnlyASetStyleThatTheChangeNames()
    {
        support::Workbench bench;
        bench.stage.styles().setStyle(".large", "tipSize", 20);
        Watcher watcher;

        watcher.setStyleName("large");
        // The change named the style name, not `tipSize`, so nothing is taken and `value` stays at
        // the default 8 until `read` fetches the 20.
        QVERIFY(!watcher.watched.takeChange("tipSize"));
        QCOMPARE(watcher.watched.value("tipSize"), 8);
        QCOMPARE(watcher.watched.read("tipSize"), 20);
        QVERIFY(!watcher.watched.takeChange("tipSize"));

        watcher.setStyleName({});
        watcher.setStyle("tipSize", 12);
        QVERIFY(watcher.watched.takeChange("tipSize"));
        // `takeChange` has already stored the 12, so no difference is left.
        QVERIFY(!watcher.watched.noticeIfDifferent("tipSize"));

        // Clearing a style names it too, but with nothing set the last value, 12, stays.
        watcher.setStyle("tipSize", {});
        QVERIFY(!watcher.watched.takeChange("tipSize"));
        QCOMPARE(watcher.watched.read("tipSize"), 12);
    }

    void explainsAValueThatCannotBeStored()
    {
        support::Workbench bench;
        platform::Component component;
        kit::WatchedStyles watched(&component, {{"tipImage", QUrl()}});
        component.setStyle("tipImage", 5);

        const QString plain = support::errorOf([&] { watched.read("tipImage"); });
        QVERIFY(!plain.isEmpty());
        QCOMPARE(support::errorOf([&] { watched.notice("tipImage"); }),
                 plain
                     + "\n\n The property tipImage is defined but there are no corresponding "
                       "private var _tipImage and private var _tipImageChanged defined.Please add "
                       "the two said variables accordingly.");
    }
};

OSTREL_TEST(WatchedStylesTest)
#include "WatchedStylesTest.moc"
