#pragma once

#include "platform/text/ResourceManager.h"

#include <QJsonValue>

#include <optional>

namespace kit {

/// Reads a calculator's content data: {"lang": locale, "sections": {bundle: [[key, text], ...]}}.
struct LocaleDefinition {
    /// None if the definition has no section of that name.
    static std::optional<platform::ResourceBundle> bundleOf(const QJsonValue& definition,
                                                            const QString& name);
};

} // namespace kit
