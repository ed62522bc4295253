#pragma once

#include "platform/net/HttpClient.h"

#include <QString>

namespace app {

/// The report of a web service's fault.
struct ServiceErrorVO {
    static constexpr auto REGISTRATION_ISSUE = "registrationConnectionIssueContent";
    static constexpr auto MESSAGE_ISSUE = "messageConnectionIssueContent";

    static ServiceErrorVO fromFault(const QString& errorLocale, const platform::HttpFault& fault)
    {
        return {errorLocale, fault.code + '\n' + fault.detail};
    }

    bool operator==(const ServiceErrorVO&) const = default;

    QString errorLocale; ///< The key of the failure's text in the help bundle.
    QString faultDetail{};
    QString errorCode{};
};

} // namespace app
