#include "kit/service/KitSettings.h"

#include "kit/vo/EmbeddedAppConfigs.h"
#include "platform/core/Error.h"
#include "platform/device/Runtime.h"

namespace kit {

namespace {

QString setting(const QString& name)
{
    return platform::runtime().settings().text("kit/" + name);
}

QString required(const QString& name)
{
    const QString value = setting(name);
    if (value.isEmpty())
        throw platform::Error(QString("The settings must give kit/%1 a value.").arg(name));
    return value;
}

} // namespace

QString KitSettings::defaultBase()
{
    return "https://" + required("serviceHost") + "/ws/Tallisk";
}

QString KitSettings::namespaceRoot()
{
    return required("namespaceRoot");
}

EmbeddedAppConfigs KitSettings::APPCONFIGS()
{
    const EmbeddedAppConfigs identity(setting("clientId"), {}, {}, {}, setting("clientKey"));
    if (identity.clientId.isEmpty() && identity.key.isEmpty())
        throw platform::Error(
            "A signed request needs the settings kit/clientId and kit/clientKey.");
    return identity;
}

QString KitSettings::developerUserName()
{
    return required("developerUserName");
}

QString KitSettings::developerPassword()
{
    return required("developerPassword");
}

std::optional<QString> KitSettings::sampleUserDataToSave()
{
    const QString sample = setting("sampleUserDataToSave");
    return sample.isEmpty() ? std::nullopt : std::optional(sample);
}

} // namespace kit
