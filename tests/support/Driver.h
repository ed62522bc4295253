#pragma once

#include "tests/support/ManualAnimations.h"
#include "tests/support/ManualClock.h"

#include <QAccessible>
#include <QPointF>
#include <QStringList>

#include <source_location>

class QImage;
class QQuickItem;
class QQuickWindow;

namespace support {

/// Uses a window as a person does: finds controls by their accessible names, sends real pointer and
/// key events, turns the window and takes screenshots. Time passes only when the driver lets it.
///
/// A step that cannot be made fails the test at the caller's line and lists what is on the screen;
/// the steps after it do nothing.
class Driver {
public:
    using Where = std::source_location;

    static constexpr QSize PORTRAIT{600, 960};
    static constexpr QSize LANDSCAPE{1280, 800};
    static constexpr QSize PHONE{360, 640};

    Driver(QQuickWindow& window, ManualClock& clock);

    // Time
    /// Handles what is pending, and commits and lays out as before a frame. No time passes.
    void frame();
    /// Lets timers and animations run on, a frame at a time.
    void wait(std::chrono::milliseconds duration);
    /// Waits long enough for slides and fades to end.
    void settle();
    /// For what comes over the network: waits, in real time, until the condition holds.
    bool waitUntil(const std::function<bool()>& condition, Where where = Where::current());

    // Looking
    /// The offered item of that name, a control before a text or a screen; null if there is none.
    QQuickItem* find(const QString& name) const;
    /// The name of all that is offered, in reading order.
    QStringList names() const;
    bool sees(const QString& name) const { return find(name) != nullptr; }
    /// Offered, and no part of it is scrolled away or outside the window.
    bool isInSight(const QString& name) const;
    /// Waits for the name, as for a reply.
    void see(const QString& name, Where where = Where::current());
    /// The same for a text that contains these words.
    void seeText(const QString& words, Where where = Where::current());
    void seeNo(const QString& name, Where where = Where::current());
    QString description(const QString& name) const;
    QAccessible::State state(const QString& name) const;
    /// The name of the control that has the keyboard's focus.
    QString focused() const;
    /// Whether that control shows its focus ring.
    bool showsFocus() const;
    /// While anything moves, seen or not, the window keeps drawing frames.
    bool isAnimating() const { return m_animations.isRunning(); }

    // Acting. Each settles afterwards, except tapAt() and strike().
    /// Scrolls the control into sight if need be.
    void tap(const QString& name, Where where = Where::current());
    void tapAt(const QPointF& scenePosition);
    void tapByFinger(const QPointF& scenePosition);
    /// Moves the mouse there, with no button down.
    void hover(const QPointF& scenePosition);
    void drag(const QPointF& from, const QPointF& to);
    void dragByFinger(const QPointF& from, const QPointF& to);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void strike(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Hands the window the keys with no pass of the event loop between them, as it gets keys that
    /// the window system queued together, or that an accessibility bridge held back for a reader.
    void pressAtOnce(const QList<QKeyCombination>& keys);
    void type(const QString& text);
    /// Presses Tab until the control has the focus. Each stop on the way must have a name.
    void tabTo(const QString& name, Where where = Where::current());
    void resize(const QSize& size);
    void turn();

    static QPointF centerOf(const QQuickItem& item);

    /// The window as it is drawn now.
    QImage grab() const;

    /// Where OSTREL_SCREENSHOTS names a folder, saves the screen there at each of the three sizes.
    void screenshot(const QString& name);

protected:
    static constexpr int NETWORK_PATIENCE_MS = 20'000;

    /// For a driver whose window comes later, and may be replaced.
    explicit Driver(ManualClock& clock);
    void setWindow(QQuickWindow& window) { m_window = &window; }

private:
    QList<QAccessibleInterface*> offered() const;
    void fail(const QString& message, Where where) const;

    QQuickWindow* m_window = nullptr;
    ManualClock& m_clock;
    ManualAnimations m_animations;
};

} // namespace support
