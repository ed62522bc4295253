/*
 * Handles the calculator's side of the service traffic and passes much of it on. Answers and
 * faults for the start-up data go to m_loader, those for saved user data to m_userData. A
 * calculation is sent here, and its outcome is reported by notifications. Input for the record
 * goes through applyInput, which fills it, announces the change, applies the rules and navigates,
 * and turns an Error on the way into a failure notification.
 */
#include "kit/framework/CalculatorProxy.h"

#include "kit/framework/Notifications.h"
#include "kit/framework/calculator/CalculatorClients.h"
#include "kit/service/ServiceUtils.h"
#include "kit/util/ConfigUtils.h"
#include "platform/core/CallLater.h"
#include "platform/net/AddressLoader.h"

using namespace platform;

namespace kit {

CalculatorProxy::CalculatorProxy(QString name, QVariant data)
    : ICalculatorProxy(std::move(name), std::move(data))
{
}

// Like the config getters below, asks on each call and keeps no copy, so the proxy follows
// whatever the config holds at that moment.
QString CalculatorProxy::serviceResponseDataType() const
{
    return ConfigUtils::text(CONFIG_NODE_RESPONSE_TYPE, JSON_DATA);
}

QString CalculatorProxy::serviceType() const
{
    return ConfigUtils::text("serviceType", SERVICE_LOCAL);
}

QString CalculatorProxy::appDataUrl() const
{
    return ConfigUtils::text(CONFIG_NODE_APPDATA_URL, DEFAULT_LOCAL_APPDATA_URL);
}

QString CalculatorProxy::contentDataUrl() const
{
    return ConfigUtils::text(CONFIG_NODE_CONTENTDATA_URL, DEFAULT_LOCAL_CONTENTDATA_URL);
}

QString CalculatorProxy::cpDataUrl() const
{
    return ConfigUtils::text(CONFIG_NODE_CPDATA_URL, DEFAULT_LOCAL_CPDATA_URL);
}

QString CalculatorProxy::fundDataUrl() const
{
    return ConfigUtils::text(CONFIG_NODE_FUNDDATA_URL, DEFAULT_LOCAL_FUNDDATA_URL);
}

QString CalculatorProxy::staticDataUrl() const
{
    return ConfigUtils::text(CONFIG_NODE_STATICDATA_URL, DEFAULT_LOCAL_STATICDATA_URL);
}

QString CalculatorProxy::calculateDataUrl() const
{
    return ConfigUtils::text("calculateDataUrl");
}

// Loads a text and gives it to one of two handlers. An empty address starts nothing and calls
// neither, and a security fault reaches neither, so a caller must not count on an answer.
void CalculatorProxy::retrieveExternalData(const QString& url, TextHandler onLoaded,
                                           TextHandler onIoError)
{
    if (url.isEmpty())
        return;

    // The config text is joined on as it stands, so any "?" or "&" it needs must be part of it.
    loadAddress(
        url + ConfigUtils::text("initCacheOverride"), lifetime(),
        [onLoaded](const QByteArray& content) { onLoaded(QString::fromUtf8(content)); },
        [onIoError](const HttpFault& fault) {
            if (fault.code != HttpFault::SECURITY)
                onIoError(fault.detail);
        });
}

void CalculatorProxy::registerCalculatorDataServiceMobileBridge()
{
    CalculatorClients(*this).registerCallbacks();
}

void CalculatorProxy::addLoadingStep(const QString& name, std::function<void()> step)
{
    m_loader.addStep(name, std::move(step));
}

// Sends the input and shows the busy indicator until one of the three handlers below switches it
// off. With a response type other than JSON nothing is sent and the indicator is left alone.
void CalculatorProxy::calculate(const QVariant& data)
{
    const HTTPConfig request = ServiceUtils::createHTTPConfig(
        "calculate", "POST", data, HTTPConfig::JSON_CONTENT_TYPE, /*cacheBuster*/ false);
    if (serviceResponseDataType() != JSON_DATA)
        return;

    if (const auto client = CalculatorClients(*this).directClient()) {
        client->calculate(request,
                          {lifetime(),
                           std::bind_front(&CalculatorProxy::calculateResultHandler, this),
                           std::bind_front(&CalculatorProxy::calculateErrorHandler, this),
                           std::bind_front(&CalculatorProxy::calculateSecurityErrorHandler, this)});
    } else {
        // Deferred because the handler switches the busy indicator off. Called directly, it would
        // do so before the last line switches it on, and the indicator would stay on.
        callLater(lifetime(), [this] { calculateErrorHandler(ServiceReply::NO_CLIENT, {}); });
    }
    sendNotification(Notifications::TOGGLE_SERVICE_BUSY_INDICATOR, true);
}

void CalculatorProxy::calculateResultHandler(const QString&)
{
    sendNotification(Notifications::TOGGLE_SERVICE_BUSY_INDICATOR, false);
}

void CalculatorProxy::calculateErrorHandler(const QString& error, const QString& answer)
{
    // Both texts go into one arg() call, which fills the places in a single pass, so a "%2" inside
    // the error text is not taken for a place.
    sendNotification(Notifications::RETRIEVE_CALCULATE_DATA_FAILED,
                     QString("Calculate failed.\n\n%1\n\nRetrieved error response data: \n%2")
                         .arg(error, answer));
    sendNotification(Notifications::TOGGLE_SERVICE_BUSY_INDICATOR, false);
}

void CalculatorProxy::calculateSecurityErrorHandler(const QString& error)
{
    sendNotification(Notifications::RETRIEVE_CALCULATE_DATA_SECURITY_FAILED,
                     "Calculate service failed. Security issue exists. " + error);
    sendNotification(Notifications::TOGGLE_SERVICE_BUSY_INDICATOR, false);
}

// For each of the five data sets, a remote answer arrives as a Response, a local one as bare text
// and a fault as a message. The Data value alone tells the loader which set is meant, so it must
// fit the handler.
void CalculatorProxy::handleGetAppDataResultJSON(const Response& response)
{
    m_loader.takeRemoteJson(Data::App, response);
}

void CalculatorProxy::handleGetAppDataResultJSONLocal(const QString& text)
{
    m_loader.takeJson(Data::App, text);
}

void CalculatorProxy::handleGetAppDataFault(const QString& text)
{
    m_loader.takeFault(Data::App, text);
}

void CalculatorProxy::handleGetContentDataResultJSON(const Response& response)
{
    m_loader.takeRemoteJson(Data::Content, response);
}

void CalculatorProxy::handleGetContentDataResultJSONLocal(const QString& text)
{
    m_loader.takeJson(Data::Content, text);
}

void CalculatorProxy::handleGetContentDataFault(const QString& text)
{
    m_loader.takeFault(Data::Content, text);
}

void CalculatorProxy::handleGetCpDataResultJSON(const Response& response)
{
    m_loader.takeRemoteJson(Data::Cp, response);
}

void CalculatorProxy::handleGetCpDataResultJSONLocal(const QString& text)
{
    m_loader.takeJson(Data::Cp, text);
}

void CalculatorProxy::handleGetCpDataFault(const QString& text)
{
    m_loader.takeFault(Data::Cp, text);
}

void CalculatorProxy::handleGetFundDataResultJSON(const Response& response)
{
    m_loader.takeRemoteJson(Data::Fund, response);
}

void CalculatorProxy::handleGetFundDataResultJSONLocal(const QString& text)
{
    m_loader.takeJson(Data::Fund, text);
}

void CalculatorProxy::handleGetFundDataFault(const QString& text)
{
    m_loader.takeFault(Data::Fund, text);
}

void CalculatorProxy::handleGetStaticDataResultJSON(const Response& response)
{
    m_loader.takeRemoteJson(Data::Static, response);
}

void CalculatorProxy::handleGetStaticDataResultJSONLocal(const QString& text)
{
    m_loader.takeJson(Data::Static, text);
}

void CalculatorProxy::handleGetStaticDataFault(const QString& text)
{
    m_loader.takeFault(Data::Static, text);
}

// XML text is taken for the App and Cp sets only, and needs takeXml where the local JSON handlers
// use takeJson.
void CalculatorProxy::appInputsXmlLoaded(const QString& text)
{
    m_loader.takeXml(Data::App, text);
}

void CalculatorProxy::cpDataXmlLoaded(const QString& text)
{
    m_loader.takeXml(Data::Cp, text);
}

void CalculatorProxy::handleInitialiseResultXML(const Response& response)
{
    m_loader.takeInitialiseResult(response);
}

// The first argument is not used; the text alone goes to the loader.
void CalculatorProxy::jsHandleInitialiseResult(const QString&, const QString& text)
{
    m_loader.takeInitialiseResult(text);
}

void CalculatorProxy::handleInitialiseFault(const QString& text)
{
    m_loader.takeInitialiseFault(text);
}

void CalculatorProxy::jsHandleInitialiseFault(const QString& text)
{
    m_loader.takeInitialiseFault(text);
}

// User data in XML may come as a Response or, in the js handler below, as bare text; JSON is taken
// only as a Response.
void CalculatorProxy::handleGetUserDataResultXML(const Response& response)
{
    m_userData.takeXml(response);
}

void CalculatorProxy::handleGetUserDataResultJSON(const Response& response)
{
    m_userData.takeJson(response);
}

void CalculatorProxy::jsHandleGetUserDataResult(const QString&, const QString& text)
{
    m_userData.takeXml(text);
}

void CalculatorProxy::handleGetUserDataFault(const QString& text)
{
    m_userData.takeFault(Request::Retrieve, text);
}

void CalculatorProxy::jsHandleGetUserDataFault(const QString& text)
{
    m_userData.takeFault(Request::Retrieve, text);
}

// Passes on the status found in the answer, so a delivered answer does not by itself mean that the
// profile was saved.
void CalculatorProxy::handleSaveUserDataResult(const Response& response)
{
    m_userData.takeStatus(Request::Save, response.status);
}

// This call carries no status, so being called at all counts as success; both arguments are
// ignored.
void CalculatorProxy::jsHandleSaveUserDataResult(const QString&, const QString&)
{
    m_userData.takeStatus(Request::Save, STATUS_SUCCESS);
}

void CalculatorProxy::handleSaveUserDataFault(const QString& text)
{
    m_userData.takeFault(Request::Save, text);
}

void CalculatorProxy::jsHandleSaveUserDataFault(const QString& text)
{
    m_userData.takeFault(Request::Save, text);
}

void CalculatorProxy::handleDeleteUserInfoResult(const Response& response)
{
    m_userData.takeStatus(Request::Delete, response.status);
}

void CalculatorProxy::jsHandleDeleteUserInfoResult(const QString&, const QString&)
{
    m_userData.takeStatus(Request::Delete, STATUS_SUCCESS);
}

void CalculatorProxy::handleDeleteUserInfoFault(const QString& text)
{
    m_userData.takeFault(Request::Delete, text);
}

void CalculatorProxy::jsHandleDeleteUserInfoFault(const QString& text)
{
    m_userData.takeFault(Request::Delete, text);
}

// Hands on the whole Response rather than just its status, unlike saving or deleting a profile.
void CalculatorProxy::handleSaveUserListResult(const Response& response)
{
    m_userData.takeListResult(response);
}

void CalculatorProxy::handleSaveUserListFault(const QString& text)
{
    m_userData.takeFault(Request::SaveList, text);
}

// Gives the record as a reference, so callers need no null test; a missing one ends in an Error
// that names the proxy. Call it inside attempt() to have that reported as a notification.
CalculatorVO& CalculatorProxy::record()
{
    if (CalculatorVO* record = voObject())
        return *record;
    throw Error(QString("%1 must give its record through voObject.").arg(proxyName()));
}

// Runs the work at once and returns whether it went through. An Error becomes the given failure
// notification with its message; an exception of another type passes to the caller. Nothing is
// rolled back, so changes made before the Error stay.
bool CalculatorProxy::attempt(const QString& failure, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const Error& error) {
        sendNotification(failure, error.message());
        return false;
    }
}

// Fills the record before UPDATED goes out, so listeners find the new values, and applies the
// rules before navigating. If the rules or the navigation throw an Error, the record stays filled
// and USERDATA_RETRIEVE_FAILED follows UPDATED; with the commands of CalculatorFacade, that also
// clears the current profile.
bool CalculatorProxy::applyInput(const std::function<void(CalculatorVO&)>& fill)
{
    return attempt(Notifications::USERDATA_RETRIEVE_FAILED, [&] {
        fill(record());
        sendNotification(Notifications::UPDATED);
        applyBusinessRules();
        handleNavigation();
    });
}

} // namespace kit
