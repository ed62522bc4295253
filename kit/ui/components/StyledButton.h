#pragma once

#include "platform/ui/controls/ButtonBase.h"

namespace kit {

/// A button whose image, icon and label style come from the stylesheet, state by state: the styles
/// "image" or "upImage", "upIconImage" and "upFontStyle", and likewise for the other states.
class StyledButton : public platform::ButtonBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use Button or ImageButton.")
    /// From the styles "imageScaleX" and "imageScaleY". The skin is drawn at this scale.
    Q_PROPERTY(QPointF imageScale MEMBER m_imageScale NOTIFY imageScaleChanged)

signals:
    void imageScaleChanged();

protected:
    explicit StyledButton(QQuickItem* parent);

    virtual void setDimension();

    void createChildren() override;
    void partAdded(const QString& name, QObject* part) override;
    void styleChanged(const QString& name) override;
    QString getCurrentSkinState() override;

private:
    /// Returns false, and leaves the part alone, when the style is not set.
    bool showStyle(QQuickItem* part, const QString& style);

    QPointF m_imageScale{1, 1};
    QPointer<QQuickItem> m_iconDisplay;
    QPointer<QQuickItem> m_imageDisplay;
    QPointer<QQuickItem> m_labelDisplay;
};

} // namespace kit
