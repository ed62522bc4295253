#pragma once

#include "platform/device/Settings.h"
#include "tools/http/HttpServer.h"

#include <QMap>
#include <QTemporaryDir>

namespace support {

/// The kit's web services on the loopback address, with one account. It saves profiles only for a
/// client that sends the cookie of its login.
class CalculatorServer {
public:
    enum class Transport { Tls, Plain };

    static constexpr auto USER_NAME = "ada";
    static constexpr auto PASSWORD = "pä55 \"word\"";
    /// The age in the app data that is served as XML.
    static constexpr int DEFAULT_AGE = 30;

    explicit CalculatorServer(Transport transport);

    /// The settings of an app that uses and trusts this server.
    platform::Settings settings() const;
    const tools::HttpServer& http() const { return m_http; }

    /// What is served as it stands, by its path.
    QMap<QString, QByteArray> documents;
    /// The body of each profile's latest save.
    QMap<QString, QByteArray> profiles;

private:
    void answer(tools::Exchange& exchange);
    void answerLogin(tools::Exchange& exchange);
    QByteArray profileNames() const;

    QTemporaryDir m_directory;
    std::optional<tools::Identity> m_identity;
    tools::HttpServer m_http;
    bool m_isLoggedIn = false;
};

} // namespace support
