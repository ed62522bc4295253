#pragma once

#include "kit/enum/IncrementType.h"
#include "kit/ui/components/ValueControl.h"
#include "kit/ui/controls/AdvancedHSlider.h"
#include "kit/ui/controls/CompositeSliderStyles.h"
#include "kit/ui/controls/StepRepeater.h"

namespace kit {

/// The body of HSlider and SuperHSlider: an inner slider between a minus and a plus button, with a
/// display of the value. It reports what the user changes with one "valueChanged" for each pause.
///
/// With a data provider and a DataProviderFormatter it steps through the items' positions and shows
/// their labels. While the formatter is of that kind, writes of the range and the steps are
/// ignored.
class CompositeSlider : public kit::ValueControl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use HSlider or SuperHSlider.")
    /// Not-a-number stands for none.
    Q_PROPERTY(double value READ value WRITE writeValue NOTIFY valueCommitted)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY gridChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY gridChanged)
    /// The step of a dragged thumb, and the grid of the base value.
    Q_PROPERTY(double stepSize READ stepSize WRITE setStepSize NOTIFY gridChanged)
    /// The grid of the value, and the step of the buttons. It follows the step size until it is
    /// written, and again after not-a-number is.
    Q_PROPERTY(double snapInterval READ snapInterval WRITE setSnapInterval NOTIFY gridChanged)
    /// Reports at each pause of a drag, and not only after it.
    Q_PROPERTY(bool liveDragging MEMBER liveDragging NOTIFY settingsChanged)
    Q_PROPERTY(bool showDataTip READ showDataTip WRITE setShowDataTip NOTIFY settingsChanged)
    /// Items with a `label`; empty for none.
    Q_PROPERTY(
        QVariantList dataProvider READ dataProvider WRITE setDataProvider NOTIFY settingsChanged)

public:
    static constexpr std::chrono::milliseconds FAST_TIME_INCREMENT{200};
    static constexpr std::chrono::milliseconds SLOW_TIME_INCREMENT{350};
    static constexpr auto HIDE_SLIDER_DATATIP_POPUP_WARNING = "hideSliderDatatipPopupWarning";
    /// Raised once a release of the thumb has been handled.
    static constexpr auto THUMB_RELEASE = "thumbRelease";

    /// The written value while it waits for the commit step, else the committed one.
    double value() const { return m_pendingValue.value_or(m_value); }
    virtual void writeValue(double value);

    double minimum() const { return *m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return *m_maximum; }
    void setMaximum(double maximum);
    double stepSize() const { return *m_stepSize; }
    void setStepSize(double stepSize);
    double snapInterval() const { return *m_snapInterval; }
    void setSnapInterval(double interval);

    bool showDataTip() const { return *m_showDataTip; }
    void setShowDataTip(bool show);
    const QVariantList& dataProvider() const { return *m_dataProvider; }
    void setDataProvider(const QVariantList& items);
    /// getValueDisplay() until another is given.
    const AdvancedHSlider::FormatFunction& dataTipFormatFunction() const
    {
        return *m_dataTipFormat;
    }
    void setDataTipFormatFunction(AdvancedHSlider::FormatFunction function);

    /// Steps from the committed value, by one of IncrementType.
    void changeValueByStep(bool isUp, const QString& incrementType = IncrementType::MINOR);

    QString getValueDisplay(double value) const;
    void updateValueDisplay(double value);
    /// Announces the part that has taken the focus, with the value.
    void resetAccessibility(const QObject* focusedPart = nullptr);

    /// Starts the delay anew after which the report is made, if it is due then.
    void dispatchValueChanged() override { startDispatchValueChangedTimer(); }
    bool valueChangeFlag() const override;
    void doValidation() override;

    void onIncrementButtonFocusIn(const QObject* button);
    void onIncrementButtonFocusOut();
    void slider_valueCommitHandler();
    void slider_changeHandler();
    void slider_trackClickedHandler();

    bool liveDragging = false;
    /// The grid of a thumb that glides between items.
    double snapIntervalFine = 0.01;
    /// Silences the focus announcements. The slider itself never sets it.
    bool isTimerRunning = false;
    /// The track was pressed, and the value has yet to move.
    bool isTrackClicked = false;

signals:
    void valueCommitted();
    /// The commit step has settled a new range or new steps.
    void gridChanged();

protected:
    /// The names that differ between the kinds of slider.
    struct Names {
        QString thumbPressedEvent;
        QString thumbReleasedEvent;
        QString includeDisplayStyle;
    };

    CompositeSlider(Names names, QQuickItem* parent);

    /// Shows the text in valueDisplayObject(), which exists.
    virtual void showValueText(const QString& text);
    /// Stands in for a text that the formatter leaves empty.
    virtual QString emptyValueText() const = 0;
    /// Queues the displayed text for the screen reader.
    virtual void queueValueText() = 0;
    /// A list has become the data provider.
    virtual void takeItems() = 0;
    /// The range has become the items' positions.
    virtual void enterItemRange() {}

    /// Both tell whether the value display needs refreshing.
    virtual bool commitStyleChanges() { return m_styles.commit(); }
    virtual bool commitFormatChanges();
    virtual double nearestValidValue(double value, double interval) const;
    virtual double nearestValidSize(double size) const;
    /// Commits a value that lies on the grid.
    virtual void setValue(double value);
    virtual void onThumbPressed();
    virtual void onThumbReleased();
    virtual void onThumbDragged();
    virtual void startDispatchValueChangedTimer();
    virtual void dispatchValueChangedTimer_completeHandler();

    void partAdded(const QString& name, QObject* part) override;
    void partRemoved(const QString& name, QObject* part) override;
    void styleChanged(const QString& name) override { m_styles.notice(name); }
    void commitProperties() override;

    AdvancedHSlider* slider() const { return m_slider; }
    double committedValue() const { return m_value; }
    /// Makes the value wait for the commit step, also when it is the current one.
    void setPendingValue(double value);
    /// Lets the next committed value be reported.
    void noteUserAction() { m_hasUserActed = true; }
    /// Silences the inner slider, since this one speaks for it, and gives it the range and steps.
    void adoptSlider();
    static void showHandCursor(platform::SkinnableComponent& part);

private:
    bool isGridLocked() const;
    bool isDataProviderMode() const;
    void attachSlider();
    void attachButton(platform::ButtonBase& button);
    void finishStepping(bool hasRepeated);

    void useItemRange();
    bool commitGrid();
    void handGridToSlider();
    void handValueToSlider(double value);
    void commitBaseValue();

    const Names m_names;

    platform::Tracked<double> m_minimum{0};
    platform::Tracked<double> m_maximum{100};
    platform::Tracked<double> m_stepSize{1};
    platform::Tracked<double> m_snapInterval{1};
    bool m_isSnapIntervalExplicit = false;
    double m_value = 0;
    std::optional<double> m_pendingValue;

    platform::Tracked<QVariantList> m_dataProvider;
    platform::Tracked<bool> m_showDataTip{true};
    platform::Tracked<AdvancedHSlider::FormatFunction> m_dataTipFormat;
    bool m_hasFormatterChanged = false;
    bool m_hasBaseValueChanged = false;
    std::optional<double> m_markedValue;

    bool m_isFollowingSlider = true;
    bool m_isThumbPressed = false;
    double m_thumbPressValue = qQNaN();
    bool m_hasUserActed = false;
    platform::Timer m_reportDelay;
    StepRepeater m_repeater;
    CompositeSliderStyles m_styles;

    QPointer<AdvancedHSlider> m_slider;
    QPointer<platform::ButtonBase> m_btnPlus;
    QPointer<platform::ButtonBase> m_btnMinus;
    QPointer<QQuickItem> m_contentGroup;
};

} // namespace kit
