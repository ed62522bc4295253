#pragma once

#include "kit/interfaces/ICalculatorProxy.h"
#include "kit/vo/IndexedNameValuePairVO.h"

namespace kit {

/// The base of the model's proxies: hooks for generic updates, and the places that a calculator's
/// data comes from, as the kit's configuration names them.
class CalculatorProxy : public ICalculatorProxy {
public:
    static constexpr auto NAME = "CalculatorProxy";

    static constexpr auto JSON_DATA = "json";
    static constexpr auto XML_DATA = "xml";

    static constexpr auto SERVICE_LOCAL = "local";
    static constexpr auto SERVICE_REMOTE = "remote";
    static constexpr auto SERVICE_EMBEDDED = "embedded";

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

    void initialise(int /*startIndex*/ = 0) override {}
};

} // namespace kit
