/*
 * Sends events into a small tree of objects and reads back, as one string of names, which
 * listeners heard them and in what order. The tree joins an item to its visual parent and that
 * parent to a plain QObject, so events have to climb both kinds of link. Listeners are given
 * reactions that stop, cancel, resend, destroy or throw while delivery is under way.
 */
#include "platform/event/EventDispatcher.h"

#include "platform/core/Error.h"
#include "tests/support/TestRegistry.h"

#include <QQuickItem>
#include <QRegularExpression>

using namespace platform;

namespace {

/// An item shown inside another that does not own it, inside a plain object that owns that one.
struct Tree {
    // Sets only the visual parent; inner stays owned by its unique_ptr, so a test can destroy it
    // without touching outer.
    Tree() { inner->setParentItem(outer); }

    /// Adds a listener for "ping" that writes its name down and then reacts.
    void listen(
        QObject* target, const QString& name, int priority = 0,
        const std::function<void(Event&)>& reaction = [](Event&) {}, QObject* owner = nullptr)
    {
        // The name is written before the reaction runs, so a listener that throws or destroys
        // something is still recorded. The handler copies its name and reaction but points to this
        // Tree.
        const auto handler = [=, this](Event& event) {
            heard.append(name);
            reaction(event);
        };
        // Without an owner of its own, a listener belongs to root and lasts as long as the Tree.
        addEventListener(target, "ping", owner ? owner : &root, handler, priority);
    }

    QString ping(bool bubbles = true)
    {
        dispatchEvent(inner.get(), Event("ping", bubbles));
        // Empties the record while reading it, so a second ping reports only its own deliveries.
        return std::exchange(heard, {}).join(' ');
    }

    QObject root;
    QQuickItem* outer = [this] {
        auto* item = new QQuickItem;
        item->setParent(&root);
        return item;
    }();
    std::unique_ptr<QQuickItem> inner = std::make_unique<QQuickItem>();
    QStringList heard;
};

} // namespace

class EventDispatcherTest : public QObject {
    Q_OBJECT

private slots:
    void deliversByPriorityThenUpTheTree()
    {
        Tree tree;
        // Priority 9 does not bring root forward: priority ranks the listeners of one object, and
        // root is reached last, through outer's QObject parent.
        tree.listen(&tree.root, "root", 9, [&](Event& event) {
            QCOMPARE(event.target(), tree.inner.get());
            QCOMPARE(event.currentTarget(), &tree.root);
        });
        tree.listen(tree.outer, "outer");
        tree.listen(tree.inner.get(), "low", -1);
        tree.listen(tree.inner.get(), "first");
        tree.listen(tree.inner.get(), "second");
        tree.listen(tree.inner.get(), "high", 1);
        dispatchEvent(tree.inner.get(), Event("other", true));

        QCOMPARE(tree.ping(), "high first second low outer root");
        QCOMPARE(tree.ping(false), "high first second low");
    }

    void stopsAfterTheTargetOrAtOnce()
    {
        Tree tree;
        tree.listen(tree.outer, "outer");
        // The rest of the target's listeners still run, so "next" is heard, but outer is not.
        tree.listen(tree.inner.get(), "stop", 0, &Event::stopPropagation);
        tree.listen(tree.inner.get(), "next");
        QCOMPARE(tree.ping(), "stop next");

        // Priority 1 puts this ahead of "stop" and "next", and neither of them is reached.
        tree.listen(tree.inner.get(), "halt", 1, &Event::stopImmediatePropagation);
        QCOMPARE(tree.ping(), "halt");
    }

    void cancelsOnlyCancelableEvents()
    {
        Tree tree;
        // The veto comes from an ancestor, yet dispatchEvent on inner returns false. With the
        // cancelable flag off, the same call has no effect and the result is true.
        tree.listen(tree.outer, "veto", 0, &Event::preventDefault);
        QVERIFY(!dispatchEvent(tree.inner.get(), Event("ping", true, true)));
        QVERIFY(dispatchEvent(tree.inner.get(), Event("ping", true, false)));
    }

    void eventThatIsRaisedAgainTravelsAsAClone()
    {
        Tree tree;
        QObject relay;
        tree.listen(tree.inner.get(), "inner", 0,
                    [&](Event& event) { dispatchEvent(&relay, event); });
        // Halting the event at relay must not halt the one still travelling from inner, so outer
        // is heard after relay.
        tree.listen(&relay, "relay", 0, &Event::stopImmediatePropagation);
        tree.listen(tree.outer, "outer");
        QCOMPARE(tree.ping(), "inner relay outer");
    }

    void survivesATargetThatIsDestroyedByItsListener()
    {
        Tree tree;
        QObject relay;
        tree.listen(tree.inner.get(), "inner", 0, [&](Event& event) {
            // The target dies in the middle of its own delivery, yet the event can still be sent
            // on to relay and must still reach outer.
            tree.inner.reset();
            dispatchEvent(&relay, event);
        });
        tree.listen(&relay, "relay", 0, &Event::stopPropagation);
        tree.listen(tree.outer, "outer");
        QCOMPARE(tree.ping(), "inner relay outer");
    }

    void listenersEndWithTheirOwnerAlsoDuringDelivery()
    {
        Tree tree;
        QObject removed;
        auto dying = std::make_unique<QObject>();
        const auto nothing = [](Event&) {};
        tree.listen(tree.inner.get(), "first", 0, [&](Event&) {
            // Both later listeners were registered when delivery began but must be skipped: one
            // lost its owner, the other was removed. Removing "other" for root must leave root's
            // "ping" listeners alone. "added" joins too late for this ping and is first heard in
            // the next one.
            dying.reset();
            removeEventListeners(tree.inner.get(), &removed, "ping");
            removeEventListeners(tree.inner.get(), &tree.root, "other");
            tree.listen(tree.inner.get(), "added");
        });
        tree.listen(tree.inner.get(), "dying", 0, nothing, dying.get());
        tree.listen(tree.inner.get(), "removed", 0, nothing, &removed);

        QCOMPARE(tree.ping(), "first");
        QCOMPARE(tree.ping(), "first added");
    }

    void failingListenerStopsNoOther()
    {
        Tree tree;
        tree.listen(tree.inner.get(), "fails", 0, [](Event&) { throw Error("Broken."); });
        tree.listen(tree.outer, "outer");
        // The expected warning has to be announced before the ping that causes it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Broken"));
        QCOMPARE(tree.ping(), "fails outer");
    }
};

OSTREL_TEST(EventDispatcherTest)
#include "EventDispatcherTest.moc"
