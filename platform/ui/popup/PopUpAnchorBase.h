#pragma once

#include "platform/ui/Component.h"

#include <QPointer>

#include <memory>

namespace platform {

/// Keeps one pop-up in the pop-up layer on a side of itself, and inside the window. The pop-up
/// follows the anchor about, and is away while the anchor is hidden or off the display.
class PopUpAnchorBase : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* popUp READ popUp WRITE setPopUp NOTIFY popUpChanged)
    Q_PROPERTY(bool displayPopUp READ displayPopUp WRITE setDisplayPopUp NOTIFY displayPopUpChanged)
    Q_PROPERTY(Side side READ side WRITE setSide NOTIFY sideChanged)
    /// Whether the side is the left or the right one.
    Q_PROPERTY(bool isSideways READ isSideways NOTIFY sideChanged)
    /// How far the pop-up had to move to stay inside the window.
    Q_PROPERTY(QPointF popUpShift READ popUpShift NOTIFY popUpShiftChanged)

public:
    enum class Side { Below, Above, Left, Right };
    Q_ENUM(Side)

    using Component::Component;

    QQuickItem* popUp() const { return m_popUp; }
    void setPopUp(QQuickItem* popUp);
    bool displayPopUp() const { return m_displayPopUp; }
    void setDisplayPopUp(bool display);

    Side side() const { return m_side; }
    void setSide(Side side);
    bool isSideways() const { return m_side == Side::Left || m_side == Side::Right; }

    /// The largest pop-up that fits on that side.
    QSizeF roomOn(Side side) const;
    QPointF popUpShift() const { return m_popUpShift; }

signals:
    void popUpChanged();
    void displayPopUpChanged();
    void sideChanged();
    void popUpShiftChanged();
    /// The moment to suit the side and the pop-up's size to the room that there is.
    void aboutToPlacePopUp();

protected:
    /// In the window's coordinates. The pop-up touches the anchor, with their left edges in line,
    /// or their top edges if it lies sideways.
    virtual QPointF calculatePopUpPosition();

    void updateDisplayList(const QSizeF& size) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void showOrHide(bool canShow);
    void watchGeometry();

    QPointer<QQuickItem> m_popUp;
    bool m_displayPopUp = false;
    Side m_side = Side::Below;
    QPointF m_popUpShift;
    /// Lives while the pop-up is in the layer, and ends the watching when it goes.
    std::unique_ptr<QObject> m_showing;
};

} // namespace platform
