#pragma once

#include "kit/enum/PopUpTipPosition.h"
#include "kit/ui/WatchedStyles.h"
#include "platform/ui/controls/ButtonBase.h"

namespace kit {

/// A panel with a tip that points at what it explains. Styles set its colours, its tip and its
/// close button, and its state and its skin's state are always the tip's position.
class BubblePopUp : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Raised by a click on the close button. It is for whoever shows the bubble to close it.
    static constexpr auto CLOSE_POPUP = "closePopUp";
    /// The style that holds a PopUpTipPosition. Any other value leaves the tip where it is.
    static constexpr auto TIP_POSITION = "popUpTipPosition";

    explicit BubblePopUp(QQuickItem* parent = nullptr);

    QQuickItem* contentGroup() const { return m_contentGroup; }

protected:
    void componentComplete() override;
    void partAdded(const QString& name, QObject* part) override;
    void styleChanged(const QString& name) override;
    void commitProperties() override;
    QString getCurrentSkinState() override;

private:
    void takeTipPosition(const QString& position);

    WatchedStyles m_styles;
    platform::Tracked<QString> m_tipPosition{PopUpTipPosition::ABOVE_LEFT};

    QPointer<QObject> m_fillDisplay;
    QPointer<QObject> m_borderDisplay;
    QPointer<QQuickItem> m_bubbleTipImage;
    QPointer<QQuickItem> m_contentGroup;
    QPointer<platform::ButtonBase> m_closeButton;
};

} // namespace kit
