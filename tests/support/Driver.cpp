/*
 * Plays the user of a Qt Quick window: it finds items by name in the accessibility tree, sends
 * them pointer and key events, and moves time on by hand. Lookups by name go through offered(),
 * which collects the visible items afresh, so no result outlives a change of the screen. Actions
 * end in frame() or settle(), which run deferred calls and layout, so that the next look sees
 * their effect. The first failure is reported through QTest, and later waits and key strokes then
 * give up at once.
 */
#include "tests/support/Driver.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

using namespace std::chrono_literals;

namespace support {

namespace {

constexpr auto FRAME = 16ms;
// settle() takes 800 / 50 = 16 of these steps, with a frame after each.
constexpr auto SETTLING_STEP = 50ms;
constexpr auto SETTLING_TIME = 800ms;
constexpr int DRAG_STEPS = 12;
constexpr int MOST_TAB_STOPS = 100;

// Null if the accessible stands for something other than an item.
QQuickItem* itemOf(const QAccessibleInterface* accessible)
{
    return qobject_cast<QQuickItem*>(accessible->object());
}

QString nameOf(const QAccessibleInterface* accessible)
{
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

/// A text, or a screen or pane that holds controls, rather than a control.
bool isNoControl(const QAccessibleInterface* accessible)
{
    return accessible->role() == QAccessible::StaticText
        || accessible->role() == QAccessible::Heading || accessible->role() == QAccessible::Pane;
}

/// A screen reader walks the tree down by children and up by parents, and both ways must agree.
void checkParent(const QAccessibleInterface& parent, const QAccessibleInterface& child, int index)
{
    const QAccessibleInterface* above = child.parent();
    if (QTest::currentTestFailed()
        || (above && above->object() == parent.object() && parent.indexOfChild(&child) == index))
        return;
    const QString message = QString("\"%1\" is a child of \"%2\", but does not say so.")
                                .arg(child.text(QAccessible::Name), parent.text(QAccessible::Name));
    QTest::qFail(qUtf8Printable(message), __FILE__, __LINE__);
}

// A parent is added before its children, which gives the reading order. An invisible item is left
// out with everything below it.
void collect(const QAccessibleInterface& parent, QList<QAccessibleInterface*>& found)
{
    for (int index = 0, count = parent.childCount(); index < count; ++index) {
        QAccessibleInterface* child = parent.child(index);
        if (child)
            checkParent(parent, *child, index);
        if (child && itemOf(child) && itemOf(child)->isVisible()) {
            found.append(child);
            collect(*child, found);
        }
    }
}

/// Innermost first, as the window does before it draws.
void polishTree(QQuickItem& item)
{
    // Laying out one child can delete another, so the list is copied into guarded pointers that
    // turn null when that happens.
    const QList<QQuickItem*> items = item.childItems();
    for (const auto& child : QList<QPointer<QQuickItem>>(items.begin(), items.end())) {
        if (child)
            polishTree(*child);
    }
    item.ensurePolished();
}

// Goes from the innermost area outwards, so that each outer one is measured after the inner ones
// have scrolled. An item whose centre is in view stays where it is, since the centre is what tap()
// hits.
void scrollIntoSight(const QQuickItem& item)
{
    for (QQuickItem* area = item.parentItem(); area; area = area->parentItem()) {
        const qreal y = item.mapToItem(area, item.boundingRect().center()).y();
        if (!area->inherits("QQuickFlickable") || (y > 0 && y < area->height()))
            continue;
        // For an item 48 high in an area of 300, a centre at 310 gives 310 + 24 - 300 = 34, which
        // brings its lower edge to the area's. A centre at -10 gives -34, which brings the upper
        // edge to 0.
        const qreal overhang =
            y <= 0 ? y - item.height() / 2 : y + item.height() / 2 - area->height();
        area->setProperty("contentY", area->property("contentY").toReal() + overhang);
    }
}

// Created on first use and then kept, so that the press, moves and release of a gesture come from
// the same device.
QPointingDevice* touchScreen()
{
    static const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    return screen.get();
}

// From 0 to 120, step 3 of 12 gives 30, and the last step gives the target itself.
QPoint partWay(const QPointF& from, const QPointF& to, int step)
{
    return (from + (to - from) * step / DRAG_STEPS).toPoint();
}

} // namespace

Driver::Driver(QQuickWindow& window, ManualClock& clock)
    : m_window(&window)
    , m_clock(clock)
{
}

// The window stays null here, so setWindow() has to come before any step that uses it.
Driver::Driver(ManualClock& clock)
    : m_clock(clock)
{
}

void Driver::frame()
{
    // A deferred call can change the layout, and a layout can defer further calls. Several rounds
    // let such a chain run on within one frame.
    constexpr int ROUNDS = 3;
    for (int round = 0; round < ROUNDS; ++round) {
        runDeferredCalls();
        polishTree(*m_window->contentItem());
    }
    QCoreApplication::processEvents();
}

void Driver::wait(std::chrono::milliseconds duration)
{
    // Pending work may start timers and animations; they must be running before time moves, or
    // they would miss the first step.
    frame();
    // 120 ms pass as 50, 50 and 20. A duration of zero makes just the one frame above.
    for (auto left = duration; left > 0ms; left -= SETTLING_STEP) {
        m_clock.advance(std::min(left, SETTLING_STEP));
        m_animations.advanceBy(std::min(left, SETTLING_STEP));
        frame();
    }
}

void Driver::settle()
{
    wait(SETTLING_TIME);
}

bool Driver::waitUntil(const std::function<bool()>& condition, Where where)
{
    // Without this, every wait after a failure would use up its full 20 seconds.
    if (QTest::currentTestFailed())
        return false;

    // Only animations move meanwhile: the clock would time out the very reply that is awaited.
    const auto holds = [&] {
        frame();
        m_animations.advanceBy(SETTLING_STEP);
        return condition();
    };
    if (QTest::qWaitFor(holds, NETWORK_PATIENCE_MS))
        return true;
    fail("What was awaited never came.", where);
    return false;
}

QQuickItem* Driver::find(const QString& name) const
{
    QList<QAccessibleInterface*> named = offered();
    named.removeIf([&](const auto* each) { return nameOf(each) != name; });
    if (named.isEmpty())
        return nullptr;
    // If a label and a button are both called "Save", the button is taken even when the label
    // comes first. With no control among them, the first in reading order wins.
    const auto control = std::ranges::find_if_not(named, isNoControl);
    return itemOf(control == named.end() ? named.first() : *control);
}

QStringList Driver::names() const
{
    QStringList names;
    for (const QAccessibleInterface* accessible : offered())
        names.append(nameOf(accessible));
    names.removeAll("");
    return names;
}

bool Driver::isInSight(const QString& name) const
{
    const QQuickItem* item = find(name);
    for (const QQuickItem* area = item; area; area = area->parentItem()) {
        // Besides the areas that clip, the topmost item counts, as it stands for the window. An
        // unknown name skips the loop and gives false.
        const bool cutsOff = area->clip() || !area->parentItem();
        if (cutsOff
            && !area->boundingRect().contains(item->mapRectToItem(area, item->boundingRect())))
            return false;
    }
    return item != nullptr;
}

void Driver::see(const QString& name, Where where)
{
    waitUntil([&] { return sees(name); }, where);
}

void Driver::seeText(const QString& words, Where where)
{
    waitUntil([&] { return !names().filter(words).isEmpty(); }, where);
}

void Driver::seeNo(const QString& name, Where where)
{
    waitUntil([&] { return !sees(name); }, where);
}

QString Driver::description(const QString& name) const
{
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(find(name));
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

// A name that is not offered gives a state with no flag set, so a test that expects a flag to be
// off also passes when the item is absent.
QAccessible::State Driver::state(const QString& name) const
{
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(find(name));
    return accessible ? accessible->state() : QAccessible::State();
}

QString Driver::focused() const
{
    return nameOf(QAccessible::queryAccessibleInterface(m_window->activeFocusItem()));
}

bool Driver::showsFocus() const
{
    const QQuickItem* item = m_window->activeFocusItem();
    // An item without such a property gives an invalid value, which reads as false.
    return item && item->property("visualFocus").toBool();
}

void Driver::tap(const QString& name, Where where)
{
    if (!waitUntil([&] { return sees(name); }, where))
        return;
    // A control that is still sliding in would be hit where it no longer is. It is looked up after
    // settling because it may have been replaced meanwhile.
    settle();
    const QPointer<QQuickItem> item = find(name);
    if (item) {
        scrollIntoSight(*item);
        frame();
    }
    // Covers both a control that was gone after settling and one that was deleted by the frame
    // after scrolling, which the guarded pointer shows as null.
    if (!item) {
        fail(QString("\"%1\" went away before it could be tapped.").arg(name), where);
        return;
    }
    tapAt(centerOf(*item));
    settle();
}

void Driver::tapAt(const QPointF& scenePosition)
{
    QTest::mouseClick(m_window, Qt::LeftButton, {}, scenePosition.toPoint());
    frame();
}

void Driver::tapByFinger(const QPointF& scenePosition)
{
    // The touch is sent when the temporary sequence is destroyed at the end of the statement, so
    // the press arrives before the frame and the release after it.
    QTest::touchEvent(m_window, touchScreen()).press(0, scenePosition.toPoint());
    frame();
    QTest::touchEvent(m_window, touchScreen()).release(0, scenePosition.toPoint());
    settle();
}

void Driver::hover(const QPointF& scenePosition)
{
    QTest::mouseMove(m_window, scenePosition.toPoint());
    frame();
}

void Driver::drag(const QPointF& from, const QPointF& to)
{
    QTest::mousePress(m_window, Qt::LeftButton, {}, from.toPoint());
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        // The delay spaces the mouse events 16 ms apart, and wait() then moves the manual clock by
        // the same amount.
        QTest::mouseMove(m_window, partWay(from, to, step), int(FRAME.count()));
        wait(FRAME);
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, to.toPoint());
    settle();
}

void Driver::dragByFinger(const QPointF& from, const QPointF& to)
{
    QTest::touchEvent(m_window, touchScreen()).press(0, from.toPoint());
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        QTest::touchEvent(m_window, touchScreen()).move(0, partWay(from, to, step));
        wait(FRAME);
    }
    QTest::touchEvent(m_window, touchScreen()).release(0, to.toPoint());
    settle();
}

void Driver::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    strike(key, modifiers);
    settle();
}

void Driver::strike(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!QTest::currentTestFailed())
        QTest::keyClick(m_window, key, modifiers);
    frame();
}

void Driver::pressAtOnce(const QList<QKeyCombination>& keys)
{
    for (const QKeyCombination key : keys) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            qt_handleKeyEvent(m_window, type, key.key(), key.keyboardModifiers());
    }
    settle();
}

// Takes Latin-1 text, since toLatin1() gives 0 for other characters.
void Driver::type(const QString& text)
{
    for (const QChar character : text) {
        QTest::keyClick(m_window, character.toLatin1());
        frame();
    }
    settle();
}

// Presses nothing if the control already has the focus, and gives up after 100 stops, so a loop of
// stops without it still ends.
void Driver::tabTo(const QString& name, Where where)
{
    for (int stop = 0; stop < MOST_TAB_STOPS && focused() != name; ++stop) {
        const QQuickItem* before = m_window->activeFocusItem();
        strike(Qt::Key_Tab);
        // A screen reader says nothing of a stop without a name. The first key may only give the
        // window its focus.
        const QQuickItem* after = m_window->activeFocusItem();
        if (before && after != before && focused().isEmpty())
            return fail(QString("Tab stops at an unnamed %1 on the way to \"%2\".")
                            .arg(after->metaObject()->className(), name),
                        where);
    }
    if (focused() != name)
        fail(QString("Tab never reaches \"%1\".").arg(name), where);
}

void Driver::resize(const QSize& size)
{
    m_window->resize(size);
    settle();
}

void Driver::turn()
{
    // 600 by 960 becomes 960 by 600.
    resize(m_window->size().transposed());
}

QPointF Driver::centerOf(const QQuickItem& item)
{
    return item.mapToScene(item.boundingRect().center());
}

QImage Driver::grab() const
{
    return m_window->grabWindow();
}

void Driver::screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("OSTREL_SCREENSHOTS");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;

    // The size is put back at the end, so the test goes on in the layout it had.
    const QSize before = m_window->size();
    for (const auto& [label, size] :
         {std::pair{"portrait", PORTRAIT}, {"landscape", LANDSCAPE}, {"phone", PHONE}}) {
        resize(size);
        m_window->grabWindow().save(QString("%1/%2-%3.png").arg(folder, name, label));
    }
    resize(before);
}

// Starts with the children of the root, so the window itself is not among the results.
QList<QAccessibleInterface*> Driver::offered() const
{
    QList<QAccessibleInterface*> found;
    collect(*m_window->accessibleRoot(), found);
    return found;
}

void Driver::fail(const QString& message, Where where) const
{
    // Keeps the first failure, which is the cause; those that follow from it would only hide it.
    if (QTest::currentTestFailed())
        return;
    const QString report = QString("%1 On the screen: %2").arg(message, names().join(" | "));
    // qFail() records the failure and returns, so the calling test runs on. That is why the steps
    // ask currentTestFailed() first.
    QTest::qFail(qUtf8Printable(report), where.file_name(), int(where.line()));
}

} // namespace support
