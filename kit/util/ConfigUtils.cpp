/*
 * Reads an XML file into a map shared by the whole process and tells listeners about it. load()
 * starts the read and has the content delivered to parse(), which refills the map from the
 * children of the root; a failed read goes out as an error event instead. The static readers look
 * into the same map, so their answers depend on what has been loaded by then.
 */
#include "kit/util/ConfigUtils.h"

#include "kit/event/LoadEvent.h"
#include "platform/device/Runtime.h"
#include "platform/device/Storage.h"
#include "platform/event/EventDispatcher.h"
#include "platform/net/AddressLoader.h"
#include "platform/text/Conversions.h"

#include <QDomDocument>
#include <QSettings>

#include <cmath>

namespace kit {

namespace {

QVariant entryOf(const QDomElement& element)
{
    QDomNode first = element.firstChild();
    while (first.isComment() || first.isProcessingInstruction())
        first = first.nextSibling();
    // The first child past comments and instructions decides. If it has children of its own, the
    // entry stays an element for childText() to search. A text node has none, nor has the null
    // node of an empty element, so those go on as leaves.
    if (first.hasChildNodes())
        return QVariant::fromValue(element);

    const QString text = element.text().trimmed();
    if (text == "true" || text == "false")
        return text == "true";
    const double number = platform::toNumber(text);
    // An empty text stays a text, whatever number it might convert to. A number loses its
    // spelling: "1.50" is kept as 1.5.
    return text.isEmpty() || std::isnan(number) ? QVariant(text) : QVariant(number);
}

/// To the loader's own listeners, and to those of the target that it was given.
void announce(const QPointer<QObject>& loader, const QPointer<QObject>& target, LoadEvent event)
{
    for (QObject* hearer : {loader.get(), target.get()}) {
        if (hearer)
            platform::dispatchEvent(hearer, event);
    }
}

} // namespace

ConfigUtils::ConfigUtils(QObject* eventTarget)
    : m_eventTarget(eventTarget)
{
}

QVariantMap& ConfigUtils::data()
{
    static QVariantMap entries;
    return entries;
}

QString ConfigUtils::text(const QString& key, const QString& fallback)
{
    return data().contains(key) ? platform::toText(data().value(key)) : fallback;
}

std::optional<QString> ConfigUtils::childText(const QString& key, const QString& childName)
{
    // A missing key, or an entry that is no element, converts to a null QDomElement, whose child
    // is null too.
    const QDomElement child = data().value(key).value<QDomElement>().firstChildElement(childName);
    // firstChildElement() takes an empty name to mean any element, so that case is refused here.
    if (childName.isEmpty() || child.isNull())
        return std::nullopt;
    return child.text().trimmed();
}

QSettings& ConfigUtils::preferences()
{
    // The name is encoded so that it cannot lead out of the folder.
    static QSettings store(QString("%1/preferences/%2.ini")
                               .arg(platform::runtime().storage().directory(),
                                    QUrl::toPercentEncoding(text("id", "default"))),
                           QSettings::IniFormat);
    return store;
}

void ConfigUtils::load(const QString& address)
{
    // No event follows an empty address.
    if (address.isEmpty())
        return;

    const auto onFault = [this](const platform::HttpFault& fault) {
        const bool isUntrusted = fault.code == platform::HttpFault::SECURITY;
        announce(
            this, m_eventTarget,
            LoadEvent(isUntrusted ? LoadEvent::SECURITY_ERROR : LoadEvent::IO_ERROR, fault.detail));
    };
    platform::loadAddress(address, this, std::bind_front(&ConfigUtils::parse, this), onFault);
}

void ConfigUtils::parse(const QByteArray& content)
{
    // A listener may destroy this object.
    const QPointer<QObject> loader = this;
    // Copied because the member goes when a listener destroys the loader. From here on the work
    // needs only locals and the static map.
    const QPointer<QObject> target = m_eventTarget;
    announce(loader, target, LoadEvent(LoadEvent::PROGRESS, {}, content.size()));

    // Cleared after PROGRESS, whose listeners therefore still find the entries of the previous
    // load.
    data().clear();
    QDomDocument document;
    // The second argument turns on namespace processing, without which localName() would be empty
    // below.
    if (!document.setContent(content, true))
        return;

    QDomElement element = document.documentElement().firstChildElement();
    // insert() replaces, so the last of several children with the same local name counts.
    for (; !element.isNull(); element = element.nextSiblingElement())
        data().insert(element.localName(), entryOf(element));
    announce(loader, target, LoadEvent(LoadEvent::COMPLETE));
}

} // namespace kit
