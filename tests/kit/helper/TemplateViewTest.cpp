#include "kit/helper/MustacheScriptum.h"
#include "platform/core/ListModel.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <list>

using namespace kit;
using namespace kit::templating;

/// A record with a count that fits in a byte.
class TemplateMailbox : public QObject {
    Q_OBJECT
    Q_PROPERTY(quint8 unread MEMBER m_unread CONSTANT)

public:
    using QObject::QObject;

private:
    quint8 m_unread = 0;
};

/// A record whose cells its getter makes anew each time they are read.
class TemplateRow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList cells READ cells CONSTANT)

public:
    TemplateRow(int width, QObject* parent)
        : QObject(parent)
        , m_width(width)
    {
    }

    QVariantList cells() const
    {
        QVariantList cells;
        for (int cell = 0; cell < m_width; ++cell)
            cells.append(cell);
        return cells;
    }

private:
    int m_width;
};

namespace {

/// Makes a view, with `owner` as the parent of any object in it.
using Build = std::function<QVariant(QObject* owner)>;

const QString TOO_OFTEN = "Sections, partials or lambdas repeat too often";
const QString TOO_MUCH = "A render writes too much";
/// Goes through a list of three twelve times over, and writes 3,500 characters at the innermost.
const QString TWELVE_DEEP = QString("{{#list}}").repeated(12) + QString("x").repeated(3'500)
    + QString("{{/list}}").repeated(12);

Build plain(const QVariant& view)
{
    return [view](QObject*) { return view; };
}

QJsonDocument json(const char* text)
{
    return QJsonDocument::fromJson(text);
}

/// A list of two, each of which is the same list of one level less.
QVariant doubledList(int depth)
{
    QVariant list = QVariantList{1};
    for (int level = 0; level < depth; ++level)
        list = QVariantList{list, list};
    return list;
}

QVariantList numbers(int count)
{
    QVariantList numbers;
    for (int number = 0; number < count; ++number)
        numbers.append(number);
    return numbers;
}

/// The output of a section over `rows` items, each of which writes a row of `width` cells.
QString table(int rows, int width)
{
    QString row;
    for (int cell = 0; cell < width; ++cell)
        row += QString::number(cell) + ' ';
    return (row + '\n').repeated(rows);
}

/// Rows of a name and a value, and what the section of ROWS writes for them with the unit "kg".
QVariantList namedRows(int count, QString& written)
{
    QVariantList rows;
    for (int row = 0; row < count; ++row) {
        rows.append(QVariantMap{{"name", row}, {"value", -row}});
        written += "<li>" + QString::number(row) + ": " + QString::number(-row) + " kg</li>";
    }
    return rows;
}

/// Goes through the rows once, and finds the unit in the outer view.
const QString ROWS = "{{#rows}}<li>{{name}}: {{value}} {{unit}}</li>{{/rows}}";

/// Lets go of a view one level at a time: one that nests many thousands deep would overflow the
/// stack if it were destroyed at once. The deep part is the last member of each level.
void release(QVariant value)
{
    while (value.isValid()) {
        QVariant inner;
        if (value.typeId() == QMetaType::QVariantList && !value.toList().isEmpty())
            inner = value.toList().constLast();
        else if (value.typeId() == QMetaType::QVariantMap && !value.toMap().isEmpty())
            inner = value.toMap().last();
        else if (value.typeId() == QMetaType::QJsonObject && !value.toJsonObject().isEmpty())
            inner = value.toJsonObject().value(value.toJsonObject().keys().constLast()).toObject();
        value = inner;
    }
}

QString outcomeOf(const QString& text, const Build& build)
{
    QObject owner;
    const QVariant view = build(&owner);
    QString output;
    const QString error = support::errorOf([&] { output = MustacheScriptum().render(text, view); });
    release(view);
    return error.isEmpty() ? output : error;
}

} // namespace

class TemplateViewTest : public QObject {
    Q_OBJECT

private slots:
    void readsEachKindOfValueAsItIs_data()
    {
        const QJsonDocument people = json(R"([{"name":"Ann"},{"name":"Bob"}])");
        const QJsonObject flags = json(R"({"active":false})").object();
        QTest::addColumn<Build>("view");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("output");

        QTest::newRow("JSON array")
            << plain(QVariantMap{{"rows", people.array()}}) << "{{#rows}}<{{name}}>{{/rows}}"
            << "<Ann><Bob>";
        QTest::newRow("empty JSON array")
            << plain(QVariantMap{{"x", QJsonArray()}}) << "{{^x}}empty{{/x}}"
            << "empty";
        QTest::newRow("JSON array's length")
            << plain(QVariantMap{{"x", QJsonArray{1, 2, 3}}}) << "{{x.length}}"
            << "3";
        QTest::newRow("JSON false") << plain(QVariantMap{{"x", QJsonValue(flags["active"])}})
                                    << "{{#x}}opens{{/x}}{{^x}}inverted{{/x}}[{{x}}]"
                                    << "inverted[false]";
        QTest::newRow("JSON number") << plain(QVariantMap{{"x", QJsonValue(42.5)}}) << "[{{x}}]"
                                     << "[42.5]";
        QTest::newRow("JSON document as the view")
            << plain(json(R"({"title":"T","rows":[{"name":"Ann"},{"name":"Bob"}]})"))
            << "{{title}}:{{#rows}}<{{name}}>{{/rows}}"
            << "T:<Ann><Bob>";
        QTest::newRow("a byte of a record")
            << Build([](QObject* owner) { return QVariant::fromValue(new TemplateMailbox(owner)); })
            << "[{{unread}}]{{#unread}}mail{{/unread}}"
            << "[0]";
        QTest::newRow("64-bit integer")
            << plain(QVariantMap{{"x", qint64(1234567890123456789)}}) << "{{x}}"
            << "1234567890123456789";
        QTest::newRow("float") << plain(QVariantMap{{"x", 19.99F}}) << "{{x}}"
                               << "19.99";
        QTest::newRow("falsy items")
            << plain(QVariantMap{{"scores", QVariantList{0, 5, false, "", 2}}})
            << "{{#scores}}[{{.}}]{{/scores}}"
            << "[0][5][false][][2]";
        QTest::newRow("a list that Qt walks without an index")
            << plain(QVariantMap{{"s", QVariant::fromValue(std::list<int>{1, 2, 3})}})
            << "{{#s}}{{.}};{{/s}}[{{s}}]"
            << "1;2;3;[1,2,3]";
        const Callable constant = [](const Call&) { return 7; };
        QTest::newRow("a member of a callable")
            << plain(QVariantMap{{"f", QVariant::fromValue(constant)}}) << "[{{f.x}}][{{f}}]"
            << "[][7]";
    }

    void readsEachKindOfValueAsItIs()
    {
        QFETCH(QString, text);
        QFETCH(Build, view);
        QTEST(outcomeOf(text, view), "output");
    }

    void namesTheKindOfEachValue()
    {
        const Callable callable = [](const Call&) { return QVariant(); };
        const std::pair<QVariant, QString> cases[] = {
            {{}, "undefined"},
            {QJsonValue(QJsonValue::Undefined), "undefined"},
            {QJsonDocument(), "undefined"},
            {QVariant::fromValue(nullptr), "object"},
            {QJsonValue(QJsonValue::Null), "object"},
            {QJsonValue(false), "boolean"},
            {QVariant::fromValue<quint8>(0), "number"},
            {QJsonValue(""), "string"},
            {QJsonArray(), "array"},
            {QVariant::fromValue(std::list<int>()), "array"},
            {QJsonObject(), "object"},
            {QVariant::fromValue(callable), "function"},
        };
        for (const auto& [value, kind] : cases)
            QCOMPARE(Writer::getTypeof(value), kind);
    }

    /// A value's text form is written through the budget, item by item, and however deep it
    /// nests.
    void writesDeepValuesWithinTheBudget_data()
    {
        QTest::addColumn<Build>("view");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");

        QTest::newRow("a doubled list, 27 deep")
            << plain(QVariantMap{{"y", doubledList(27)}}) << "{{{y}}}" << TOO_OFTEN;
        QTest::newRow("a doubled list, 24 deep, escaped")
            << plain(QVariantMap{{"y", doubledList(24)}}) << "{{y}}" << TOO_OFTEN;
        QTest::newRow("a list 1,023 deep, written 500 times for each of 1,000 items")
            << Build([](QObject*) {
                   const QByteArray numbers =
                       QJsonDocument(QJsonArray::fromVariantList(::numbers(1'000)))
                           .toJson(QJsonDocument::Compact);
                   const QByteArray deep =
                       QByteArray("[").repeated(1'023) + QByteArray("]").repeated(1'023);
                   return QJsonDocument::fromJson(R"({"l":)" + numbers + R"(,"x":)" + deep + "}")
                       .toVariant();
               })
            << "{{#l}}" + QString("{{{x}}}").repeated(500) + "{{/l}}" << TOO_OFTEN;
        QTest::newRow("a list nested 50,000 deep") << Build([](QObject*) {
            QVariant list = QVariantList{1};
            for (int level = 0; level < 50'000; ++level)
                list = QVariantList{list};
            return QVariantMap{{"x", list}};
        }) << "{{{x}}}"
                                                   << "1";

        QTest::newRow("an observable list that holds itself") << Build([](QObject* owner) {
            auto* list = new platform::ListModel<QVariant>({}, owner);
            list->setItems({1, QVariant::fromValue(list)});
            return QVariantMap{{"list", QVariant::fromValue(list)}};
        }) << "{{list}}"
                                                              << "1,";

        const Build deepObject = [](QObject*) {
            QJsonObject meta{{"leaf", "L"}};
            for (int level = 0; level < 30'000; ++level)
                meta = QJsonObject{{"leaf", "L"}, {"next", meta}};
            return QVariantMap{{"l", numbers(200)}, {"meta", meta}};
        };
        QTest::newRow("a JSON object nested 30,000 deep, looked up")
            << deepObject << "{{#meta}}{{leaf}}{{/meta}}"
            << "L";
        QTest::newRow("a JSON object nested 30,000 deep, measured")
            << deepObject << "{{#l}}{{#l}}{{#l}}{{/l}}{{/l}}{{/l}}" << TOO_OFTEN;
    }

    void writesDeepValuesWithinTheBudget()
    {
        QFETCH(QString, text);
        QFETCH(Build, view);
        QTEST(outcomeOf(text, view), "outcome");
    }

    /// The view earns a render what it holds: what several places share counts once, and what a
    /// lookup finds counts wherever it stands.
    void earnsWhatTheViewHolds_data()
    {
        QTest::addColumn<Build>("view");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");

        QTest::newRow("a text that a million places share") << plain(QVariantMap{
            {"list", QVariantList{1, 2, 3}},
            {"copies", QStringList(1'000'000, QString(1'000, 'c'))},
        }) << TWELVE_DEEP << TOO_MUCH;
        QTest::newRow("a typed list that a thousand places share") << Build([](QObject*) {
            const QList<int> shared(1'000, 7);
            return QVariantMap{
                {"list", QVariantList{1, 2, 3}},
                {"copies", QVariantList(1'000, QVariant::fromValue(shared))},
            };
        }) << TWELVE_DEEP << TOO_MUCH;
        QTest::newRow("a JSON object that holds each level twice") << Build([](QObject*) {
            QJsonObject doubled{{"leaf", 1}};
            for (int level = 0; level < 22; ++level)
                doubled = QJsonObject{{"a", doubled}, {"b", doubled}};
            return QVariantMap{{"l", numbers(200)}, {"o", doubled}};
        }) << "{{#l}}{{#l}}{{#l}}{{/l}}{{/l}}{{/l}}" << TOO_OFTEN;

        const QString cells = "{{#rows}}{{#cells}}{{.}} {{/cells}}\n{{/rows}}";
        QTest::newRow("rows of JSON cells") << Build([](QObject*) {
            QJsonArray rows;
            for (int row = 0; row < 1'000; ++row)
                rows.append(QJsonObject{{"cells", QJsonArray::fromVariantList(numbers(1'000))}});
            return QVariantMap{{"rows", rows}};
        }) << cells << table(1'000, 1'000);
        QTest::newRow("rows whose cells a getter makes") << Build([](QObject* owner) {
            QVariantList rows;
            for (int row = 0; row < 1'000; ++row)
                rows.append(QVariant::fromValue(new TemplateRow(1'000, owner)));
            return QVariantMap{{"rows", rows}};
        }) << cells << table(1'000, 1'000);

        QString written;
        const QVariantList rows = namedRows(150'000, written);
        QTest::newRow("rows in a dynamic property") << Build([rows](QObject* owner) {
            auto* holder = new QObject(owner);
            holder->setProperty("rows", rows);
            holder->setProperty("unit", "kg");
            return QVariant::fromValue(holder);
        }) << ROWS << written;
        QTest::newRow("rows that a callable gives") << plain(QVariantMap{
            {"rows", QVariant::fromValue<Callable>([rows](const Call&) { return rows; })},
            {"unit", "kg"},
        }) << ROWS << written;
    }

    void earnsWhatTheViewHolds()
    {
        QFETCH(QString, text);
        QFETCH(Build, view);
        QTEST(outcomeOf(text, view), "outcome");
    }
};

OSTREL_TEST(TemplateViewTest)
#include "TemplateViewTest.moc"
