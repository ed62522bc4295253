/*
 * Holds one offset for each axis as a notifying property, so that a view can write its position
 * here and read it back later. The setters do all the work: they drop a write of the same value
 * and hand listeners both the new and the former offset.
 */
#pragma once

#include <QObject>

namespace kit {

/// Keeps a list's scroll offsets, in pixels of content, while its screen comes and goes.
class ScrollPositionVO : public QObject {
    Q_OBJECT
    Q_PROPERTY(double verticalScrollPosition READ verticalScrollPosition WRITE
                   setVerticalScrollPosition NOTIFY verticalScrollPositionChanged)
    Q_PROPERTY(double horizontalScrollPosition READ horizontalScrollPosition WRITE
                   setHorizontalScrollPosition NOTIFY horizontalScrollPositionChanged)

public:
    using QObject::QObject;

    double verticalScrollPosition() const { return m_vertical; }
    // Takes the offset as given: there is no clamping to the length of the content, nor to zero.
    void setVerticalScrollPosition(double position);

    double horizontalScrollPosition() const { return m_horizontal; }
    void setHorizontalScrollPosition(double position);

signals:
    // The former offset comes along because the getter already returns the new one when this is
    // emitted.
    void verticalScrollPositionChanged(double position, double oldPosition);
    void horizontalScrollPositionChanged(double position, double oldPosition);

private:
    // A fresh object stands at the top left, so writing 0 to it first emits nothing.
    double m_vertical = 0;
    double m_horizontal = 0;
};

} // namespace kit
