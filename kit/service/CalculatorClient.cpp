#include "kit/service/CalculatorClient.h"

#include "kit/service/KitSettings.h"
#include "kit/service/ServiceUtils.h"
#include "kit/util/XmlUtils.h"

#include <QXmlStreamWriter>

namespace kit {

namespace {

/// The root element is in a namespace of its own name, which its other children opt out of.
QString requestBody(const QString& root, const QString& children)
{
    return QString(R"(<%1 xmlns="%2/%1">%3</%1>)")
        .arg(root, KitSettings::namespaceRoot().toHtmlEscaped(), children);
}

QString unqualified(const QString& name, const QString& xml)
{
    return QString(R"(<%1 xmlns="">%2</%1>)").arg(name, xml);
}

/// Qt's writer splits the section where the text holds its end marker.
QString characterData(const QString& text)
{
    QString xml;
    QXmlStreamWriter(&xml).writeCDATA(text);
    return xml;
}

} // namespace

template <typename Contract, typename Handlers>
void CalculatorClient<Contract, Handlers>::getUserData(int appId, const QString& profile,
                                                       const Handlers& handlers, int version)
{
    send(ServiceRequest::get(userInputAddress(appId, profile, version)), handlers);
}

template <typename Contract, typename Handlers>
void CalculatorClient<Contract, Handlers>::saveUserData(int appId, const QString& profile,
                                                        const UserInput& input,
                                                        const Handlers& handlers, int version)
{
    const QString address = userInputAddress(appId, profile, version);
    send(ServiceRequest::post(address, userInputBody(input)), handlers);
}

template <typename Contract, typename Handlers>
void CalculatorClient<Contract, Handlers>::getUserInfo(int appId, const Handlers& handlers)
{
    send(ServiceRequest::get(base() + "/UserInfo/" + QString::number(appId)), handlers);
}

template <typename Contract, typename Handlers>
void CalculatorClient<Contract, Handlers>::deleteUserInfo(int appId, const QString& profile,
                                                          const Handlers& handlers)
{
    const QString address =
        ServiceRequest::profileAddress(base() + "/DeleteUserInput/", appId, profile);
    send(ServiceRequest::post(address), handlers);
}

template <typename Contract, typename Handlers>
void CalculatorClient<Contract, Handlers>::saveUserList(int appId, int listType, int actionType,
                                                        const QString& actionHeader,
                                                        const QString& actionDescription,
                                                        const Handlers& handlers)
{
    const QStringList children{
        "<ListObject/>",
        unqualified("iAppID", QString::number(appId)),
        unqualified("tListType", QString::number(listType)),
        unqualified("tActionType", QString::number(actionType)),
        unqualified("vchActionHeader", actionHeader.toHtmlEscaped()),
        unqualified("htmlActionDescription", characterData("<p>" + actionDescription + "</p>")),
    };
    const QString body = requestBody("ListObjectUpdateRequest", children.join(""));
    send(ServiceRequest::post(base() + "/List", body), handlers);
}

template <typename Contract, typename Handlers>
QString CalculatorClient<Contract, Handlers>::base() const
{
    return KitSettings::defaultBase();
}

template <typename Contract, typename Handlers>
QString CalculatorClient<Contract, Handlers>::userInputBody(const UserInput& input) const
{
    return requestBody(
        "AppUserInputRequest",
        unqualified("xmlUserInput", "<temp>" + XmlUtils::toText(input.userData) + "</temp>")
            + unqualified("xmlUserResult", XmlUtils::toText(input.resultData)));
}

template <typename Contract, typename Handlers>
void CalculatorClient<Contract, Handlers>::send(ServiceRequest request, const Handlers& handlers)
{
    request.address = ServiceUtils::withTimeParameter(request.address);
    transmit(request, handlers);
}

template <typename Contract, typename Handlers>
QString CalculatorClient<Contract, Handlers>::userInputAddress(int appId, const QString& profile,
                                                               int version)
{
    readBaseURL();
    return ServiceRequest::profileAddress(base() + "/UserInput/", appId, profile, version);
}

template class CalculatorClient<ICalculatorDataService, HttpHandlers>;
template class CalculatorClient<ICalculatorDataServiceMobile, CallbackNames>;

} // namespace kit
