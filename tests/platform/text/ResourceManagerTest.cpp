/*
 * Checks that texts missing from the current locale are taken from the default one, and that a
 * bundle loads only from a JSON object whose values are texts.
 */
#include "platform/text/ResourceManager.h"

#include "platform/core/Error.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

#include <QSignalSpy>

using namespace platform;

class ResourceManagerTest : public QObject {
    Q_OBJECT

private slots:
    void fallsBackToTheDefaultLocale()
    {
        ResourceManager resources;
        const QSignalSpy changes(&resources, &ResourceManager::changed);
        resources.addResourceBundle(
            {"en_US", "form", {{"ok", "Okay"}, {"no", "No"}, {"the", "the"}}});
        resources.addResourceBundle({"fi_FI", "form", {{"no", "Ei"}, {"the", {}}}});

        resources.setLocale("fi_FI");
        resources.setLocale("fi_FI");

        // Neither adding bundles nor setting the same locale again raises the signal.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(resources.getString("form", "no"), "Ei");
        QCOMPARE(resources.getString("form", "ok"), "Okay");
        // An empty translation still counts as one and hides the default's text, whereas an
        // unknown bundle gives a null string.
        QCOMPARE(resources.getString("form", "the"), "");
        QVERIFY(resources.getString("other", "ok").isNull());
    }

    void loadsOnlyObjectsOfTexts()
    {
        const support::TestDevices devices;
        const auto load = [&] {
            return ResourceBundle::load("en_US", "form",
                                        devices.storage->directory() + "/form.json");
        };
        // The file does not exist yet. Each later call reads it afresh, so the lambda meets broken
        // syntax, an array and a number in turn.
        QVERIFY_THROWS_EXCEPTION(Error, load());

        for (const char* content : {"{", "[]", "{\"ok\": 5}"}) {
            QVERIFY(devices.storage->write("form.json", content));
            QVERIFY_THROWS_EXCEPTION(Error, load());
        }

        QVERIFY(devices.storage->write("form.json", "{\"ok\": \"Olé\"}"));
        QCOMPARE(load().content.value("ok"), "Olé");
    }
};

OSTREL_TEST(ResourceManagerTest)
#include "ResourceManagerTest.moc"
