#include "kit/service/ServiceReply.h"

#include "kit/helper/WPCommunicationManager.h"
#include "platform/text/Conversions.h"

#include <QPointer>

#include <algorithm>

namespace kit {

namespace {

QString textAt(const QJsonArray& arguments, int position)
{
    const QVariant value = arguments.at(position).toVariant();
    return platform::isNone(value) ? QString() : platform::toText(value);
}

WPCommunicationManager::Callback resultCallback(ServiceReply::BridgeResultHandler onResult)
{
    return [onResult = std::move(onResult)](const QJsonArray& arguments) {
        onResult(textAt(arguments, 0), textAt(arguments, 1));
        return QJsonValue();
    };
}

WPCommunicationManager::Callback faultCallback(ServiceReply::BridgeFaultHandler onFault)
{
    return [onFault = std::move(onFault)](const QJsonArray& arguments) {
        onFault(textAt(arguments, 1));
        return QJsonValue();
    };
}

/// A pair of names that several owners register. The bridge keeps one callback for each name, and
/// that leads each answer to the owner whose request has waited longest.
class SharedCallbacks {
public:
    explicit SharedCallbacks(const CallbackNames& names)
        : m_names(names)
    {
    }

    bool isFor(const CallbackNames& names) const
    {
        return qstrcmp(names.result, m_names.result) == 0;
    }

    void add(const QObject* owner, ServiceReply::BridgeResultHandler onResult,
             ServiceReply::BridgeFaultHandler onFault)
    {
        if (!isRegistered()) {
            auto& bridge = WPCommunicationManager::getInstance();
            bridge.addCallback(m_names.result,
                               resultCallback([this](const QString& status, const QString& text) {
                                   if (const auto handlers = takeAwaited())
                                       handlers->onResult(status, text);
                               }),
                               &m_holder);
            bridge.addCallback(m_names.fault, faultCallback([this](const QString& text) {
                                   if (const auto handlers = takeAwaited())
                                       handlers->onFault(text);
                               }),
                               &m_holder);
            // A new page does not answer what the one before it was asked.
            m_owners.clear();
            m_awaited.clear();
        }
        std::erase_if(m_owners,
                      [&](const Owner& known) { return !known.owner || known.owner == owner; });
        m_owners.push_back({owner, std::move(onResult), std::move(onFault)});
    }

    bool has(const QObject* owner) const
    {
        return owner && isRegistered() && std::ranges::any_of(m_owners, [&](const Owner& known) {
                   return known.owner == owner;
               });
    }

    void await(const QObject* owner) { m_awaited.append(owner); }

private:
    struct Owner {
        QPointer<const QObject> owner;
        ServiceReply::BridgeResultHandler onResult;
        ServiceReply::BridgeFaultHandler onFault;
    };

    bool isRegistered() const
    {
        const auto& bridge = WPCommunicationManager::getInstance();
        return bridge.hasCallback(m_names.result, &m_holder)
            && bridge.hasCallback(m_names.fault, &m_holder);
    }

    /// A copy, since a handler may register its owner anew. None when no request awaits an answer,
    /// or its owner has gone.
    std::optional<Owner> takeAwaited()
    {
        const QPointer<const QObject> awaited =
            m_awaited.isEmpty() ? nullptr : m_awaited.takeFirst();
        const auto found = std::ranges::find_if(
            m_owners, [&](const Owner& known) { return awaited && known.owner == awaited; });
        return found == m_owners.end() ? std::nullopt : std::optional(*found);
    }

    CallbackNames m_names;
    QObject m_holder; ///< Holds the names on the bridge.
    std::vector<Owner> m_owners;
    QList<QPointer<const QObject>> m_awaited;
};

SharedCallbacks& deletions()
{
    static SharedCallbacks callbacks(ServiceReply::DELETE_USER_INFO);
    return callbacks;
}

} // namespace

std::optional<QString> ServiceReply::checkResult(const platform::HttpResponse& response)
{
    if (response.status != STATUS_SUCCESS)
        return statusText(response);
    if (response.body.isEmpty())
        return "Empty result.";
    return std::nullopt;
}

QString ServiceReply::statusText(const platform::HttpResponse& response)
{
    return "Status code: " + QString::number(response.status) + '\r' + response.text();
}

void ServiceReply::addCallbacks(const CallbackNames& names, const QObject* owner,
                                BridgeResultHandler onResult, BridgeFaultHandler onFault)
{
    if (deletions().isFor(names)) {
        deletions().add(owner, std::move(onResult), std::move(onFault));
        return;
    }
    auto& bridge = WPCommunicationManager::getInstance();
    bridge.addCallback(names.result, resultCallback(std::move(onResult)), owner);
    bridge.addCallback(names.fault, faultCallback(std::move(onFault)), owner);
}

bool ServiceReply::hasCallbacks(const CallbackNames& names, const QObject* owner)
{
    if (deletions().isFor(names))
        return deletions().has(owner);
    const auto& bridge = WPCommunicationManager::getInstance();
    return bridge.hasCallback(names.result, owner) && bridge.hasCallback(names.fault, owner);
}

void ServiceReply::awaitAnswer(const CallbackNames& names, const QObject* owner)
{
    if (deletions().isFor(names))
        deletions().await(owner);
}

} // namespace kit
