/*
 * Checks that a scroll position signals real changes only, and passes the new value followed by
 * the old one.
 */
#include "kit/vo/ScrollPositionVO.h"

#include "tests/support/TestRegistry.h"

#include <QSignalSpy>

using kit::ScrollPositionVO;

class ScrollPositionVOTest : public QObject {
    Q_OBJECT

private slots:
    void announcesOnlyChangesWithBothValues()
    {
        ScrollPositionVO record;
        const QSignalSpy vertical(&record, &ScrollPositionVO::verticalScrollPositionChanged);
        const QSignalSpy horizontal(&record, &ScrollPositionVO::horizontalScrollPositionChanged);

        // The 0 equals the starting value and the second 40 repeats the first, so just one signal
        // is due, with 40 and 0.
        for (const double position : {0, 40, 40})
            record.setVerticalScrollPosition(position);
        record.setHorizontalScrollPosition(8);

        QCOMPARE(QList(vertical.begin(), vertical.end()), QList<QVariantList>({{40, 0}}));
        QCOMPARE(QList(horizontal.begin(), horizontal.end()), QList<QVariantList>({{8, 0}}));
    }
};

OSTREL_TEST(ScrollPositionVOTest)
#include "ScrollPositionVOTest.moc"
