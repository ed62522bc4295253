#pragma once

#include "platform/device/Timer.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {

/// What the QML type Pressable stands on: an item that a press released inside it clicks, and
/// Space too. It is lighter than a ready-made button, since a screen holds dozens.
class PressableBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(bool down READ isDown NOTIFY downChanged)
    Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged)
    Q_PROPERTY(
        bool hoverEnabled READ isHoverEnabled WRITE setHoverEnabled NOTIFY hoverEnabledChanged)
    /// Whether a click or Tab gives it the focus: Qt.TabFocus, Qt.StrongFocus or Qt.NoFocus.
    Q_PROPERTY(
        Qt::FocusPolicy focusPolicy READ focusPolicy WRITE setFocusPolicy NOTIFY focusPolicyChanged)
    /// It has the focus, and the keyboard gave it: the time to show a focus ring.
    Q_PROPERTY(bool visualFocus READ hasVisualFocus NOTIFY visualFocusChanged)
    /// Held down, it clicks again and again, and not once more when it is let go.
    Q_PROPERTY(bool autoRepeat MEMBER m_autoRepeat NOTIFY autoRepeatChanged)

public:
    static constexpr std::chrono::milliseconds REPEAT_DELAY{300};
    static constexpr std::chrono::milliseconds REPEAT_INTERVAL{100};

    explicit PressableBase(QQuickItem* parent = nullptr);

    bool isDown() const { return m_down; }
    bool isHovered() const { return m_hovered; }
    bool isHoverEnabled() const { return acceptHoverEvents(); }
    void setHoverEnabled(bool enabled);
    Qt::FocusPolicy focusPolicy() const { return m_focusPolicy; }
    void setFocusPolicy(Qt::FocusPolicy policy);
    bool hasVisualFocus() const;

signals:
    void clicked();
    void textChanged();
    void downChanged();
    void hoveredChanged();
    void hoverEnabledChanged();
    void focusPolicyChanged();
    void visualFocusChanged();
    void autoRepeatChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void press();
    /// Ends the press, with a click when `isClicking` and it has not repeated.
    void release(bool isClicking);
    void setDown(bool down);
    void setHovered(bool hovered);
    void repeat(std::chrono::milliseconds delay);

    QString m_text;
    Qt::FocusPolicy m_focusPolicy = Qt::StrongFocus;
    Qt::FocusReason m_focusReason = Qt::OtherFocusReason;
    Timer m_repeater;
    bool m_down = false;
    bool m_hovered = false;
    bool m_autoRepeat = false;
    bool m_hasRepeated = false;
    bool m_isKeyDown = false;
};

} // namespace platform
