#pragma once

#include <QEasingCurve>
#include <QParallelAnimationGroup>

#include <chrono>

class QQuickItem;

namespace platform {

class ActionBar;

/// Slides one view out and the next one in, while the action bar's new content fades in.
class SlideViewTransition : public QObject {
    Q_OBJECT

public:
    /// Where the views move to: left for a step forward.
    enum class Direction { Left, Right };

    SlideViewTransition();

    void play(QQuickItem& outgoing, QQuickItem& incoming, ActionBar& actionBar);
    /// Jumps to the end, and emits finished() before it returns. Does nothing while at rest.
    void end();

    Direction direction = Direction::Left;
    std::chrono::milliseconds duration{300};
    QEasingCurve easer = QEasingCurve::InOutSine;

signals:
    void finished();

protected:
    /// Adds the bar's animations, with animate().
    virtual void createActionBarEffect(ActionBar& actionBar);
    /// Runs when the transition ends, before finished().
    virtual void cleanUp() {}

    void animate(QObject& target, const QByteArray& property, qreal from, qreal to,
                 std::chrono::milliseconds time, const QEasingCurve& easing);
    /// The width, signed by the direction.
    qreal displacement(qreal width) const { return direction == Direction::Left ? -width : width; }

private:
    QParallelAnimationGroup m_animations;
};

} // namespace platform
