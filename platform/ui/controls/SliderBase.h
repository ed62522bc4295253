#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace platform {

/// A horizontal slider. Its skin derives from SliderSkin, which takes the pointer, the keys and
/// the screen reader's actions and reports them here; the slider places the thumb on the track.
class SliderBase : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueCommitted)
    /// What an arrow key adds or takes away.
    Q_PROPERTY(double stepSize READ stepSize WRITE setStepSize NOTIFY stepSizeChanged)
    /// The value follows a dragged thumb, and does not wait for its release.
    Q_PROPERTY(bool liveDragging MEMBER m_liveDragging)
    Q_PROPERTY(bool showDataTip MEMBER m_showDataTip)
    Q_PROPERTY(QString accessibleName MEMBER m_accessibleName NOTIFY accessibleNameChanged)

public:
    using FormatFunction = std::function<QString(double)>;

    explicit SliderBase(QQuickItem* parent = nullptr);

    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    double stepSize() const { return m_stepSize; }
    void setStepSize(double stepSize);

    double value() const { return m_value; }
    /// The commit step moves the value to the nearest valid one, so the range may be set after it.
    void setValue(double value);
    /// The value that the thumb shows. It runs ahead of value() in a drag that is not live.
    double pendingValue() const { return m_draggedValue.value_or(m_value); }

    void setLiveDragging(bool live) { m_liveDragging = live; }
    void setShowDataTip(bool show);
    /// The decimal places of the data tip, while there is no function to write its text.
    void setDataTipPrecision(int precision) { m_dataTipPrecision = precision; }
    void setDataTipFormatFunction(FormatFunction function);

    QQuickItem* track() const { return m_track; }
    QQuickItem* thumb() const { return m_thumb; }

    /// The skin's reports. An `x` is the pointer's, in the slider's coordinates; a `position` runs
    /// from 0 to 1 over the range.
    Q_INVOKABLE void pressThumb(double x);
    Q_INVOKABLE void dragThumb(double x);
    Q_INVOKABLE virtual void pressTrack();
    Q_INVOKABLE void moveOnTrack(double position);
    Q_INVOKABLE void release();
    /// Tells whether the key is one of the slider's.
    Q_INVOKABLE bool pressKey(int key);

signals:
    void minimumChanged();
    void maximumChanged();
    void stepSizeChanged();
    void accessibleNameChanged();
    /// The value has changed, by whatever means.
    void valueCommitted();
    /// The user has changed it. Follows valueCommitted().
    void moved();

    void thumbPressed();
    void thumbDragged();
    void thumbReleased();

protected:
    virtual double nearestValidValue(double value) const;
    /// Where the value lies in the range: 0 at the minimum, 1 at the maximum. An empty range and
    /// not-a-number give 0.
    double positionOf(double value) const;
    /// The left edge of the thumb for the pending value, in the coordinates of its container.
    double thumbOffset() const;

    void partAdded(const QString& name, QObject* part) override;
    void commitProperties() override;
    void updateDisplayList(const QSizeF& size) override;

private:
    enum class Grip { None, TrackPressed, TrackClicked, Thumb };

    double thumbTravel() const { return m_track->width() - m_thumb->width(); }
    double valueAt(double position) const;
    void gripThumb();
    void dragTo(double position);
    bool storeValue(double value);
    void moveTo(double value);

    double m_minimum = 0;
    double m_maximum = 100;
    double m_stepSize = 1;
    double m_value = 0;
    std::optional<double> m_draggedValue;
    bool m_needsValidValue = false;
    bool m_liveDragging = false;
    QString m_accessibleName;

    Grip m_grip = Grip::None;
    double m_gripX = 0;
    double m_gripPosition = 0;

    bool m_showDataTip = true;
    int m_dataTipPrecision = 2;
    FormatFunction m_dataTipFormatFunction;

    QPointer<QQuickItem> m_track;
    QPointer<QQuickItem> m_thumb;
    QPointer<QQuickItem> m_dataTip;
};

} // namespace platform
