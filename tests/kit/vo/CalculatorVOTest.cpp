/*
 * Checks how `CalculatorVO` records turn into XML and JSON, are filled from them again and compare
 * with others. `userProperties` decides which fields take part and in which order, and the test
 * records override it to try unusual lists. `PlanVO` supplies fields of many kinds, while
 * `VersionedVO` and `HistoryVO` test forms that differ from the fields. The helpers build the
 * expected XML, and `fill` feeds such text back into a record. The two formats differ on purpose
 * in the tests: JSON may resize a list of plain values, XML may not.
 */
#include "kit/util/XmlUtils.h"
#include "platform/core/Error.h"
#include "platform/text/Json.h"
#include "tests/calculator/PlanVO.h"
#include "tests/support/TestRegistry.h"

#include <QJsonArray>

using namespace kit;
using namespace platform;
using namespace support;

/// A record that writes a version of its form in place of its long name.
class VersionedVO : public CalculatorVO {
    Q_OBJECT

public:
    // The list is passed in so that a test can choose the fields and their order; `userProperties`
    // returns it unchanged.
    explicit VersionedVO(QStringList names = {"shortName", "longName"})
        : names(std::move(names))
    {
    }

    QStringList userProperties() const override { return names; }

    // The form gains a key that is no field and loses one that is. A text built from the fields
    // alone would get both wrong.
    QJsonObject toJsonObject() const override
    {
        QJsonObject form = CalculatorVO::toJsonObject();
        form.insert("version", 2);
        form.remove("longName");
        return form;
    }

    QStringList names;
};

/// Versioned records within a record, one of them listed twice.
class HistoryVO : public CalculatorVO {
    Q_OBJECT
    Q_PROPERTY(VersionedVO* current MEMBER current)
    Q_PROPERTY(platform::ListModelBase* history MEMBER history)

public:
    HistoryVO() { older.setShortName("older"); }

    // `history` is listed twice, yet it may appear once in the text, at its first place.
    QStringList userProperties() const override { return {"history", "current", "history"}; }

    VersionedVO older;
    // The fields are in reverse order here. With `longName` removed from the form, the text still
    // matches that of `older` apart from the name.
    VersionedVO latest{{"longName", "shortName"}};
    VersionedVO* current = &latest;
    // Members are initialised in the order of their declaration, so `older`, `latest` and
    // `current` have to stand above this list, and the list above `history`.
    platform::ListModel<VersionedVO*> historyList{{&older, current}};
    platform::ListModelBase* history = &historyList;
};

namespace {

using Record = std::shared_ptr<CalculatorVO>;

// Wraps properties as a record. A single value carries the id -1, while the items of a list are
// numbered from 0.
QString recordXml(const QString& name, const QString& properties)
{
    // Passing both texts to one `arg` call replaces them together, so a percent sign within a
    // value is not taken for a placeholder.
    return QString(R"(<v name="%1"><value id="-1"><vars>%2</vars></value></v>)")
        .arg(name, properties);
}

// Inserts the text as it is, so the caller has to escape `<` and `&`.
QString plainXml(const QString& name, const QString& text)
{
    return QString(R"(<v name="%1"><value id="-1">%2</value></v>)").arg(name, text);
}

void fill(CalculatorVO& record, const QString& properties)
{
    record.fromXml(XmlUtils::parse(recordXml("vo", properties)));
}

} // namespace

class CalculatorVOTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheXmlFormOfEachKind()
    {
        // `unknown` is no field of the record and must be left out of the XML without an error.
        PlanVO plan({"title", "unknown", "steps", "funds"});
        plan.changeEverything();

        const QString user = plainXml("title", "A &lt;b> &amp; ü")
            + R"(<v name="steps"><value id="0">0.1</value><value id="1">2</value></v>)"
            + R"(<v name="funds"><value id="0"><vars>)" + plainXml("rate", "1.5")
            + R"(</vars></value><value id="1"><vars>)" + plainXml("rate", "2.5")
            + "</vars></value></v>";
        QCOMPARE(XmlUtils::toText(plan.toXml()), recordXml("vo", user));
        // Without a name, the record's outer elements fall away and the `vars` element remains.
        QCOMPARE(XmlUtils::toText(plan.toXml({}, "result")), "<vars>" + user + "</vars>");
        // Results are a separate set: `amount` and `main` appear here although the list above does
        // not name them. From 1e+21 on, numbers are written with an exponent.
        QCOMPARE(XmlUtils::toText(plan.toXml("r", PropertyType::RESULT)),
                 recordXml("r",
                           plainXml("amount", "1e+21")
                               + R"(<v name="main"><value id="-1"><vars/></value></v>)"));

        // The shortest digits, padded with zeros.
        plan.amount = 18446744073709551616.0;
        QCOMPARE(XmlUtils::toText(plan.toXml("r", PropertyType::RESULT)),
                 recordXml("r",
                           plainXml("amount", "18446744073709552000")
                               + R"(<v name="main"><value id="-1"><vars/></value></v>)"));
    }

    void writesTheJsonForm()
    {
        PlanVO plan;
        plan.changeEverything();
        // JSON has no way to write NaN, so the field becomes null.
        plan.amount = qQNaN();

        QJsonObject form = parseJson(plan.toJSON()).toObject();
        // The date is taken out and compared by three of its members, so the rest of its form does
        // not matter here.
        const QJsonValue start = form.take("start");
        // Comparing objects ignores the order of the keys; the next test checks the order in the
        // text.
        QCOMPARE(form,
                 parseJson(R"({"title": "A <b> & ü", "active": true, "years": -7,
            "colour": 4293844428, "amount": null, "steps": [0.1, 2], "main": {"rate": 0.5},
            "tags": ["x", "y"], "funds": [{"rate": 1.5}, {"rate": 2.5}]})")
                     .toObject());
        // Months count from 0, so 6 is July.
        QCOMPARE(QJsonArray({start["fullYear"], start["month"], start["date"]}),
                 QJsonArray({2012, 6, 25}));
    }

    void writesTheTextOfItsJsonFormInTheOrderOfItsFields_data()
    {
        // A `QObject` cannot be copied, but test data must be, hence the shared pointer.
        QTest::addColumn<Record>("record");
        QTest::addColumn<QString>("text");
        QTest::newRow("a form of its own") << Record(std::make_shared<VersionedVO>())
                                           << R"({"shortName":"calculator","version":2})";
        // `initialised` would come before `shortName` in the alphabet. The text follows the list
        // of fields instead, with keys that are no fields, such as `version`, at the end.
        QTest::newRow("fields out of alphabetical order")
            << Record(std::make_shared<VersionedVO>(
                   QStringList{"shortName", "longName", "initialised"}))
            << R"({"shortName":"calculator","initialised":false,"version":2})";
        // The repeated field appears once, where it was first listed.
        QTest::newRow("a field listed twice")
            << Record(std::make_shared<PlanVO>(QStringList{"years", "title", "years"}))
            << R"({"years":1,"title":""})";
        const QString versioned = R"({"shortName":"%1","version":2})";
        // Records inside a list or a field must use their own form too, so each shows its
        // `version`.
        QTest::newRow("records within")
            << Record(std::make_shared<HistoryVO>())
            << R"({"history":[)" + versioned.arg("older") + ',' + versioned.arg("calculator")
                + R"(],"current":)" + versioned.arg("calculator") + '}';
    }

    void writesTheTextOfItsJsonFormInTheOrderOfItsFields()
    {
        QFETCH(Record, record);
        QTEST(record->toJSON(), "text");
        // Apart from the order, the text must say the same as the object.
        QCOMPARE(parseJson(record->toJSON()), QJsonValue(record->toJsonObject()));
    }

    void regainsItsValuesFromEitherForm()
    {
        PlanVO plan;
        plan.changeEverything();

        PlanVO fromJson;
        fromJson.fromJSON(plan.toJSON());
        QCOMPARE(fromJson.toJSON(), plan.toJSON());
        QCOMPARE(fromJson.start, plan.start);

        PlanVO fromXml;
        fromXml.fromXml(XmlUtils::parse(XmlUtils::toText(plan.toXml())));
        // XML keeps the day but not the time, so the original is set to midnight before the
        // comparison; JSON above brings back the exact time.
        plan.start = QDate(2012, 7, 25).startOfDay();
        QCOMPARE(fromXml.toJSON(), plan.toJSON());
    }

    void convertsXmlTextsToTheFieldsType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected");

        // Names the row after the field and the text, so a failure shows which conversion went
        // wrong.
        const auto row = [](const char* name, const char* text, const QVariant& expected) {
            QTest::addRow("%s from '%s'", name, text) << name << text << expected;
        };
        row("active", "y", true);
        row("active", "1", true);
        // Of these texts only "y" and "1" mean true; "yes" does not.
        row("active", "yes", false);
        row("years", "3.9", 3);
        // The leading number is read and the rest ignored, and the fraction is cut towards zero:
        // -3.9 becomes -3, not -4.
        row("years", "-3.9 years", -3);
        row("years", "none", 0);
        row("amount", "", 0.0);
        row("amount", "2.5%", 2.5);
        row("colour", "0x10", 16U);
        row("colour", "#ff", 255U);
        // Whole numbers have no exponent, so reading stops at the `e` and leaves 10.
        row("colour", "10e2", 10U);
        // Spaces around the text are removed, those within are kept.
        row("shortName", " not listed ", "not listed");
    }

    void convertsXmlTextsToTheFieldsType()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);

        PlanVO plan;
        fill(plan, plainXml(name, text));
        QTEST(plan.property(qPrintable(name)), "expected");
    }

    void xmlNeverResizesAListAndSkipsWhatIsMissing()
    {
        PlanVO plan;
        fill(
            plan,
            R"(<v name="steps"><value id="-1">5</value><value id="1">6</value><value id="2">7</value></v>
                      <v name="tags"><value id="9">p</value></v>
                      <v name="years"/><v><value>3</value></v>)"
                + plainXml("unknown", "1") + R"(<v name="extras"><value><value><vars>)"
                + plainXml("depth", "4") + "</vars></value></value></v>");

        // The list has two items, so the ids -1 and 2 fall outside and 6 goes to index 1.
        QCOMPARE(plan.steps, QList<double>({0, 6}));
        QCOMPARE(plan.tagList.items(), QStringList({"a", "b"}));
        // A property without a value element leaves the field as it was.
        QCOMPARE(plan.years, 1);
        QCOMPARE(plan.extras["depth"], 4);
        // The unknown name must not end up as a dynamic property of the record.
        QVERIFY(plan.dynamicPropertyNames().isEmpty());
    }

    void jsonFillsOnlyUserPropertiesAndConvertsThem()
    {
        PlanVO plan({"title", "years", "tags", "main", "userList"});
        // With no record to fill, the object given for `main` must not stop the rest: `userList`,
        // listed after it, still gets its item.
        plan.main = nullptr;
        plan.fromJSON(R"({"title": 5, "years": "2.7", "tags": [1], "main": {"rate": 1}, "amount": 9,
                          "userList": [{"actionHeader": "Call", "points": 3}]})");

        QCOMPARE(plan.title, "5");
        QCOMPARE(plan.years, 2);
        // Unlike XML, JSON replaces the items, so two tags become one, with the number 1 turned
        // into text.
        QCOMPARE(plan.tagList.items(), QStringList{"1"});
        // `amount` stands in the JSON but not among the user properties, so it keeps its 1.
        QCOMPARE(plan.amount, 1);
        const UserListItemVO item{.actionHeader = "Call", .points = 3};
        QCOMPARE(plan.userList()->items(), QList{item});
    }

    void jsonThatDoesNotFitStopsTheFillingThere_data()
    {
        QTest::addColumn<QString>("member");
        QTest::newRow("too few records") << R"("funds": [{"rate": 1}])";
        QTest::newRow("no date") << R"("start": {"year": 2012})";
        QTest::newRow("no record") << R"("main": null)";
        QTest::newRow("no list") << R"("steps": 3)";
    }

    void jsonThatDoesNotFitStopsTheFillingThere()
    {
        QFETCH(QString, member);

        // The tested fields stand between `title` and `years`. Filling follows this list and not
        // the text, where `years` comes before the faulty member.
        PlanVO plan({"title", "funds", "start", "main", "steps", "years"});
        const QString text = R"({"title": "read", "years": 9, )" + member + '}';
        QVERIFY_THROWS_EXCEPTION(Error, plan.fromJSON(text));
        QCOMPARE(plan.title, "read");
        // What was filled before the error stays, so a failed call can leave a record partly
        // changed; `years` was not reached.
        QCOMPARE(plan.years, 1);
    }

    void refusesMalformedTexts()
    {
        for (const char* text : {"", "{", "{}, {}", "[]"})
            QVERIFY_THROWS_EXCEPTION(Error, PlanVO().fromJSON(text));

        // Nesting this deep could exhaust the stack of a recursive reader, so it has to end in an
        // `Error` as well.
        const QString tooDeep =
            QString("<a>").repeated(100'000) + QString("</a>").repeated(100'000);
        for (const QString& text : QStringList{"", "OK", "<a><b></a>", "<a/><b/>", tooDeep})
            QVERIFY_THROWS_EXCEPTION(Error, XmlUtils::parse(text));
    }

    void comparesPropertyByProperty()
    {
        using Change = void (*)(PlanVO&);
        // Compares an untouched plan with one that `change` has altered, so the single change
        // decides the result.
        const auto staysEqual = [](Change change) {
            PlanVO other;
            change(other);
            return PlanVO().isEqual(QVariant::fromValue(&other));
        };

        // Dates are equal when the day is, so one more hour makes no difference but one more day
        // does.
        QVERIFY(staysEqual([](PlanVO& plan) { plan.start = plan.start.addSecs(3600); }));
        // An extra item at the end of this plain list goes unnoticed, whereas a changed item, or
        // an item added to or removed from an observable list, is found.
        QVERIFY(staysEqual([](PlanVO& plan) { plan.steps.append(1); }));
        QVERIFY(!staysEqual([](PlanVO& plan) { plan.start = plan.start.addDays(1); }));
        QVERIFY(!staysEqual([](PlanVO& plan) { plan.steps[1] = 1; }));
        QVERIFY(!staysEqual([](PlanVO& plan) { plan.active = true; }));
        QVERIFY(!staysEqual([](PlanVO& plan) { plan.main->rate = 1; }));
        QVERIFY(!staysEqual([](PlanVO& plan) { plan.parts[2].rate = 1; }));
        QVERIFY(!staysEqual([](PlanVO& plan) { plan.fundList.removeAt(1); }));
        QVERIFY(!staysEqual([](PlanVO& plan) { plan.tagList.append("c"); }));
    }

    void onlyAStrictComparisonNeedsEveryProperty()
    {
        // The text "1" matches the number 1 in `years`. A strict comparison fails all the same, as
        // the map lacks the other properties.
        const QVariantMap target{{"years", "1"}};
        QVERIFY(!PlanVO().isEqual(target));
        QVERIFY(PlanVO().isEqual(target, false));
        // Even a loose comparison is not met by an empty target.
        QVERIFY(!PlanVO().isEqual({}, false));
        QVERIFY(!CalculatorVO().isEqual(target, false));
    }
};

OSTREL_TEST(CalculatorVOTest)
#include "CalculatorVOTest.moc"
