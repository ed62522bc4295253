#pragma once

#include "kit/framework/calculator/DataLoader.h"
#include "kit/framework/calculator/UserDataExchange.h"
#include "kit/interfaces/ICalculatorProxy.h"
#include "kit/vo/IndexedNameValuePairVO.h"

#include <QJsonValue>

namespace kit {

class CalculatorVO;
class IEmbeddedCalculatorData;

/// The base of the model's proxies. Most need only its hooks for generic updates.
///
/// A calculator's proxy also gives a record through voObject(). The base then fills it from the
/// sources that the kit's configuration names, and keeps the user's input on the kit's web
/// services. Each step of that can be overridden here; the work is done by the classes in
/// `calculator/`. An outcome is one of the kit's notifications, and a failure carries its text.
class CalculatorProxy : public ICalculatorProxy {
public:
    using TextHandler = std::function<void(const QString&)>;

    static constexpr auto NAME = "CalculatorProxy";

    static constexpr auto JSON_DATA = "json";
    static constexpr auto XML_DATA = "xml";

    static constexpr auto SERVICE_LOCAL = "local";
    static constexpr auto SERVICE_REMOTE = "remote";
    static constexpr auto SERVICE_EMBEDDED = "embedded";

    static constexpr auto CONFIG_NODE_RESPONSE_TYPE = "serviceResponseDataType";
    static constexpr auto CONFIG_NODE_APPDATA_URL = "appDataURL";
    static constexpr auto CONFIG_NODE_CONTENTDATA_URL = "contentDataURL";
    static constexpr auto CONFIG_NODE_CPDATA_URL = "cpDataURL";
    static constexpr auto CONFIG_NODE_FUNDDATA_URL = "fundDataURL";
    static constexpr auto CONFIG_NODE_STATICDATA_URL = "staticDataURL";

    static constexpr auto DEFAULT_LOCAL_APPDATA_URL = "assets/AppInput.json";
    static constexpr auto DEFAULT_LOCAL_CONTENTDATA_URL = "assets/locale.json";
    static constexpr auto DEFAULT_LOCAL_CPDATA_URL = "assets/cp.json";
    static constexpr auto DEFAULT_LOCAL_FUNDDATA_URL = "assets/fund.json";
    static constexpr auto DEFAULT_LOCAL_STATICDATA_URL = "assets/data.json";

    static constexpr int STATUS_SUCCESS = 200;

    explicit CalculatorProxy(QString name = {}, QVariant data = {});

    void recalculate() override {}
    virtual void indexedUpdate(const IndexedNameValuePairVO&) {}
    void update(const NameValuePairVO&) override {}

    virtual QString serviceResponseDataType() const;
    virtual QString serviceType() const;
    virtual QString appDataUrl() const;
    virtual QString contentDataUrl() const;
    virtual QString cpDataUrl() const;
    virtual QString fundDataUrl() const;
    virtual QString staticDataUrl() const;
    virtual QString calculateDataUrl() const;

    /// Runs the loading steps that the configuration's "initialiseParts" names. Throws an Error at
    /// a name that is no loading step.
    void initialise(int /*startIndex*/ = 0) override { m_loader.initialise(); }
    /// Runs once all parts have reported.
    virtual void setupDataOnInitialised() {}

    // The loading steps. The plain one of each three goes by the service type.
    virtual void getAppData(int /*startIndex*/ = 0) { m_loader.load(Data::App); }
    virtual void getAppDataEmbedded() { m_loader.loadEmbedded(Data::App); }
    virtual void getAppDataLocal() { m_loader.loadLocal(Data::App); }
    virtual void getContentData() { m_loader.load(Data::Content); }
    virtual void getContentDataEmbedded() { m_loader.loadEmbedded(Data::Content); }
    virtual void getContentDataLocal() { m_loader.loadLocal(Data::Content); }
    virtual void getCpData() { m_loader.load(Data::Cp); }
    virtual void getCpDataEmbedded() { m_loader.loadEmbedded(Data::Cp); }
    virtual void getCpDataLocal() { m_loader.loadLocal(Data::Cp); }
    virtual void getFundData() { m_loader.load(Data::Fund); }
    virtual void getFundDataEmbedded() { m_loader.loadEmbedded(Data::Fund); }
    virtual void getFundDataLocal() { m_loader.loadLocal(Data::Fund); }
    virtual void getStaticData() { m_loader.load(Data::Static); }
    virtual void getStaticDataEmbedded() { m_loader.loadEmbedded(Data::Static); }
    virtual void getStaticDataLocal() { m_loader.loadLocal(Data::Static); }

    /// Loads a file as text, with the configuration's "initCacheOverride" added to its address.
    virtual void retrieveExternalData(const QString& url, TextHandler onLoaded,
                                      TextHandler onIoError);

    virtual void getUserData(const QString& profile = {}) { m_userData.retrieve(profile); }
    virtual void saveUserData(const QString& profile) { m_userData.save(profile); }
    virtual void deleteUserInfo(const QString& profile) { m_userData.remove(profile); }
    /// Saves the record's action list, item by item.
    virtual void saveUserList() { m_userData.saveList(); }

    /// Throws an Error when the bridge is not initialised.
    virtual void registerCalculatorDataServiceMobileBridge();

    QJsonValue localeDefinitionObject; ///< The content data.
    std::shared_ptr<const IEmbeddedCalculatorData> embeddedCalculatorData;
    /// Leaves the sending of Notifications::INITIALISED to a derived proxy.
    bool initialisedNoficationOverriden = false;

    // For derived proxies; the base neither sets nor reads them.
    bool userDataLoaded = false;
    bool cpLoaded = false;
    bool staticDataLoaded = false;
    bool staticContentLoaded = false;
    bool loaded = false;

protected:
    using Response = platform::HttpResponse;

    /// The calculator's record. Its members `cp`, `fundCategory` and `data`, where it has them,
    /// take the control-property, fund and static data.
    virtual CalculatorVO* voObject() { return nullptr; }
    /// Runs after data has been filled in.
    virtual void applyBusinessRules() {}
    /// Runs after applyBusinessRules() when that data was the XML app data or the user's.
    virtual void handleNavigation() {}

    /// Lets "initialiseParts" name a step of a derived proxy.
    void addLoadingStep(const QString& name, std::function<void()> step);
    /// Reports that a part has been loaded.
    virtual void dispatchInitialiseNotification(const QString& part = {}) { m_loader.report(part); }

    /// Sends the signed calculate request. Throws an Error when it cannot be addressed or signed.
    virtual void calculate(const QVariant& data);
    virtual void calculateResultHandler(const QString& answer);
    virtual void calculateErrorHandler(const QString& error, const QString& answer);
    virtual void calculateSecurityErrorHandler(const QString& error);

    // The answers to the loading of data. A fault handler gets the fault's text.
    virtual void handleGetAppDataResultJSON(const Response& response);
    virtual void handleGetAppDataResultJSONLocal(const QString& text);
    virtual void handleGetAppDataFault(const QString& text);
    virtual void handleGetContentDataResultJSON(const Response& response);
    virtual void handleGetContentDataResultJSONLocal(const QString& text);
    virtual void handleGetContentDataFault(const QString& text);
    virtual void handleGetCpDataResultJSON(const Response& response);
    virtual void handleGetCpDataResultJSONLocal(const QString& text);
    virtual void handleGetCpDataFault(const QString& text);
    virtual void handleGetFundDataResultJSON(const Response& response);
    virtual void handleGetFundDataResultJSONLocal(const QString& text);
    virtual void handleGetFundDataFault(const QString& text);
    virtual void handleGetStaticDataResultJSON(const Response& response);
    virtual void handleGetStaticDataResultJSONLocal(const QString& text);
    virtual void handleGetStaticDataFault(const QString& text);
    virtual void appInputsXmlLoaded(const QString& text);
    virtual void cpDataXmlLoaded(const QString& text);
    virtual void handleInitialiseResultXML(const Response& response);
    virtual void jsHandleInitialiseResult(const QString& status, const QString& text);
    virtual void handleInitialiseFault(const QString& text);
    virtual void jsHandleInitialiseFault(const QString& text);

    // The answers about the user's data. Those named "js" come over the web-view bridge.
    virtual void handleGetUserDataResultXML(const Response& response);
    virtual void handleGetUserDataResultJSON(const Response& response);
    virtual void jsHandleGetUserDataResult(const QString& status, const QString& text);
    virtual void handleGetUserDataFault(const QString& text);
    virtual void jsHandleGetUserDataFault(const QString& text);
    virtual void handleSaveUserDataResult(const Response& response);
    virtual void jsHandleSaveUserDataResult(const QString& status, const QString& text);
    virtual void handleSaveUserDataFault(const QString& text);
    virtual void jsHandleSaveUserDataFault(const QString& text);
    virtual void handleDeleteUserInfoResult(const Response& response);
    virtual void jsHandleDeleteUserInfoResult(const QString& status, const QString& text);
    virtual void handleDeleteUserInfoFault(const QString& text);
    virtual void jsHandleDeleteUserInfoFault(const QString& text);
    virtual void handleSaveUserListResult(const Response& response);
    virtual void handleSaveUserListFault(const QString& text);

    /// Whether each part that is being initialised has reported.
    QHash<QString, bool> initialiseParts;

private:
    friend class CalculatorClients;
    friend class DataLoader;
    friend class DeveloperLogin;
    friend class UserDataExchange;

    using Data = DataLoader::Data;
    using Request = UserDataExchange::Request;

    CalculatorVO& record();
    /// Sends what `work` throws as the failure, and tells whether there was none.
    bool attempt(const QString& failure, const std::function<void()>& work);
    /// Fills the record with an answer's input, and tells whether that worked.
    bool applyInput(const std::function<void(CalculatorVO&)>& fill);

    DataLoader m_loader{*this};
    UserDataExchange m_userData{*this};
};

} // namespace kit
