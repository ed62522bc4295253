#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace platform {

class View;

/// The bar above the screens: the active view's title between its left and right buttons.
class ActionBar : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    /// Of the title and the buttons, for a transition to animate.
    Q_PROPERTY(qreal contentOpacity MEMBER m_contentOpacity NOTIFY contentOpacityChanged)

public:
    /// The stylesheet's rule for the bar, and its style for the bar's colour.
    static constexpr auto SELECTOR = "ActionBar";
    static constexpr auto CHROME_COLOR = "chromeColor";

    explicit ActionBar(QQuickItem* parent = nullptr);

    const QString& title() const { return m_title; }
    void showContentOf(const View& view);

    /// Lays an item directly above the skin's bottom layer, also through a change of skin. Null
    /// takes it out again.
    void setUnderlay(QQuickItem* item);

    /// A picture of the bar as it looks now; null while the window is not shown.
    QImage snapshot() const;

signals:
    void titleChanged();
    void contentOpacityChanged();

protected:
    void attachSkin() override;

private:
    using Content = QList<QPointer<QQuickItem>>;

    void placeContent();

    QString m_title;
    qreal m_contentOpacity = 1;
    Content m_navigationContent;
    Content m_actionContent;
    QPointer<QQuickItem> m_underlay;
    QPointer<QQuickItem> m_navigationGroup;
    QPointer<QQuickItem> m_actionGroup;
};

} // namespace platform
