/*
 * Checks the fixed knowledge about the app's states: which kind of move leads from one to another,
 * which bridge a state's view has, which state comes before which, and which states are in the
 * flag array. The moves are written as a square table of letters and compared pair by pair, and
 * the rest is spot-checked.
 */
#include "app/base/constants/States.h"

#include "tests/support/TestRegistry.h"

using namespace app;

class StatesTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheMoveForEveryPairOfStates()
    {
        // The letters only keep the table readable. A letter that is not listed here would yield
        // an empty text and fail the comparison.
        const QHash<QChar, QString> kinds{{'F', States::FORWARD},
                                          {'B', States::BACK},
                                          {'U', States::BACK_UNPOPPED},
                                          {'1', States::BACK_TO_FIRST_VIEW},
                                          {'-', States::NAVIGATION_NOT_NEEDED}};
        // Each row has a letter for each target, in the order of the rows.
        const QList<std::pair<QString, QString>> rows{
            {"/states/home", "-FF-F-F--"},
            {"/states/message", "1-F-F-F--"},
            {"/states/help", "1--FU-U--"},
            {"/states/helpDetails", "1-B-U-U--"},
            {"/states/benefitProviders", "1-F--FU--"},
            {"/states/benefitProvidersDetail", "1-F-B-U--"},
            {"/states/ostrelVelder", "1-F-F----"},
            {"/states/registration", "---------"},
            {"", "---------"},
        };
        // A row is the state left and a column the state entered, so each text needs as many
        // letters as there are rows. From help, the fifth letter is U: going to benefitProviders
        // is BACK_UNPOPPED. A new state needs a row and one more letter in all the others.
        for (const auto& [from, letters] : rows) {
            for (int column = 0; column < rows.size(); ++column) {
                const QString& to = rows[column].first;
                QVERIFY2(States::isForwardIndexIndependent(from, to) == kinds[letters[column]],
                         qPrintable(from + " to " + to));
            }
        }
    }

    void knowsEachStatesBridgeOrderAndFlag()
    {
        QCOMPARE(States::getMappedViewBridgeFromState("/states/ostrelVelder").value(),
                 "UseOstrelVelderViewBridge");
        // A known state may lack a bridge too, so callers have to check the result before they use
        // its value.
        QVERIFY(!States::getMappedViewBridgeFromState("/states/registration"));
        QVERIFY(!States::getMappedViewBridgeFromState("/states/unknown"));

        QVERIFY(States::isForwardIndexDependent("/states/home", "/states/help"));
        QVERIFY(!States::isForwardIndexDependent("/states/help", "/states/home"));
        // An unknown state has no place in the order, and the answer is then false.
        QVERIFY(!States::isForwardIndexDependent("/states/unknown", "/states/help"));

        QCOMPARE(States::getFlagArray().size(), 9);
        QVERIFY(!States::getFlagArray().contains("/states/benefitProvidersDetail"));
    }
};

OSTREL_TEST(StatesTest)
#include "StatesTest.moc"
