#pragma once

#include <QObject>

namespace app {

/// One place in the tab bar. A place with an empty label is left blank.
struct TabItem {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString data MEMBER data)
    Q_PROPERTY(bool enabled MEMBER enabled)

public:
    bool operator==(const TabItem&) const = default;

    QString label{};
    QString data{}; ///< The navigation action that a tap asks for.
    bool enabled = true;
};

} // namespace app
