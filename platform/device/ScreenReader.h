#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

namespace platform {

/// The device's voice for those who cannot see the screen.
class ScreenReader {
public:
    virtual ~ScreenReader() = default;

    /// Whether anybody listens.
    virtual bool isActive() const = 0;
    /// Has the text read out at once, as coming from `source`.
    virtual void announce(QObject* source, const QString& text) = 0;
};

/// Speaks through QAccessible, which has no event for an announcement here. A reader takes a Focus
/// event for any object as the new focus, and would then leave the control that holds the keyboard
/// focus, or pass over that control's own Focus event as a repeat. So the text is added to the
/// focused control's description until the focus leaves it: a reader says it after the control's
/// name and role as the control takes the focus, and where-am-I and braille show it while the
/// control keeps it. A text with no word beyond that name and role is left out. Only where nothing
/// with an accessible face has the focus does a passing object bear the text and take the
/// reader's focus for a moment.
class AccessibleScreenReader final : public ScreenReader {
public:
    AccessibleScreenReader();
    ~AccessibleScreenReader() override;

    bool isActive() const override;
    void announce(QObject* source, const QString& text) override;

private:
    /// A control's description that holds an announcement, and what the control said before.
    struct Lent {
        QPointer<QObject> attachment;
        QString own;
        QString said;
    };

    void describe(QObject* attachment, const QString& text);
    /// Gives each described control that the focus has left its own description back, unless
    /// something has replaced ours.
    void restoreUnfocused();
    static void giveBack(const Lent& lent);

    /// Ends with this reader what waits for the focus to move.
    std::unique_ptr<QObject> m_guard;
    /// Also those that the focus has left, until the move of the focus has been handled.
    std::vector<Lent> m_lent;
    std::unique_ptr<QObject> m_passing;
};

} // namespace platform
