/*
 * Implements the device twins, which log the calls they get, hold HTTP requests open until a test
 * answers them, and fail the writes or registrations that the test has marked.
 */
#include "tests/support/FakeDevices.h"

#include "platform/core/Error.h"

#include <QTest>

namespace support {

void FakeHttpClient::send(const platform::HttpRequest& request, QObject* owner,
                          ResultHandler onResult, FaultHandler onFault)
{
    requests.append(request);
    m_open.append({owner, std::move(onResult), std::move(onFault)});
}

void FakeHttpClient::respond(int status, const QByteArray& body)
{
    // QVERIFY2 records the failure and leaves this method, before takeFirst could run on an empty
    // list.
    QVERIFY2(!m_open.isEmpty(), "No request is open.");
    // The entry leaves the queue before its handler runs, so the handler may send a new request.
    // An answer for a destroyed owner is used up without a call.
    if (const Open open = m_open.takeFirst(); open.owner)
        platform::guarded([&] { open.onResult({status, body}); });
}

void FakeHttpClient::fail(const platform::HttpFault& fault)
{
    QVERIFY2(!m_open.isEmpty(), "No request is open.");
    if (const Open open = m_open.takeFirst(); open.owner)
        platform::guarded([&] { open.onFault(fault); });
}

bool FaultyStorage::write(const QString& path, const QByteArray& content)
{
    if (unwritable.contains(path))
        return false;
    written.append(path);
    return Storage::write(path, content);
}

void FakePushService::registerDevice(const QString& sender)
{
    if (!immediateFailure.isEmpty())
        throw platform::Error(immediateFailure);
    senders.append(sender);
}

bool RecordingUrlOpener::launch(const QUrl& url)
{
    opened.append(url);
    return true;
}

} // namespace support
