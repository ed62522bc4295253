#pragma once

#include "kit/ui/WatchedStyles.h"
#include "platform/ui/controls/ButtonBase.h"
#include "platform/ui/controls/SliderBase.h"

namespace kit {

/// A slider that snaps to a grid, announces presses on its track, highlights the track up to the
/// thumb, and can mark a base value on it.
class AdvancedHSlider : public platform::SliderBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double snapInterval READ snapInterval WRITE setSnapInterval)

public:
    /// Raised at a press on the track, before the value moves.
    static constexpr auto TRACK_CLICKED = "trackClicked";

    // Styles
    static constexpr auto INCLUDE_TRACK = "includeTrack";
    static constexpr auto INCLUDE_TRACK_HIGHLIGHT = "includeTrackHighlight";
    static constexpr auto TRACK_HIGHLIGHT_COLOR = "trackHighlightColor";
    static constexpr auto INCLUDE_BASE_VALUE_DISPLAY = "includeBaseValueDisplay";

    explicit AdvancedHSlider(QQuickItem* parent = nullptr);

    /// The grid of the value, from its next change on. 0 allows any value.
    double snapInterval() const { return m_snapInterval; }
    void setSnapInterval(double interval) { m_snapInterval = interval; }

    platform::ButtonBase* trackHighLight() const { return m_trackHighLight; }
    platform::ButtonBase* baseValueDisplay() const { return m_baseValueDisplay; }

    /// Centres the marker on the value. It does not follow a change of range or size by itself.
    void positionBaseValueDisplay(double value);

    /// The thumb shows no focus ring while the pointer is over it.
    void thumb_mouseRollOverHandler();
    void thumb_mouseRollOutHandler();

    void pressTrack() override;

protected:
    double nearestValidValue(double value) const override;

    void createChildren() override;
    void partAdded(const QString& name, QObject* part) override;
    void partRemoved(const QString& name, QObject* part) override;
    void styleChanged(const QString& name) override;
    void commitProperties() override;
    void updateDisplayList(const QSizeF& size) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareHighlight();
    void sizeHighlight();

    double m_snapInterval = 1;
    int m_thumbFocusThickness = 0;
    WatchedStyles m_styles;

    QPointer<platform::ButtonBase> m_trackHighLight;
    QPointer<platform::ButtonBase> m_baseValueDisplay;
};

} // namespace kit
