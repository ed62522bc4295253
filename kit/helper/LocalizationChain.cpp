#include "kit/helper/LocalizationChain.h"

#include "kit/util/ObjectUtils.h"
#include "platform/core/Error.h"
#include "platform/device/Runtime.h"

namespace kit {

LocalizationChain::LocalizationChain(QObject* control)
    : m_control(control)
{
}

void LocalizationChain::setBundleName(const QString& name)
{
    m_bundleName = name;
    if (!isDeferred)
        apply();
}

void LocalizationChain::setChain(const QString& chain)
{
    m_chain = chain;
    if (!isDeferred)
        apply();
}

void LocalizationChain::apply() const
{
    if (m_bundleName.isEmpty() || m_chain.isEmpty())
        return;

    const platform::ResourceManager& resources = platform::runtime().resources();
    for (const QString& pair : m_chain.split(';')) {
        if (isStrict && !pair.contains('=')) {
            throw platform::Error(
                QString("The pair \"%1\" of a bundlePropertiesChain must read property=key.")
                    .arg(pair));
        }
        const QString text = resources.getString(m_bundleName, pair.section('=', 1, 1));
        ObjectUtils::updateProperty(m_control, pair.section('=', 0, 0), text);
    }
}

} // namespace kit
