/*
 * Loads the calculator's data part by part and finds out when the configured parts are complete.
 * initialise() turns a comma-separated configuration text into steps, which run through the proxy
 * and read embedded texts, files or the remote service. The take methods receive the texts, fill
 * the record, one of its members or the locale definitions, and announce the part. The proxy's
 * initialiseParts map is the shared state: initialise() fills it with false and report() ticks the
 * parts off. App data that arrives as remote XML goes round this map and marks the record
 * initialised by itself.
 */
#include "kit/framework/calculator/DataLoader.h"

#include "kit/framework/Notifications.h"
#include "kit/framework/calculator/CalculatorClients.h"
#include "kit/framework/calculator/DeveloperLogin.h"
#include "kit/interfaces/IEmbeddedCalculatorData.h"
#include "kit/service/CalculatorDataServiceMobile.h"
#include "kit/service/ServiceUtils.h"
#include "kit/util/ConfigUtils.h"
#include "kit/util/XMLSerialiser.h"
#include "kit/util/XmlUtils.h"
#include "kit/vo/CalculatorVO.h"
#include "platform/device/Clock.h"
#include "platform/device/Runtime.h"
#include "platform/text/Json.h"

using namespace platform;

namespace kit {

namespace {
constexpr std::chrono::milliseconds INITIALISED_DELAY{250};
}

/// All in which the five kinds of data differ.
struct DataLoader::Source {
    // The name of the step in the configuration and of the part in notifications; findStep() also
    // derives the "Embedded" and "Local" step names from it.
    const char* part;
    const char* member = nullptr; ///< The record's member that is filled.
    const char* retrieved;
    const char* failed;
    const char* faultText = "Service call error/failure : ";

    // Takes the proxy by reference, whereas the two steps below are member pointers; findStep()
    // therefore binds std::ref(m_proxy) here and &m_proxy there.
    void (*step)(CalculatorProxy&);
    void (CalculatorProxy::*embeddedStep)();
    void (CalculatorProxy::*localStep)();

    QString (IEmbeddedCalculatorData::*embeddedText)() const;

    QString (CalculatorProxy::*url)() const;
    void (CalculatorProxy::*onLocalJson)(const QString&);
    // Null for the content, fund and static data, which have no local XML form; loadLocal() then
    // returns without reading a file.
    void (CalculatorProxy::*onLocalXml)(const QString&) = nullptr;

    void (ICalculatorDataService::*request)(int, const HttpHandlers&, int);
    CalculatorClients::ResultHandler onRemoteJson;
    CalculatorClients::FaultHandler onFault;
};

const DataLoader::Source& DataLoader::sourceOf(Data data)
{
    using Proxy = CalculatorProxy;

    // The order must follow the enum Data, whose value is the index: Data::Cp is 2 and selects
    // "getCpData". The table is static, so references to its entries stay valid in handlers that
    // run later.
    static constexpr Source SOURCES[] = {
        {
            .part = "getAppData",
            .retrieved = Notifications::RETRIEVED_APP_DATA,
            .failed = Notifications::RETRIEVED_APP_DATA_FAILED,
            .step = [](Proxy& proxy) { proxy.getAppData(); },
            .embeddedStep = &Proxy::getAppDataEmbedded,
            .localStep = &Proxy::getAppDataLocal,
            .embeddedText = &IEmbeddedCalculatorData::embeddedAppData,
            .url = &Proxy::appDataUrl,
            .onLocalJson = &Proxy::handleGetAppDataResultJSONLocal,
            .onLocalXml = &Proxy::appInputsXmlLoaded,
            .request = &ICalculatorDataService::getAppData,
            .onRemoteJson = &Proxy::handleGetAppDataResultJSON,
            .onFault = &Proxy::handleGetAppDataFault,
        },
        {
            .part = "getContentData",
            .retrieved = Notifications::RETRIEVED_CONTENT_DATA,
            .failed = Notifications::RETRIEVED_CONTENT_DATA_FAILED,
            .faultText = "Service call error/failure :",
            .step = [](Proxy& proxy) { proxy.getContentData(); },
            .embeddedStep = &Proxy::getContentDataEmbedded,
            .localStep = &Proxy::getContentDataLocal,
            .embeddedText = &IEmbeddedCalculatorData::embeddedContentData,
            .url = &Proxy::contentDataUrl,
            .onLocalJson = &Proxy::handleGetContentDataResultJSONLocal,
            .request = &ICalculatorDataService::getContentData,
            .onRemoteJson = &Proxy::handleGetContentDataResultJSON,
            .onFault = &Proxy::handleGetContentDataFault,
        },
        {
            .part = "getCpData",
            .member = "cp",
            .retrieved = Notifications::RETRIEVED_CP_DATA,
            .failed = Notifications::RETRIEVED_CP_DATA_FAILED,
            .step = [](Proxy& proxy) { proxy.getCpData(); },
            .embeddedStep = &Proxy::getCpDataEmbedded,
            .localStep = &Proxy::getCpDataLocal,
            .embeddedText = &IEmbeddedCalculatorData::embeddedCpData,
            .url = &Proxy::cpDataUrl,
            .onLocalJson = &Proxy::handleGetCpDataResultJSONLocal,
            .onLocalXml = &Proxy::cpDataXmlLoaded,
            .request = &ICalculatorDataService::getCpData,
            .onRemoteJson = &Proxy::handleGetCpDataResultJSON,
            .onFault = &Proxy::handleGetCpDataFault,
        },
        {
            .part = "getFundData",
            .member = "fundCategory",
            .retrieved = Notifications::RETRIEVED_FUND_DATA,
            .failed = Notifications::RETRIEVED_FUND_DATA_FAILED,
            .step = [](Proxy& proxy) { proxy.getFundData(); },
            .embeddedStep = &Proxy::getFundDataEmbedded,
            .localStep = &Proxy::getFundDataLocal,
            .embeddedText = &IEmbeddedCalculatorData::embeddedFundData,
            .url = &Proxy::fundDataUrl,
            .onLocalJson = &Proxy::handleGetFundDataResultJSONLocal,
            .request = &ICalculatorDataService::getFundData,
            .onRemoteJson = &Proxy::handleGetFundDataResultJSON,
            .onFault = &Proxy::handleGetFundDataFault,
        },
        {
            .part = "getStaticData",
            .member = "data",
            .retrieved = Notifications::RETRIEVED_STATIC_DATA,
            .failed = Notifications::RETRIEVED_STATIC_DATA_FAILED,
            .step = [](Proxy& proxy) { proxy.getStaticData(); },
            .embeddedStep = &Proxy::getStaticDataEmbedded,
            .localStep = &Proxy::getStaticDataLocal,
            .embeddedText = &IEmbeddedCalculatorData::embeddedStaticData,
            .url = &Proxy::staticDataUrl,
            .onLocalJson = &Proxy::handleGetStaticDataResultJSONLocal,
            .request = &ICalculatorDataService::getStaticData,
            .onRemoteJson = &Proxy::handleGetStaticDataResultJSON,
            .onFault = &Proxy::handleGetStaticDataFault,
        },
    };
    return SOURCES[int(data)];
}

DataLoader::DataLoader(CalculatorProxy& proxy)
    : m_proxy(proxy)
{
}

// A second step of the same name replaces the first. The step runs when the configuration names
// it, and its name then counts as a part, so report() must be called with that name before the
// parts can be complete.
void DataLoader::addStep(const QString& name, std::function<void()> step)
{
    m_addedSteps.insert(name, std::move(step));
}

void DataLoader::initialise()
{
    QStringList names = ConfigUtils::text("initialiseParts", sourceOf(Data::App).part).split(',');
    m_proxy.initialiseParts.clear();
    for (QString& name : names) {
        // Takes one blank out of a name, so "getAppData, getCpData" gives "getAppData" and
        // "getCpData". A second blank would stay in the name.
        if (const qsizetype blank = name.indexOf(' '); blank >= 0)
            name.remove(blank, 1);
        m_proxy.initialiseParts.insert(name, false);
    }

    // A loop of its own, because an embedded step can finish within the call: were the names
    // entered one by one, report() could find no false left after the first step and announce too
    // early. An unknown name throws here, after the steps before it have started.
    for (const QString& name : std::as_const(names))
        findStep(name)();
}

// A part that initialise() did not enter is ignored, so data loaded outside the configured start
// does not trigger the setup. When the parts are complete, a further report of one of them runs
// the setup again.
void DataLoader::report(const QString& part)
{
    QHash<QString, bool>& parts = m_proxy.initialiseParts;
    if (!parts.contains(part))
        return;
    parts[part] = true;
    // With getAppData true and getCpData still false, the report ends here; the one for getCpData
    // goes on.
    if (parts.values().contains(false))
        return;

    m_proxy.setupDataOnInitialised();
    m_proxy.applyBusinessRules();
    if (!m_proxy.initialisedNoficationOverriden) {
        // The setup and the business rules have run by now, and just the notification waits. The
        // lambda holds this loader, which must therefore live as long as the proxy's lifetime()
        // object.
        runtime().clock().singleShot(INITIALISED_DELAY, m_proxy.lifetime(), [this] {
            m_proxy.sendNotification(Notifications::INITIALISED);
        });
    }
}

// Any type other than remote and embedded loads from local files. The embedded and local branches
// go through the proxy's own methods instead of calling loadEmbedded() or loadLocal(), so that an
// override in the proxy takes effect.
void DataLoader::load(Data data)
{
    const QString type = m_proxy.serviceType();
    if (type == CalculatorProxy::SERVICE_REMOTE)
        loadRemote(data);
    else if (type == CalculatorProxy::SERVICE_EMBEDDED)
        std::invoke(sourceOf(data).embeddedStep, m_proxy);
    else
        std::invoke(sourceOf(data).localStep, m_proxy);
}

void DataLoader::loadEmbedded(Data data)
{
    const Source& source = sourceOf(data);
    const auto& embedded = m_proxy.embeddedCalculatorData;
    // No embedded data object counts as an empty text, and both end in the failure notification
    // without the part being announced.
    const QString text = embedded ? std::invoke(source.embeddedText, embedded) : QString();
    if (text.isEmpty())
        m_proxy.sendNotification(source.failed,
                                 QString("%1 embedded call failed. ").arg(source.part));
    else
        takeJson(data, text);
}

void DataLoader::loadLocal(Data data)
{
    const Source& source = sourceOf(data);
    const auto onLoaded = CalculatorClients::byResponseType(m_proxy.serviceResponseDataType(),
                                                            source.onLocalXml, source.onLocalJson);
    // A response type that is neither XML nor JSON ends the load here too, without a notification.
    if (!onLoaded)
        return;

    const auto onError = [this, &source](const QString& text) {
        m_proxy.sendNotification(source.failed,
                                 QString("%1 local call failed. %2").arg(source.part, text));
    };
    m_proxy.retrieveExternalData(std::invoke(source.url, m_proxy),
                                 std::bind_front(onLoaded, &m_proxy), onError);
}

void DataLoader::takeJson(Data data, const QString& text)
{
    if (fillFromJson(data, text, sourceOf(data).failed))
        announce(data, text);
}

void DataLoader::takeXml(Data data, const QString& text)
{
    // Declared outside the lambda because the announcement needs the element after the fill. The
    // parsing stays inside, so that it runs under attempt() like the fill itself.
    QDomElement root;
    const auto fill = [&] {
        root = XmlUtils::parse(text);
        if (CalculatorVO* target = targetOf(data))
            target->fromXml(root);
    };
    if (m_proxy.attempt(sourceOf(data).failed, fill))
        announce(data, QVariant::fromValue(root));
}

void DataLoader::takeRemoteJson(Data data, const HttpResponse& response)
{
    runtime().busyCursor().remove();
    const Source& source = sourceOf(data);
    // The app and content data have no member, so their remote failures go out as
    // USERDATA_RETRIEVE_FAILED; from a file or an embedded text, the same data uses its own
    // `failed`.
    const auto failure = source.member ? source.failed : Notifications::USERDATA_RETRIEVE_FAILED;
    if (!fillFromJson(data, response.text(), failure))
        return;

    // For the app data, UPDATED goes out before RETRIEVED_APP_DATA.
    if (data == Data::App)
        m_proxy.sendNotification(Notifications::UPDATED);
    announce(data, response.text());
}

void DataLoader::takeFault(Data data, const QString& text)
{
    runtime().busyCursor().remove();
    m_proxy.sendNotification(sourceOf(data).failed, sourceOf(data).faultText + text);
}

void DataLoader::takeInitialiseResult(const HttpResponse& response)
{
    // Each branch removes the busy cursor once: this one directly, the other in the overload that
    // takes the text.
    if (const auto problem = ServiceReply::checkResult(response)) {
        runtime().busyCursor().remove();
        m_proxy.sendNotification(Notifications::INITIALISE_FAILED, *problem);
    } else {
        takeInitialiseResult(response.text());
    }
}

void DataLoader::takeInitialiseResult(const QString& text)
{
    runtime().busyCursor().remove();
    const auto fill = [&](CalculatorVO& record) {
        record.fromXml(XMLSerialiser::findRecord(XmlUtils::parse(text)));
    };
    if (m_proxy.applyInput(fill)) {
        // Set before the notification, so that a receiver already finds the record initialised.
        // When applyInput() returns false, neither happens.
        m_proxy.record().setInitialised(true);
        m_proxy.sendNotification(Notifications::INITIALISED, m_proxy.record().shortName());
    }
}

void DataLoader::takeInitialiseFault(const QString& text)
{
    runtime().busyCursor().remove();
    m_proxy.sendNotification(Notifications::INITIALISE_FAILED, "App failed to initialise. " + text);
}

/// A configuration may name the loading steps, and no other operation of the proxy.
std::function<void()> DataLoader::findStep(const QString& name)
{
    // Added steps come first, so one named "getAppData" takes the place of the built-in step.
    if (m_addedSteps.contains(name))
        return m_addedSteps[name];
    if (name == "devInitLogin")
        return [this] { DeveloperLogin(m_proxy).start(); };

    // For "getCpDataLocal", the entries before Data::Cp match nothing; there, part + "Local" fits
    // and the proxy's getCpDataLocal() is returned.
    for (const Data data : {Data::App, Data::Content, Data::Cp, Data::Fund, Data::Static}) {
        const Source& source = sourceOf(data);
        const QString part = source.part;
        if (name == part)
            return std::bind_front(source.step, std::ref(m_proxy));
        if (name == part + "Embedded")
            return std::bind_front(source.embeddedStep, &m_proxy);
        if (name == part + "Local")
            return std::bind_front(source.localStep, &m_proxy);
    }
    throw Error(
        QString(R"(The initialiseParts of the config.xml name "%1", which is no loading step.)")
            .arg(name));
}

void DataLoader::loadRemote(Data data)
{
    const CalculatorClients clients(m_proxy);
    const Source& source = sourceOf(data);
    const QString type = m_proxy.serviceResponseDataType();
    // directClient() is null where the bridge is used. Both calls below are reached without the
    // bridge: the first tests for it, and the second needs the app data, which a bridge request
    // has already taken to the first branch. The client lives just until the invoke returns, so
    // the answer has to come through the handlers.
    const auto request = [&](const HttpHandlers& handlers) {
        std::invoke(source.request, clients.directClient(), ServiceUtils::appID(), handlers,
                    ServiceUtils::versionID());
    };

    // Only the app data can come over the bridge, or as XML.
    if (clients.usesBridge() && data == Data::App) {
        CalculatorDataServiceMobile().getAppData(ServiceUtils::appID(),
                                                 clients.callbacks(CalculatorClients::INITIALISE),
                                                 ServiceUtils::versionID());
    } else if (!clients.usesBridge() && type == CalculatorProxy::JSON_DATA) {
        request(clients.handlers(source.onRemoteJson, source.onFault));
    } else if (type == CalculatorProxy::XML_DATA && data == Data::App) {
        request(clients.handlers(&CalculatorProxy::handleInitialiseResultXML,
                                 &CalculatorProxy::handleInitialiseFault));
    } else {
        // Nothing was sent, as for fund data over the bridge or as XML, so the busy cursor must
        // not be shown: no answer would come to remove it.
        return;
    }
    runtime().busyCursor().show();
}

/// Null when the record has no such member.
CalculatorVO* DataLoader::targetOf(Data data)
{
    const char* member = sourceOf(data).member;
    return member ? CalculatorVO::from(m_proxy.record().property(member)) : &m_proxy.record();
}

bool DataLoader::fillFromJson(Data data, const QString& text, const QString& failure)
{
    return m_proxy.attempt(failure, [&] {
        // The content data never reaches the record; its parsed value is kept in the proxy, where
        // announce() picks it up. For the other kinds, a missing member means that nothing is
        // filled, yet the fill still counts as done.
        if (data == Data::Content)
            m_proxy.localeDefinitionObject = parseJson(text);
        else if (CalculatorVO* target = targetOf(data))
            target->fromJSON(text);
    });
}

/// The content data is announced as its decoded value, the others as what they were filled from.
void DataLoader::announce(Data data, const QVariant& filledFrom)
{
    // The part's own notification precedes the dispatch for the initialisation, which may complete
    // the parts.
    m_proxy.sendNotification(sourceOf(data).retrieved,
                             data == Data::Content ? m_proxy.localeDefinitionObject.toVariant()
                                                   : filledFrom);
    m_proxy.dispatchInitialiseNotification(sourceOf(data).part);
}

} // namespace kit
