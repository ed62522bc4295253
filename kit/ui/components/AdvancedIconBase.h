#pragma once

#include "kit/ui/popup/PopUpAnchor.h"
#include "platform/core/Tracked.h"
#include "platform/ui/controls/ButtonBase.h"

namespace kit {

/// An icon with a label that opens a pop-up beside itself, placed so that a tip at one of the
/// PopUpTipPositions points at the icon. The back key closes the pop-up as well.
class AdvancedIconBase : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The pointer opens the pop-up when it comes over the button or the label.
    Q_PROPERTY(bool isRollOverDependent READ isRollOverDependent WRITE setIsRollOverDependent)
    /// The pointer closes it when it leaves them.
    Q_PROPERTY(bool isRollOutDependent READ isRollOutDependent WRITE setIsRollOutDependent)
    /// A click on either opens it, and the next press closes it.
    Q_PROPERTY(bool isMouseClickDependent READ isMouseClickDependent WRITE setIsMouseClickDependent)
    /// That press may also be one on the pop-up itself.
    Q_PROPERTY(bool isPopupMouseDownClosing MEMBER isPopupMouseDownClosing)
    Q_PROPERTY(bool isPopupOpened READ isPopupOpened NOTIFY isPopupOpenedChanged)
    Q_PROPERTY(qreal explicitPopupPositionXOffset MEMBER explicitPopupPositionXOffset)
    Q_PROPERTY(qreal explicitPopupPositionYOffset MEMBER explicitPopupPositionYOffset)

public:
    /// These bubble up after every opening and closing, also one that changed nothing.
    static constexpr auto OPEN_POPUP = "openPopUp";
    static constexpr auto CLOSE_POPUP = "closePopUp";

    static constexpr int LEFTWARD = -1;
    static constexpr int RIGHTWARD = 1;
    static constexpr int UPWARD = -1;
    static constexpr int DOWNWARD = 1;

    explicit AdvancedIconBase(QQuickItem* parent = nullptr);

    bool isRollOverDependent() const { return *m_rollOverDependent; }
    void setIsRollOverDependent(bool on) { setTrigger(m_rollOverDependent, on); }
    bool isRollOutDependent() const { return *m_rollOutDependent; }
    void setIsRollOutDependent(bool on) { setTrigger(m_rollOutDependent, on); }
    bool isMouseClickDependent() const { return *m_clickDependent; }
    void setIsMouseClickDependent(bool on) { setTrigger(m_clickDependent, on); }

    bool isPopupOpened() const { return m_opened; }
    Q_INVOKABLE virtual void openPopUp();
    Q_INVOKABLE virtual void closePopUp();
    /// Takes the press that follows an opening while the icon is click dependent.
    virtual void applicationClick_Handler();

    bool isPopupMouseDownClosing = true;
    qreal explicitPopupPositionXOffset = 0;
    qreal explicitPopupPositionYOffset = 0;

signals:
    void isPopupOpenedChanged();

protected:
    virtual void bubblePopup_closePopUpHandler();
    /// These three serve the label too.
    virtual void popUpImageButton_clickHandler();
    virtual void popUpImageButton_rollOverHandler();
    virtual void popUpImageButton_rollOutHandler();

    /// Has a pop-up that lies above the icon placed again, now that its height is known.
    virtual void movePopUpToCorrectYOffset(const QString& position);
    /// Gives the anchor the side and the offsets of the tip position.
    virtual void updatePopupTipPosition(const QString& position);

    // For a concrete icon to fill.
    virtual qreal getPopUpWidth() const { return -1; }
    virtual qreal getPopUpHeight() const { return -1; }
    virtual void refreshPopUpPosition(const QString& /*position*/) {}
    virtual void callLaterMovePopUpToCorrectYOffset() {}

    /// The largest pop-up that fits the window with its tip at this position.
    QSizeF roomAt(const QString& position) const;
    /// The position, or its mirror image across the icon if a pop-up of this size needs the greater
    /// room there.
    QString withRoomFor(const QString& position, const QSizeF& size) const;

    void partAdded(const QString& name, QObject* part) override;
    void partRemoved(const QString& name, QObject* part) override;
    void commitProperties() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// What the pointer does to the button or the label, as last committed.
    struct Triggers {
        bool rollOver = false;
        bool rollOut = false;
        bool click = false;
    };
    Triggers m_buttonTriggers;
    Triggers m_labelTriggers;

    QPointer<platform::ButtonBase> m_popUpImageButton;
    QPointer<QQuickItem> m_popUpImageLabelDisplay;
    QPointer<PopUpAnchor> m_popUpAnchor;

private slots:
    void keepLabelHoverable();

private:
    void setTrigger(platform::Tracked<bool>& trigger, bool on);
    void setOpened(bool opened);
    void followHover(const Triggers& triggers, bool hovered);

    platform::Tracked<bool> m_rollOverDependent{true};
    platform::Tracked<bool> m_rollOutDependent{true};
    platform::Tracked<bool> m_clickDependent{false};
    bool m_opened = false;
    bool m_labelHovered = false;
};

} // namespace kit
