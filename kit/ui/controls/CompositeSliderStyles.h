#pragma once

#include "kit/ui/WatchedStyles.h"

#include <QPointer>

class QQuickItem;

namespace platform {
class ButtonBase;
}

namespace kit {

class AdvancedHSlider;

/// Hands a composite slider's styles on to its parts: when a part is attached, and in the commit
/// step after a style has changed.
class CompositeSliderStyles : public QObject {
public:
    /// A member of `slider`, whose value display the style `includeDisplayStyle` shows or hides.
    CompositeSliderStyles(platform::Component* slider, const QString& includeDisplayStyle);

    void attachSlider(AdvancedHSlider& inner);
    void attachButton(platform::ButtonBase& button, bool isPlus);
    void attachDisplay(QQuickItem& display);

    void notice(const QString& name) { m_watched.notice(name); }
    /// Tells whether the value display has been shown or hidden.
    bool commit();

private:
    void commitInnerSlider();
    void commitButtons();
    void commitDisplay(bool isIncluded);
    void fitDisplay();
    /// The stored value, if the style has changed since it was last taken.
    std::optional<QVariant> take(const QString& name);

    platform::Component* m_slider;
    QString m_includeDisplayStyle;
    WatchedStyles m_watched;

    QPointer<AdvancedHSlider> m_inner;
    QPointer<platform::ButtonBase> m_plus;
    QPointer<platform::ButtonBase> m_minus;
    QPointer<QQuickItem> m_display;
};

} // namespace kit
