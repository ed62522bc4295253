#pragma once

#include <QObject>
#include <QString>

#include <memory>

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

/// Speaks through QAccessible. That has no event for an announcement, so the reader's focus is
/// sent to a passing object which bears the text as its name.
class AccessibleScreenReader final : public ScreenReader {
public:
    bool isActive() const override;
    void announce(QObject* source, const QString& text) override;

private:
    std::unique_ptr<QObject> m_announcement;
};

} // namespace platform
