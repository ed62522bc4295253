/*
 * Feeds a list of accepted and a list of refused addresses to one opener and compares both its
 * answers and its record of what it opened.
 */
#include "tests/support/FakeDevices.h"
#include "tests/support/TestRegistry.h"

class UrlOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnlyWebMailAndTelephoneAddresses()
    {
        const QList<QUrl> safe{{"http://example.com"},
                               {"HTTPS://example.com/a?b"},
                               {"mailto:hr@example.com"},
                               {"tel:800-555-0142"}};
        // Besides foreign schemes, this holds a path without a scheme, a host with a space and an
        // empty QUrl.
        const QList<QUrl> unsafe{{"file:///etc/passwd"},  {"/usr/bin/sh"},
                                 {"javascript:alert(1)"}, {"smb://example.com/a"},
                                 {"http://exa mple.com"}, {}};

        support::RecordingUrlOpener opener;
        for (const QUrl& url : safe + unsafe)
            QCOMPARE(opener.open(url), safe.contains(url));
        // Refused addresses must leave no trace here, and accepted ones keep their order.
        QCOMPARE(opener.opened, safe);
    }
};

OSTREL_TEST(UrlOpenerTest)
#include "UrlOpenerTest.moc"
