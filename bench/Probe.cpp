/*
 * Drives a window with synthetic mouse events and measures how fast it answers. Waiting is done in
 * nested event loops, so the app goes on running while the caller stands still. The event filter
 * notes when a frame begins, and frameSwapped turns that into a duration, which is kept in
 * m_frameTimes until it is taken.
 */
#include "Probe.h"

#include "Measures.h"
#include "platform/core/Error.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

using namespace std::chrono_literals;

namespace bench {

namespace {

constexpr auto PATIENCE = 20s;

QQuickItem* findBelow(QQuickItem& item, const QString& text)
{
    // A child's own opacity does not reflect that of its parent, so the whole subtree has to be
    // given up here.
    if (!item.isVisible() || item.opacity() == 0)
        return nullptr;
    if (item.inherits("platform::PressableBase") && item.property("text") == text)
        return &item;
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = findBelow(*child, text))
            return found;
    }
    return nullptr;
}

} // namespace

Probe::Probe(QQuickWindow& window)
    : m_window(window)
{
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::frameSwapped, this,
            [this] { m_frameTimes.append(now() - m_frameStart); });
}

QQuickItem* Probe::find(const QString& text) const
{
    return findBelow(*m_window.contentItem(), text);
}

void Probe::awaitButton(const QString& text)
{
    // A frame comes first, so that a button which exists but was not drawn yet does not count.
    // PATIENCE starts anew for each frame.
    do
        awaitFrame();
    while (!find(text));
}

void Probe::awaitFrame()
{
    QEventLoop loop;
    connect(&m_window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    // The loop is the timer's context, so a timer that is still pending dies with it.
    QTimer::singleShot(PATIENCE, &loop, [&loop] { loop.exit(EXIT_FAILURE); });
    if (loop.exec() != EXIT_SUCCESS)
        throw platform::Error("The awaited frame never came.");
}

void Probe::run(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double Probe::tap(const QString& text)
{
    const QQuickItem* button = find(text);
    if (!button)
        throw platform::Error(QString("There is no button \"%1\".").arg(text));

    const QPointF center = button->mapToScene(button->boundingRect().center());
    sendMouse(QEvent::MouseButtonPress, center);
    run(50ms);

    // The clock starts after the 50 ms hold, which is thus not part of the result.
    const double released = now();
    sendMouse(QEvent::MouseButtonRelease, center);
    awaitFrame();
    return now() - released;
}

void Probe::flick(const QPointF& from, qreal distance)
{
    constexpr int STEPS = 10;
    sendMouse(QEvent::MouseButtonPress, from);
    for (int step = 1; step <= STEPS; ++step) {
        run(16ms);
        // A distance of -400 gives ten moves of 40 upwards, over at least 160 ms.
        sendMouse(QEvent::MouseMove, from + QPointF(0, distance * step / STEPS));
    }
    sendMouse(QEvent::MouseButtonRelease, from + QPointF(0, distance));
}

bool Probe::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose)
        m_frameStart = now();
    return false;
}

void Probe::sendMouse(QEvent::Type type, const QPointF& position)
{
    // No button causes a move, though one is held; a release names its button but no longer counts
    // it as held.
    const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, position, m_window.mapToGlobal(position), button, held, {});
    event.setTimestamp(quint64(now()));
    QGuiApplication::sendEvent(&m_window, &event);
}

} // namespace bench
