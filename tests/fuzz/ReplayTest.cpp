/*
 * Runs every fuzz target over its stored inputs as ordinary test rows, along with two long inputs
 * built here. The data function makes the rows, and the test calls the target that each one names.
 */
#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/TestRegistry.h"

#include <QDir>

using support::fuzzTargets;

class ReplayTest : public QObject {
    Q_OBJECT

private slots:
    void survivesTheSeedsAndEarlierFinds_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("input");

        for (const QString& target : fuzzTargets().keys()) {
            const QFileInfoList inputs = QDir(":/fuzz/" + target).entryInfoList();
            // A target without inputs fails here instead of passing unnoticed.
            QVERIFY2(!inputs.isEmpty(), qPrintable(target));
            for (const QFileInfo& input : inputs) {
                QFile file(input.filePath());
                QVERIFY(file.open(QIODevice::ReadOnly));
                QTest::newRow(qPrintable(target + '/' + input.baseName()))
                    << target << file.readAll();
            }
        }

        // Each of these once took a time that grew with the square of its length.
        constexpr int MANY = 100'000;
        // This makes 500,000 bytes, for which quadratic work would mean billions of steps.
        QTest::newRow("template/many tags") << "template" << QByteArray("{{!}}").repeated(MANY);
        QTest::newRow("xml/many foreign elements")
            << "xml"
            << "<r xmlns='urn:x'>" + QByteArray("<v/>").repeated(MANY) + "</r>";
    }

    void survivesTheSeedsAndEarlierFinds()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, input);
        QTest::failOnWarning(QRegularExpression(".*"));
        // A broken promise arrives as an exception. The name must be a key of the map, since an
        // unknown one would give a null function.
        QVERIFY_THROWS_NO_EXCEPTION(fuzzTargets()[target](input));
    }
};

OSTREL_TEST(ReplayTest)
#include "ReplayTest.moc"
