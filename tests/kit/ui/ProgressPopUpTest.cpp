/*
 * Drives a progress pop-up through a workbench that has the kit's style sheet and checks its
 * texts, bar and buttons, and that the screen is free after it. Each test builds its own bench, so
 * nothing carries over from one to the next. Changes made before opening show once the driver has
 * settled; later calls to setProgress reach the bar at once.
 */
#include "kit/ui/popup/ProgressPopUp.h"

#include "kit/ui/KitStyles.h"
#include "platform/event/EventDispatcher.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QTest>

namespace {

struct ProgressBench : support::Workbench {
    ProgressBench()
        : Workbench({kit::styleSheet()})
    {
        popUp.setStyle("skinClass", QUrl("qrc:/kit/ProgressSkin.qml"));
    }

    kit::ProgressPopUp popUp;
};

} // namespace

class ProgressPopUpTest : public QObject {
    Q_OBJECT

private slots:
    void showsItsTextsAndAWholePercentage()
    {
        ProgressBench bench;
        bench.popUp.setProgressTitle("Saving");
        bench.popUp.setProgressStatusMessage("Nearly there");
        bench.popUp.setProgress(1, 3);
        bench.popUp.open();
        bench.driver.settle();
        QCOMPARE(bench.driver.names(),
                 QStringList({"Saving", "Nearly there", "Confirm", "Cancel"}));
        QCOMPARE(bench.popUp.position(), QPointF(200, 380));

        const QObject& bar = *bench.popUp.skinPart("progressBar");
        // One of three is rounded to 33 percent before it is drawn: at 2 pixels a percent that
        // gives 66, and 67 percent gives 134. A total of zero empties the bar.
        QCOMPARE(bar.property("width"), 66);
        bench.popUp.setProgress(2, 3);
        QCOMPARE(bar.property("width"), 134);
        bench.popUp.setProgress(1, 0);
        QCOMPARE(bar.property("width"), 0);
    }

    void reportsItsButtonsAndStaysOpen()
    {
        ProgressBench bench;
        QStringList heard;
        for (const char* type : {"progressPopupConfirmClicked", "progressPopupCancelClicked"})
            platform::addEventListener(&bench.popUp, type, this, [&, type] { heard << type; });

        bench.popUp.open(true);
        // Tapped in the opposite order to the registration; the second tap can be heard because
        // the first left the pop-up open.
        bench.driver.tap("Cancel");
        bench.driver.tap("Confirm");
        QCOMPARE(heard, QStringList({"progressPopupCancelClicked", "progressPopupConfirmClicked"}));
    }

    void freesTheScreenWhenClosedBeforeItsFirstFrame()
    {
        ProgressBench bench;
        bench.popUp.open(true);
        bench.popUp.close();
        bench.driver.settle();
        QVERIFY(bench.application.popUpLayer().childItems().isEmpty());
    }
};

OSTREL_TEST(ProgressPopUpTest)
#include "ProgressPopUpTest.moc"
