/*
 * Checks that control records survive a trip through JSON and XML, and how their setters treat
 * unusual values. The data function pairs a new record with the JSON text that it must write, and
 * the test of the same name takes each pair through writing and reading. A record made up for the
 * test, with one record in a field and two in a list, shows how nested records are written. The
 * remaining tests set single properties, formats and enumeration names, and look at what a failed
 * call leaves behind.
 */
#include "kit/vo/cp/ControlVOs.h"

#include "platform/text/Json.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace kit;

/// A screen's records, each in a field of its own or in a list.
class ConsentRecords : public CalculatorVO {
    Q_OBJECT
    Q_PROPERTY(kit::CheckBoxVO* consent MEMBER consent CONSTANT)
    Q_PROPERTY(platform::ListModelBase* answers MEMBER answers CONSTANT)

public:
    // The test of nested records expects the JSON members in this order, consent before answers.
    QStringList userProperties() const override { return {"consent", "answers"}; }

    CheckBoxVO* consent = new CheckBoxVO(this);
    // Two entries, so that the common names must appear twice after "answers".
    platform::ListModelBase* answers =
        new platform::ListModel<CheckBoxVO*>({new CheckBoxVO(this), new CheckBoxVO(this)}, this);
};

namespace {

using Record = std::shared_ptr<ControlVOBase>;

// The members stand without braces, so that addRecord can append a record's own members to them.
// Their order counts, because names are compared as a sequence.
constexpr auto COMMON_DEFAULTS = R"("bundleName": "default", "bundlePropertiesChain": "",
    "variableName": "", "index": -1, "isValueChangedDispatcher": true, "required": false,
    "type": "", "format": "", "valueBindingPropertyChain": "")";

// Adds a row named after the class. Both parts are put in by a single arg call, so text from the
// first is never searched for place markers. A record's own defaults begin with a comma, or are
// empty where it adds none.
template <typename T>
void addRecord(const char* ownDefaults)
{
    QTest::newRow(T::staticMetaObject.className())
        << Record(std::make_shared<T>()) << QString("{%1%2}").arg(COMMON_DEFAULTS, ownDefaults);
}

/// The member names of a JSON text, in the order in which they stand.
QStringList namesIn(const QString& json)
{
    QStringList names;
    // A quoted word counts only if a colon follows: "bundleName": "default" yields bundleName and
    // not default. Nested objects aren't told apart, so their names join the same flat list.
    for (const QRegularExpressionMatch& name :
         QRegularExpression(R"name("(\w+)"\s*:)name").globalMatch(json))
        names.append(name.captured(1));
    return names;
}

} // namespace

class ControlVOsTest : public QObject {
    Q_OBJECT

private slots:
    // The column holds shared pointers because test data must be copyable, which a QObject is not.
    void writesItsDefaultsAndReadsThemBack_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<QString>("json");
        addRecord<CheckBoxVO>("");
        addRecord<ListCallOutVO>(R"(, "dataProviderQName": "")");
        addRecord<ComboBoxVO>(R"(, "dataProviderQName": "", "editable": false)");
        addRecord<RadioButtonGroupVO>(R"(, "dataProviderQName": "", "isRadioButtonLabeled": true,
            "isDataProviderDependent": true)");
        addRecord<SliderLogarithmicVO>(R"(, "dataProviderQName": "", "liveDragging": false,
            "stepSize": 1, "snapInterval": 1, "maximum": 100, "minimum": 0, "showDataTip": true,
            "midPoint": 25)");
        // The raw string leaves both backslashes to the JSON parser, which makes the restriction
        // 0-9\. with one backslash. The stepper's restriction below has none.
        addRecord<TextInputVO>(R"(, "liveUpdate": false, "maxChars": 5, "maximum": 9999999,
            "minimum": 0, "precision": 0, "restriction": "0-9\\.", "stepSize": 1,
            "isNumeric": true)");
        addRecord<NumericPadCallOutVO>(R"(, "useNegativeSign": false, "precision": 0,
            "maximum": 100, "minimum": 0, "isDecimalShown": false)");
        addRecord<NumericStepperVO>(R"(, "minimum": 0, "maximum": 9999999, "liveUpdate": false,
            "stepSize": 1, "restriction": "0-9.", "maxChars": 5)");
    }

    void writesItsDefaultsAndReadsThemBack()
    {
        QFETCH(Record, record);
        QFETCH(QString, json);
        const QJsonObject expected = QJsonDocument::fromJson(json.toUtf8()).object();

        // JSON objects compare equal whatever the order of their members, so the next line
        // compares the order of the names in the text.
        QCOMPARE(record->toJsonObject(), expected);
        QCOMPARE(namesIn(record->toJSON()), namesIn(json));
        // Reading its own defaults, first from JSON and then from the XML it writes, must change
        // nothing. The formatter has to work afterwards even though the format read is empty.
        record->fromJSON(json);
        record->fromXml(record->toXml());
        QCOMPARE(record->toJsonObject(), expected);
        QCOMPARE(record->formatter()->format(2.5), "2.5");
    }

    void writesTheRecordsWithinARecordInTheOrderOfTheirFields()
    {
        ConsentRecords records;
        records.consent->setProperty("variableName", "consent");

        const QString json = records.toJSON();
        const QStringList common = namesIn(COMMON_DEFAULTS);
        // With nine common names this makes 29: consent and its nine, then answers and nine for
        // each of its two records.
        QCOMPARE(namesIn(json),
                 QStringList{"consent"} + common + QStringList{"answers"} + common + common);
        QCOMPARE(platform::parseJson(json).toObject(), records.toJsonObject());
        QVERIFY(json.contains(R"("variableName":"consent")"));
    }

    void cutsAFractionOffWholeNumbersOnly()
    {
        TextInputVO input;
        NumericStepperVO stepper;
        // The same value goes to both records: the text input cuts 2.5 down to 2, where rounding
        // would give 3, and the stepper keeps the fraction.
        input.setProperty("stepSize", 2.5);
        stepper.setProperty("stepSize", 2.5);
        QCOMPARE(input.property("stepSize"), 2);
        QCOMPARE(stepper.property("stepSize"), 2.5);
    }

    void stopsReadingAtAMalformedFormatAndKeepsItsFormatter()
    {
        SliderVO record;
        record.setFormat("type=NumberFormatter;precision=2;currencySymbol=none");

        // The members before the error stay read and those after it don't. The name becomes "age"
        // and the format text is already "type" when the error is raised, but the formatter with
        // two decimals still stands, so 3 gives "3.00", and maximum keeps its default of 100.
        const QString error = support::errorOf(
            [&] { record.fromJSON(R"({"variableName": "age", "format": "type", "maximum": 9})"); });

        QVERIFY(error.startsWith("A defined formatter property"));
        QCOMPARE(record.variableName(), "age");
        QCOMPARE(record.format(), "type");
        QCOMPARE(record.formatter()->format(3), "3.00");
        QCOMPARE(record.property("maximum"), 100);
    }

    void keepsItsEnumerationUntilAnotherIsNamed()
    {
        RadioButtonGroupVO record;
        QVERIFY(record.dataProvider().isEmpty());
        QVERIFY(record.getEnumLabel(1).isNull());
        record.setDataProviderQName("com.bv.base.enum.Gender");
        // The spy starts after Gender is set, so that change isn't counted.
        const QSignalSpy changes(&record, &DataProviderControlVO::dataProviderQNameChanged);

        QCOMPARE(support::errorOf([&] { record.setDataProviderQName("com.bv.base.enum.Person"); }),
                 "\n\nDynamically instantiating an enum object and getting the dataProvider from "
                 "that dynamically instantiated object is not allowed.\nPlease check if "
                 "com.bv.base.enum.Person is an IEnum and it implements IEnum's get dataProvider "
                 "method.\n\n");
        // A failed call still stores the name it was given, but emits no change signal.
        QVERIFY(support::errorOf([&] { record.setDataProviderQName("Nope"); }).contains("Nope"));
        QCOMPARE(record.dataProviderQName(), "Nope");
        QCOMPARE(changes.count(), 0);

        // An empty name is a change like any other and emits the signal, yet the two entries of
        // Gender remain available.
        record.setDataProviderQName("");
        QCOMPARE(changes.count(), 1);
        QCOMPARE(record.dataProvider().size(), 2);
        QCOMPARE(record.getEnumLabel(1), "Female");
    }
};

// The moc output is included below because the classes with Q_OBJECT are declared in this source
// file.
OSTREL_TEST(ControlVOsTest)
#include "ControlVOsTest.moc"
