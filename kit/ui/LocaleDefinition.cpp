#include "kit/ui/LocaleDefinition.h"

#include <QJsonArray>

namespace kit {

std::optional<platform::ResourceBundle> LocaleDefinition::bundleOf(const QJsonValue& definition,
                                                                   const QString& name)
{
    const QJsonValue section = definition["sections"][name];
    if (name.isEmpty() || !section.isArray())
        return std::nullopt;

    platform::ResourceBundle bundle{definition["lang"].toString(), name, {}};
    for (const QJsonValue pair : section.toArray())
        bundle.content.insert(pair[0].toString(), pair[1].toString());
    return bundle;
}

} // namespace kit
