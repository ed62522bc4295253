#pragma once

#include "platform/device/Badge.h"
#include "platform/device/ScreenReader.h"
#include "platform/device/Storage.h"
#include "platform/device/UrlOpener.h"
#include "platform/net/Analytics.h"
#include "platform/net/HttpClient.h"
#include "platform/net/PushService.h"

#include <QPointer>
#include <QStringList>

/// The devices' twins. They record what they are asked, and answer as the test says.
namespace support {

class FakeHttpClient final : public platform::HttpClient {
public:
    void send(const platform::HttpRequest& request, QObject* owner, ResultHandler onResult,
              FaultHandler onFault) override;

    /// Each answers the oldest request that is still open, and fails the test if there is none.
    void respond(int status, const QByteArray& body = {});
    void fail(const platform::HttpFault& fault);

    QList<platform::HttpRequest> requests;

private:
    struct Open {
        QPointer<QObject> owner;
        ResultHandler onResult;
        FaultHandler onFault;
    };

    QList<Open> m_open;
};

/// Real files, of which a test can make some fail as on a full disk.
class FaultyStorage final : public platform::Storage {
public:
    using Storage::Storage;

    bool write(const QString& path, const QByteArray& content) override;

    QStringList unwritable;
    QStringList written;
};

/// A test answers by emitting the service's signals.
class FakePushService final : public platform::PushService {
public:
    void initialise() override {}
    bool isSupported() const override { return supported; }
    bool isEnabled() const override { return enabled; }
    void registerDevice(const QString& sender) override;

    bool supported = true;
    bool enabled = true;
    QString immediateFailure;
    QStringList senders;
};

class RecordingBadge final : public platform::Badge {
public:
    void setNumber(int number) override { numbers.append(number); }

    QList<int> numbers;
};

class RecordingAnalytics final : public platform::Analytics {
public:
    void trackPageView(const QString&, const QString& page) override { pages.append(page); }

    QStringList pages;
};

class RecordingUrlOpener final : public platform::UrlOpener {
public:
    QList<QUrl> opened;

protected:
    bool launch(const QUrl& url) override;
};

class RecordingScreenReader final : public platform::ScreenReader {
public:
    bool isActive() const override { return active; }
    void announce(QObject*, const QString& text) override { spoken.append(text); }

    bool active = false;
    QStringList spoken;
};

} // namespace support
