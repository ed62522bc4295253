#pragma once

#include "kit/ui/controls/CompositeSlider.h"

namespace kit {

/// A composite slider that shows its value in a label. It keeps its value and its formatter when it
/// is given a list, so it shows the items' labels only with a DataProviderFormatter.
class HSlider : public kit::CompositeSlider {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto SLIDER_THUMB_PRESSED = "hSliderThumbPressed";
    static constexpr auto SLIDER_THUMB_RELEASED = "hSliderThumbReleased";

    explicit HSlider(QQuickItem* parent = nullptr);

    QObject* valueDisplayObject() const override { return m_lblValue; }

protected:
    /// Runs when the slider's creation is complete.
    virtual void init() { adoptSlider(); }

    QString emptyValueText() const override;
    void queueValueText() override;
    void takeItems() override;
    void partAdded(const QString& name, QObject* part) override;

private:
    QPointer<QQuickItem> m_lblValue;
};

} // namespace kit
