/*
 * Runs the animations of both views and of the bar as one group, so that they start together and a
 * single finished() tells of their end.
 */
#include "platform/ui/navigation/SlideViewTransition.h"

#include "platform/core/Error.h"
#include "platform/ui/navigation/ActionBar.h"

#include <QPropertyAnimation>

namespace platform {

SlideViewTransition::SlideViewTransition()
{
    connect(&m_animations, &QAbstractAnimation::finished, this, [this] {
        guarded([this] {
            cleanUp();
            emit finished();
        });
    });
}

void SlideViewTransition::play(QQuickItem& outgoing, QQuickItem& incoming, ActionBar& actionBar)
{
    // A transition still running sends its finished() here, before clear() deletes its animations.
    end();
    m_animations.clear();

    // For a width of 320 and a move to the left this is -320: the outgoing view goes from 0 to
    // -320, the incoming one from 320 to 0.
    const qreal distance = displacement(outgoing.width());
    animate(outgoing, "x", 0, distance, duration, easer);
    animate(incoming, "x", -distance, 0, duration, easer);
    createActionBarEffect(actionBar);
    m_animations.start();
}

void SlideViewTransition::end()
{
    // Reaching the total duration gives the targets their end values and makes the group emit
    // finished(); stop() would do neither.
    if (m_animations.state() == QAbstractAnimation::Running)
        m_animations.setCurrentTime(m_animations.totalDuration());
}

void SlideViewTransition::createActionBarEffect(ActionBar& actionBar)
{
    animate(actionBar, "contentOpacity", 0, 1, duration, QEasingCurve::InQuart);
}

void SlideViewTransition::animate(QObject& target, const QByteArray& property, qreal from, qreal to,
                                  std::chrono::milliseconds time, const QEasingCurve& easing)
{
    auto* animation = new QPropertyAnimation(&target, property, &m_animations);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(int(time.count()));
    animation->setEasingCurve(easing);
    target.setProperty(property.constData(), from);
}

} // namespace platform
