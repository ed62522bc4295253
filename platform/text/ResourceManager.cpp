/*
 * Loads bundles of translated texts from JSON files and looks them up by locale, bundle name and
 * key. A bundle comes from load(), is handed over with addResourceBundle() and is then found by
 * getString(), which depends on the current locale.
 */
#include "platform/text/ResourceManager.h"

#include "platform/core/Error.h"
#include "platform/core/Tracked.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace platform {

ResourceBundle ResourceBundle::load(const QString& locale, const QString& name, const QString& path)
{
    // A file that cannot be opened is read as an empty text, which is no JSON object, so it ends
    // in the same Error as malformed content.
    QFile file(path);
    const auto document = QJsonDocument::fromJson(file.open(QFile::ReadOnly) ? file.readAll() : "");
    const QJsonObject texts = document.object();
    if (!document.isObject()
        || !std::all_of(texts.begin(), texts.end(),
                        [](const QJsonValue& text) { return text.isString(); }))
        throw Error(QString("The bundle %1 must be a JSON object of keys and texts.").arg(path));

    ResourceBundle bundle{locale, name, {}};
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
    // An absent bundle counts as an empty one, so a key missing from the current locale falls back
    // to DEFAULT_LOCALE, and one missing from both gives an empty text.
    const QString fallback = m_bundles.value({DEFAULT_LOCALE, bundle}).value(key);
    return m_bundles.value({m_locale, bundle}).value(key, fallback);
}

} // namespace platform
