#include "platform/device/ScreenReader.h"

#include "tests/support/TestRegistry.h"

#include <QAccessible>
#include <QTest>

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void sendsTheFocusToEachAnnouncement()
    {
        static QStringList focused;
        const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::Focus)
                focused.append(event->accessibleInterface()->text(QAccessible::Name));
        });

        platform::AccessibleScreenReader reader;
        reader.announce(this, "One");
        reader.announce(nullptr, "Two");
        QAccessible::installUpdateHandler(previous);
        QCOMPARE(focused, QStringList({"One", "Two"}));
    }
};

OSTREL_TEST(ScreenReaderTest)
#include "ScreenReaderTest.moc"
