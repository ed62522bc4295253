#pragma once

#include <QString>

namespace platform {

/// The number on the app's icon.
class Badge {
public:
    virtual ~Badge() = default;
    virtual void setNumber(int number) = 0;
};

/// Signals the number to the desktop's launcher on the session bus; does nothing without a bus.
class LauncherBadge final : public Badge {
public:
    /// `desktopFileName` names the app to the launcher, without its ".desktop".
    explicit LauncherBadge(QString desktopFileName);

    void setNumber(int number) override;

private:
    QString m_desktopFileName;
};

} // namespace platform
