#include "platform/text/ResourceManager.h"

#include "platform/core/Error.h"
#include "platform/core/Tracked.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {

ResourceBundle ResourceBundle::load(const QString& locale, const QString& name, const QString& path)
{
    QFile file(path);
    const auto document = QJsonDocument::fromJson(file.open(QFile::ReadOnly) ? file.readAll() : "");
    if (!document.isObject())
        throw Error(QString("The bundle %1 must be a JSON object of keys and texts.").arg(path));

    ResourceBundle bundle{locale, name, {}};
    const QJsonObject texts = document.object();
    for (auto entry = texts.begin(); entry != texts.end(); ++entry)
        bundle.content.insert(entry.key(), entry->toString());
    return bundle;
}

void ResourceManager::addResourceBundle(ResourceBundle bundle)
{
    m_bundles.insert({bundle.locale, bundle.name}, std::move(bundle.content));
}

void ResourceManager::setLocale(const QString& locale)
{
    updateAndNotify(this, m_locale, locale, &ResourceManager::changed);
}

QString ResourceManager::getString(const QString& bundle, const QString& key) const
{
    const QString text = m_bundles.value({m_locale, bundle}).value(key);
    return text.isNull() ? m_bundles.value({DEFAULT_LOCALE, bundle}).value(key) : text;
}

} // namespace platform
