#pragma once

#include <QString>

namespace kit {

/// The client identity of the signed requests. The kit reads `clientId` and `key`, and carries the
/// names for the app.
struct EmbeddedAppConfigs {
    explicit EmbeddedAppConfigs(QString clientId = {}, QString clientNameUpper = {},
                                QString appName = {}, QString appNameUpper = {}, QString key = {})
        : clientId(std::move(clientId))
        , clientNameUpper(std::move(clientNameUpper))
        , appName(std::move(appName))
        , appNameUpper(std::move(appNameUpper))
        , key(std::move(key))
    {
    }

    QString clientId;
    QString clientNameUpper;
    QString groupId;
    QString groupNameUpper;
    QString appName;
    QString appNameUpper;
    QString key;
};

} // namespace kit
