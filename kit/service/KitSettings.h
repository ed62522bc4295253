#pragma once

#include <QString>

#include <optional>

namespace kit {

struct EmbeddedAppConfigs;

/// The `[kit]` section of the settings: what a deployment tells the kit's web services. Nothing
/// here has a built-in value, and a missing one throws an Error that names it.
struct KitSettings {
    /// The base address of the services, on `serviceHost`.
    static QString defaultBase();
    /// `namespaceRoot`, which the namespaces of the XML bodies begin with.
    static QString namespaceRoot();
    /// `clientId` and `clientKey`. One of them is enough: the service judges the identity.
    static EmbeddedAppConfigs APPCONFIGS();
    /// `developerUserName` and `developerPassword`.
    static QString developerUserName();
    static QString developerPassword();
    /// An XML text that replaces the body of every save over the web-view bridge. It is optional.
    static std::optional<QString> sampleUserDataToSave();
};

} // namespace kit
