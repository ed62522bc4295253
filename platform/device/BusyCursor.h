#pragma once

#include <QtGlobal>

namespace platform {

/// The pointer's busy look, shown and removed one level at a time.
class BusyCursor {
public:
    BusyCursor() = default;
    ~BusyCursor();
    Q_DISABLE_COPY_MOVE(BusyCursor)

    void show();
    /// Does nothing when none is shown.
    void remove();
    int level() const { return m_level; }

private:
    int m_level = 0;
};

} // namespace platform
