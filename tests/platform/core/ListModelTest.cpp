/*
 * Checks a list model's contents and signals through replacing, appending and removing items.
 */
#include "platform/core/ListModel.h"

#include "tests/support/TestRegistry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace platform;

class ListModelTest : public QObject {
    Q_OBJECT

private slots:
    void announcesEachChangeAsAModelMust()
    {
        ListModel<QString> list({"a"});
        // Watches the model's signals during the changes below and fails the test if they break
        // the rules for Qt models.
        const QAbstractItemModelTester tester(&list);
        const QSignalSpy counts(&list, &ListModelBase::countChanged);

        list.setItems({"b", "c"});
        list.append("d");
        list.removeAt(0);

        // The list goes from b, c to b, c, d and then to c, d, with one count signal for each
        // step.
        QCOMPARE(list.items(), QStringList({"c", "d"}));
        QCOMPARE(counts.size(), 3);
        QCOMPARE(list.get(1), "d");
        QCOMPARE(list.get(2), QVariant());
        QCOMPARE(list.get(-1), QVariant());
    }
};

OSTREL_TEST(ListModelTest)
#include "ListModelTest.moc"
