/*
 * Checks when the app's text input skin shows its "Required" mark, using the kit's stylesheet plus
 * one added rule that names the skin and its pictures. The rule goes in before the fields are
 * placed. Both fields are required, but only the first shows the mark itself.
 */
#include "kit/ui/KitStyles.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QTest>

class MobileTextInputSkinTest : public QObject {
    Q_OBJECT

private slots:
    void marksAnInvalidFieldThatShowsItsOwnIndicator()
    {
        support::Workbench bench({kit::styleSheet()});
        // The app's whole stylesheet would need the app itself.
        bench.stage.styles().addRules(
            {{"TextInput",
              QVariantMap{
                  {"skinClass", "qrc:/qt/qml/Ostrel/App/skins/compskins/MobileTextInputSkin.qml"},
                  {"bgImage", "qrc:/qt/qml/Ostrel/App/skins/artwork/textInputBackground.svg"},
                  {"requireIndicatorDisplaySource",
                   "qrc:/qt/qml/Ostrel/Kit/skins/icons/required.svg"}}}});
        bench.place(R"(import Ostrel.Kit; Column {
            x: 16; y: 80; spacing: 16
            TextInput { prompt: "Own"; required: true }
            TextInput { prompt: "By the view"; required: true; isRequireIndicatorDisplayInternal: false }
        })");
        bench.driver.screenshot("app-text-input");
        // "Required" appears once, after "Own", since the second field has its internal indicator
        // switched off. Typing a single character is enough to remove it.
        QCOMPARE(bench.driver.names(), QStringList({"Own", "Required", "By the view"}));

        bench.driver.tap("Own");
        bench.driver.type("1");
        QVERIFY(!bench.driver.sees("Required"));
    }
};

OSTREL_TEST(MobileTextInputSkinTest)
#include "MobileTextInputSkinTest.moc"
