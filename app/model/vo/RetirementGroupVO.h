#pragma once

#include <QObject>
#include <QString>

namespace app {

/// A group of facilities that share their retirement providers.
struct RetirementGroupVO {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString group MEMBER group)

public:
    QString id{}; ///< Empty for the placeholder row.
    QString label{};
    QString group{}; ///< The key that its provider rows carry.

    bool operator==(const RetirementGroupVO&) const = default;
};

} // namespace app
