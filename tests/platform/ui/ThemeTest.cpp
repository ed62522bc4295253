/*
 * Reads values of the QML Theme through small items placed in a workbench: whether a text needs
 * shaping, and the body font. The shaping test runs once for each row of its data function, with a
 * new workbench each time.
 */
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QFont>
#include <QGuiApplication>
#include <QTest>

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void shapesOnlyTextThatNeedsIt_data()
    {
        // QFETCH and QTEST look the columns up by these names, so they must match.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("needsShaping");
        QTest::newRow("plain") << "Flu shots at your facility" << false;
        QTest::newRow("accents of their own") << "Café, Ångström, Łódź" << false;
        // Here the accent is a character of its own, U+0301 after a plain e, while the row above
        // has letters that include theirs.
        QTest::newRow("a separate accent") << "Cafe\u0301" << true;
        QTest::newRow("an emoji sequence") << "Welcome \U0001F469\u200D\u2695\uFE0F" << true;
        QTest::newRow("another script") << "Привет" << true;
        QTest::newRow("empty") << "" << false;
    }

    void shapesOnlyTextThatNeedsIt()
    {
        QFETCH(QString, text);
        support::Workbench bench;
        QQuickItem& item = bench.place("Item { property string text; "
                                       "readonly property bool shaped: Theme.needsShaping(text) }");
        // The item starts with an empty text; setting the property makes the binding of shaped run
        // again.
        item.setProperty("text", text);
        QTEST(item.property("shaped").toBool(), "needsShaping");
    }

    void makesTheBodyFontTheApplicationsFont()
    {
        support::Workbench bench;
        const QFont body = bench.place("Item { readonly property font body: Theme.body }")
                               .property("body")
                               .value<QFont>();
        const QFont application = QGuiApplication::font();
        QCOMPARE(application.family(), body.family());
        // pixelSize() is -1 for a font sized in points, so a size set in pixels on one side alone
        // shows up here.
        QCOMPARE(application.pixelSize(), body.pixelSize());
        QCOMPARE(application.weight(), body.weight());
        QCOMPARE(application.styleStrategy(), body.styleStrategy());
    }
};

OSTREL_TEST(ThemeTest)
#include "ThemeTest.moc"
