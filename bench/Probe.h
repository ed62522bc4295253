#pragma once

#include <QEvent>
#include <QObject>
#include <QPointF>

#include <chrono>

class QQuickItem;
class QQuickWindow;

namespace bench {

/// Uses a window in real time, and times its frames. What never happens throws an Error.
class Probe : public QObject {
public:
    explicit Probe(QQuickWindow& window);

    /// The visible button with that text, or null.
    QQuickItem* find(const QString& text) const;
    /// Returns with the first frame that shows the button.
    void awaitButton(const QString& text);
    void awaitFrame();
    void run(std::chrono::milliseconds duration);

    /// Returns the milliseconds from the button's release to the next frame.
    double tap(const QString& text);
    /// Throws the content under the pointer by that distance.
    void flick(const QPointF& from, qreal distance);

    /// How long each frame since the last call took to lay out and draw.
    QList<double> takeFrameTimes() { return std::exchange(m_frameTimes, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sendMouse(QEvent::Type type, const QPointF& position);

    QQuickWindow& m_window;
    double m_frameStart = 0;
    QList<double> m_frameTimes;
};

} // namespace bench
