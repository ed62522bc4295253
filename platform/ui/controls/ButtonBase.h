#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace platform {

/// A push button. Its skin derives from ButtonSkin, which takes the pointer, the keys and the
/// screen reader's actions and reports them here.
class ButtonBase : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    /// What a screen reader calls a button without a label.
    Q_PROPERTY(QString accessibleName MEMBER m_accessibleName NOTIFY accessibleNameChanged)
    /// Repeats clicked() while the button is held.
    Q_PROPERTY(bool autoRepeat MEMBER m_autoRepeat NOTIFY autoRepeatChanged)
    Q_PROPERTY(bool down READ isDown WRITE setDown NOTIFY downChanged)
    Q_PROPERTY(bool hovered READ isHovered WRITE setHovered NOTIFY hoveredChanged)

public:
    static constexpr auto STATE_UP = "up";
    static constexpr auto STATE_OVER = "over";
    static constexpr auto STATE_DOWN = "down";

    using SkinnableComponent::SkinnableComponent;

    const QString& label() const { return m_label; }
    void setLabel(const QString& label);
    const QString& accessibleName() const { return m_accessibleName; }
    void setAccessibleName(const QString& name);

    bool isDown() const { return m_down; }
    void setDown(bool down);
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);

    /// Does nothing while the button is disabled or hidden.
    Q_INVOKABLE void click();

signals:
    void clicked();
    void labelChanged();
    void accessibleNameChanged();
    void autoRepeatChanged();
    void downChanged();
    void hoveredChanged();

protected:
    /// Runs before clicked().
    virtual void buttonReleased() {}

    QString getCurrentSkinState() override;

private:
    QString m_label;
    QString m_accessibleName;
    bool m_autoRepeat = false;
    bool m_down = false;
    bool m_hovered = false;
};

} // namespace platform
