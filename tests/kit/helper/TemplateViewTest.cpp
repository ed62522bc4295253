/*
 * Data-driven tests render Mustache templates against views built from Qt, JSON and standard
 * library values, and compare the result with one expected string: the output, or the message of
 * the error that ended the render. Rows carry their view as a Build, a function called when the
 * row runs, so that raw objects in it can be parented to an owner that outcomeOf or
 * outcomeWithPartOf keeps for that one render. The second helper also supplies a partial, for the
 * tests that cross each odd value with each step of a render. Several rows lean on the engine's
 * default limits, 5,600,000 steps and 32,000,000 characters, so the sizes in a row decide on which
 * side of them it lands.
 */
#include "kit/helper/MustacheScriptum.h"
#include "kit/vo/NameValuePairVO.h"
#include "platform/core/ListModel.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMultiHash>
#include <QMultiMap>

#include <deque>
#include <list>
#include <optional>
#include <set>
#include <unordered_map>

using namespace kit;
using namespace kit::templating;

/// A record with a count that fits in a byte.
class TemplateMailbox : public QObject {
    Q_OBJECT
    Q_PROPERTY(quint8 unread MEMBER m_unread CONSTANT)

public:
    using QObject::QObject;

private:
    // Stays 0, as nothing here sets it. A quint8 is an unsigned char, so a reader that took it for
    // a character would not write the digit 0 that the row "a byte of a record" expects.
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
        // Counts from 0, so a width of 3 gives 0, 1, 2, the same cells that table() writes for
        // that width; a width of 0 gives an empty list.
        for (int cell = 0; cell < m_width; ++cell)
            cells.append(cell);
        return cells;
    }

private:
    int m_width;
};

/// A version whose next one its getter makes anew at each read, without end.
class TemplateVersion {
    Q_GADGET
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(TemplateVersion next READ next)

public:
    // Returns by value, so there is no end to reach and no pointer that repeats: 1 leads to 2,
    // then 3, and so on. The braces fill `number` as an aggregate, which relies on the class
    // having no constructor of its own and no private data.
    TemplateVersion next() const { return {number + 1}; }

    int number = 1;
};

/// One level of a tree that holds the level below it twice.
class TemplateLevel {
    Q_GADGET
    Q_PROPERTY(QVariant left MEMBER left)
    Q_PROPERTY(QVariant right MEMBER right)

public:
    QVariant left;
    QVariant right;
};

/// A record with a long report that its getter writes at each read, and counts.
class TemplateRecord : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString report READ report CONSTANT)

public:
    TemplateRecord(int& reports, QObject* parent)
        : QObject(parent)
        , m_reports(reports)
    {
    }

    QString name() const { return "r"; }
    QString report() const
    {
        // Allowed in a const method because the member is a reference: const fixes what it refers
        // to, not the int behind it.
        ++m_reports;
        return QString(200'000, 'r');
    }

private:
    // Belongs to the test that makes the records, so that int must outlive them all.
    int& m_reports;
};

/// A count that goes up by one at each read.
class TemplateCounter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    using QObject::QObject;

    // Gives the count from before the step up, so the first read is 0, which is falsy, and the
    // second is 1, which is truthy. Reading has a side effect, and the number written therefore
    // shows how many times the engine really called the getter.
    int count() const { return m_count++; }

private:
    mutable int m_count = 0;
};

/// A record with one property of any type.
class TemplateHolder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant x READ x CONSTANT)

public:
    // Takes the value by copy and moves it in, so the holder keeps its own QVariant whatever the
    // caller does with the original.
    TemplateHolder(QVariant x, QObject* parent)
        : QObject(parent)
        , m_x(std::move(x))
    {
    }

    QVariant x() const { return m_x; }

private:
    QVariant m_x;
};

/// A type of a caller's own, which the template engine knows nothing of.
struct TemplateStamp {
    int at = 0;
};
// The macro specialises a template of Qt's, so it has to stand at global scope and cannot move
// into the anonymous namespace below.
Q_DECLARE_METATYPE(TemplateStamp)

namespace {

/// What a render that goes past the default limits ends with.
const QString TOO_MANY_STEPS = "A render may take at most 5600000 steps; a larger Limits::steps, "
                               "set with MustacheScriptum::setLimits, allows more";
// Rows compare the whole message, numbers included, so a change to a default limit or to the
// engine's wording has to be made in these two strings as well.
const QString TOO_MANY_CHARACTERS =
    "A render may write at most 32000000 characters; a larger Limits::characters, set with "
    "MustacheScriptum::setLimits, allows more";

/// Makes a view, with `owner` as the parent of any object in it.
using Build = std::function<QVariant(QObject* owner)>;

/// Goes through a list of three twelve times over, and writes 3,500 characters at the innermost.
const QString TWELVE_DEEP = QString("{{#list}}").repeated(12) + QString("x").repeated(3'500)
    + QString("{{/list}}").repeated(12);

Build plain(const QVariant& view)
{
    // The view is held by value and handed out again at each call, with the owner ignored. It
    // suits views that need no parent for their objects; one that makes raw objects needs a Build
    // of its own, or nothing would delete them.
    return [view](QObject*) { return view; };
}

QJsonDocument json(const char* text)
{
    // Text that does not parse gives a null document and no error, so a slip in a literal shows up
    // only as missing output in the row that uses it.
    return QJsonDocument::fromJson(text);
}

/// A list of two, each of which is the same list of one level less.
QVariant doubledList(int depth)
{
    // Starts from [1], so depth 0 has one leaf and each level doubles that: depth 2 is
    // [[[1],[1]],[[1],[1]]] with 4 leaves. Qt's lists share their data when copied, so building
    // costs one small list a level while walking costs two to the power of the depth.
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
    // Mirrors CELLS, with a space after each cell, the last one too, and then a line break:
    // table(2, 3) is "0 1 2 \n0 1 2 \n". At 1,000 by 1,000 it comes to 3,891,000 characters, well
    // under the character limit.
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
        // The row has no "unit", so each `{{unit}}` in ROWS has to be found one level further out,
        // in the view that holds the rows.
        rows.append(QVariantMap{{"name", row}, {"value", -row}});
        // Appends without clearing first, so the caller passes an empty string. Row 2 adds "<li>2:
        // -2 kg</li>".
        written += "<li>" + QString::number(row) + ": " + QString::number(-row) + " kg</li>";
    }
    return rows;
}

/// Writes the cells of each row.
const QString CELLS = "{{#rows}}{{#cells}}{{.}} {{/cells}}\n{{/rows}}";

/// Goes through the rows once, and finds the unit in the outer view.
const QString ROWS = "{{#rows}}<li>{{name}}: {{value}} {{unit}}</li>{{/rows}}";

/// Lets go of a view one level at a time: one that nests many thousands deep would overflow the
/// stack if it were destroyed at once. The deep part is the last member of each level.
void release(QVariant value)
{
    // Steps inwards until a value is neither a filled list, a filled map nor a filled JSON object,
    // when `inner` stays invalid and ends the loop. {"x": [[1]]} goes to [[1]], [1], 1 and then
    // stops. Maps and JSON objects keep their keys sorted, so their last member is the one with
    // the greatest key, not the one written last: "next" follows "leaf", and "x" and "meta" follow
    // "l".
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

/// A value that a view may hold and the engine must take in its stride: nothing, or a plain
/// object with the text form given.
struct OddValue {
    const char* name;
    Build make;
    // Left empty for a value that counts as nothing: it writes no characters and is falsy. Any
    // text here also means that the value is truthy. The same text is expected from the escaped
    // and the unescaped tag, so it must hold no character that HTML escaping changes.
    std::optional<QString> text;
};

std::vector<OddValue> oddValues()
{
    const std::optional<QString> nothing;
    const QString object = "[object Object]";
    return {
        {"an invalid value", plain({}), nothing},
        {"a null", plain(QVariant::fromValue(nullptr)), nothing},
        {"a null object pointer", plain(QVariant::fromValue<QObject*>(nullptr)), nothing},
        {"a null pointer to a record", plain(QVariant::fromValue<TemplateHolder*>(nullptr)),
         nothing},
        {"a null QPointer", plain(QVariant::fromValue(QPointer<QObject>())), nothing},
        {"a QPointer to a deleted object",
         [](QObject*) {
             auto* gone = new QObject;
             // The QPointer has to be taken while the object lives, as it is the object's
             // destruction that sets it to null. What goes into the view is thus a cleared
             // pointer, not a dangling one.
             const QPointer<QObject> pointer(gone);
             delete gone;
             return QVariant::fromValue(pointer);
         },
         nothing},
        {"a null shared pointer", plain(QVariant::fromValue(QSharedPointer<QObject>())), nothing},
        {"a weak pointer to a freed object",
         [](QObject*) {
             QSharedPointer<QObject> shared(new QObject);
             const QWeakPointer<QObject> weak = shared;
             // Drops the only strong reference, which deletes the object. The weak pointer still
             // exists, but toStrongRef() on it now gives null.
             shared.reset();
             return QVariant::fromValue(weak);
         },
         nothing},
        {"a null pointer to a gadget", plain(QVariant::fromValue<NameValuePairVO*>(nullptr)),
         nothing},
        {"an empty callable", plain(QVariant::fromValue(Callable())), nothing},
        {"a type of the caller's own", plain(QVariant::fromValue(TemplateStamp{3})), object},
        {"a pair", plain(QVariant::fromValue(std::pair<int, int>(1, 2))), object},
        {"an address", plain(QUrl("mailto:ann@example.com")), "mailto:ann@example.com"},
    };
}

/// One step of a render, and what it writes for a value with that text form, or for nothing.
struct Step {
    const char* name;
    QString text;
    // Works out the expected output from the text form alone, so each step holds for all odd
    // values and a new value or step needs no table of results.
    std::function<QString(const std::optional<QString>& text)> output;
};

std::vector<Step> steps()
{
    // Builds the common case, the value's text between two fixed strings: in("[", "]") gives "[]"
    // for nothing and "[[object Object]]" for a plain object. The inner lambda copies `before` and
    // `after`, since it is called long after these parameters are gone.
    const auto in = [](QString before, QString after) {
        return
            [=](const std::optional<QString>& text) { return before + text.value_or("") + after; };
    };
    return {
        {"a name", "[{{x}}]", in("[", "]")},
        {"a name, unescaped", "[{{{x}}}{{&x}}]",
         [](const auto& text) { return '[' + text.value_or("").repeated(2) + ']'; }},
        {"a section", "{{#x}}in {{title}}{{/x}}",
         [](const auto& text) { return text ? "in T" : ""; }},
        {"an inverted section", "{{^x}}none{{/x}}",
         [](const auto& text) { return text ? "" : "none"; }},
        {"a map's member", "[{{holder.x}}]", in("[", "]")},
        {"a record's property", "{{#record}}[{{x}}]{{/record}}", in("[", "]")},
        {"an item's text", "[{{list}}]", in("[1,", ",2]")},
        {"the text of lists within a list", "[{{nested}}]",
         [](const auto& text) {
             return "[" + text.value_or("") + ",1," + text.value_or("") + "]";
         }},
        {"an item as a section", "{{#list}}<{{.}}>{{/list}}", in("<1><", "><2>")},
        {"a partial", "{{>part}}", in("[", "]")},
        {"within a lambda", "{{#wrap}}[{{x}}]{{/wrap}}", in("[", "]")},
        {"a lambda's result", "[{{#give}}unread{{/give}}]", in("[", "]")},
        {"a callable's result", "[{{computed}}]", in("[", "]")},
    };
}

/// The value in each place where a render may meet it.
QVariant viewAround(const QVariant& value, QObject* owner, int rows = 0)
{
    // The function that `wrap` gives back: it receives the section's text as yet unrendered and
    // has the engine render it, so an `{{x}}` inside the section is still looked up in the view.
    const Callable render = [](const Call& call) { return call.render(call.text); };
    // Each key serves one or more of the steps. In `list` the value stands between 1 and 2, so a
    // value that writes nothing must still leave its place: "1,,2". In `nested` the text runs
    // through both inner lists, giving ",1," for nothing. The empty maps of `rows` define no
    // names, so the steps find theirs in this outer map however many rows there are.
    return QVariantMap{
        {"x", value},
        {"title", "T"},
        {"holder", QVariantMap{{"x", value}}},
        {"record", QVariant::fromValue(new TemplateHolder(value, owner))},
        {"list", QVariantList{1, value, 2}},
        {"nested", QVariantList{QVariantList{value}, QVariantList{1, value}}},
        {"wrap", QVariant::fromValue<Callable>([render](const Call&) {
             return QVariant::fromValue(render);
         })},
        {"give", QVariant::fromValue<Callable>([value](const Call&) {
             return QVariant::fromValue<Callable>([value](const Call&) { return value; });
         })},
        {"computed", QVariant::fromValue<Callable>([value](const Call&) { return value; })},
        // Maps, as a dotted name may be looked up in each of them.
        {"rows", QVariantList(rows, QVariantMap())},
    };
}

/// With the partial "part", which writes `x`.
QString outcomeWithPartOf(const QString& text, const Build& build)
{
    // Declared before the view, so it is destroyed after it, and the objects parented to it live
    // through the whole render.
    QObject owner;
    const QVariant view = build(&owner);
    QString output;
    const QString error = support::errorOf([&] {
        // Each call has an engine of its own with the default limits, so no row can profit from
        // what an earlier one parsed or looked up.
        output = MustacheScriptum().render(text, view, QMap<QString, QString>{{"part", "[{{x}}]"}});
    });
    return error.isEmpty() ? output : error;
}

QString outcomeOf(const QString& text, const Build& build)
{
    QObject owner;
    const QVariant view = build(&owner);
    QString output;
    // The message is empty when the render succeeds, and that is how the return below picks
    // between the output and the error. A row can therefore expect either in the same column.
    const QString error = support::errorOf([&] { output = MustacheScriptum().render(text, view); });
    release(view);
    return error.isEmpty() ? output : error;
}

} // namespace

class TemplateViewTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls the slot ending in _data first and then the slot of the same name once for each
    // row, so the two names must stay in step. The data slots are not run as tests themselves.
    void readsEachKindOfValueAsItIs_data()
    {
        const QJsonDocument people = json(R"([{"name":"Ann"},{"name":"Bob"}])");
        const QJsonObject flags = json(R"({"active":false})").object();
        // Values streamed into a row must follow the order and the types of these columns. A
        // lambda has a type of its own, which is why rows wrap one in Build(...) or go through
        // plain().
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
        // False is falsy as a section, so only the inverted one opens, yet as a name it is still
        // written out as "false".
        QTest::newRow("JSON false") << plain(QVariantMap{{"x", QJsonValue(flags["active"])}})
                                    << "{{#x}}opens{{/x}}{{^x}}inverted{{/x}}[{{x}}]"
                                    << "inverted[false]";
        QTest::newRow("JSON number") << plain(QVariantMap{{"x", QJsonValue(42.5)}}) << "[{{x}}]"
                                     << "[42.5]";
        QTest::newRow("JSON document as the view")
            << plain(json(R"({"title":"T","rows":[{"name":"Ann"},{"name":"Bob"}]})"))
            << "{{title}}:{{#rows}}<{{name}}>{{/rows}}"
            << "T:<Ann><Bob>";
        // Zero behaves like false here: written as "0" by name, but the section over it stays
        // shut.
        QTest::newRow("a byte of a record")
            << Build([](QObject* owner) { return QVariant::fromValue(new TemplateMailbox(owner)); })
            << "[{{unread}}]{{#unread}}mail{{/unread}}"
            << "[0]";
        // Larger than 2^53, above which a double cannot hold each integer: on a way through double
        // this would turn into 1234567890123456768.
        QTest::newRow("64-bit integer")
            << plain(QVariantMap{{"x", qint64(1234567890123456789)}}) << "{{x}}"
            << "1234567890123456789";
        // Widened to a double the float is 19.989999771118164, so the short form comes out only if
        // the number is written with a float's precision.
        QTest::newRow("float") << plain(QVariantMap{{"x", 19.99F}}) << "{{x}}"
                               << "19.99";
        // An item is visited because it is in the list, not because it is truthy: 0, false and the
        // empty string each get their pair of brackets.
        QTest::newRow("falsy items")
            << plain(QVariantMap{{"scores", QVariantList{0, 5, false, "", 2}}})
            << "{{#scores}}[{{.}}]{{/scores}}"
            << "[0][5][false][][2]";
        QTest::newRow("a list that Qt walks without an index")
            << plain(QVariantMap{{"s", QVariant::fromValue(std::list<int>{1, 2, 3})}})
            << "{{#s}}{{.}};{{/s}}[{{s}}]"
            << "1;2;3;[1,2,3]";
        // A name that leads to a callable writes its result, 7, while a member asked of the
        // callable is simply blank. A missing member of a plain object, by contrast, ends the
        // render with an error, as takesAnyValueInEachStep_data expects.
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
        // The names follow JavaScript's typeof, where null is an "object", except that lists of
        // each kind here are an "array". A null QJsonDocument counts as undefined, not as null.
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

    /// A value's text form is written within the limits, item by item, and however deep it nests.
    void writesDeepValuesWithinTheLimits_data()
    {
        QTest::addColumn<Build>("view");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");

        // 2^27 is 134,217,728 leaves, so even one step for each would pass the limit many times
        // over.
        QTest::newRow("a doubled list, 27 deep")
            << plain(QVariantMap{{"y", doubledList(27)}}) << "{{{y}}}" << TOO_MANY_STEPS;
        // The 2^24 leaves and the commas between them would make 33,554,431 characters, past the
        // character limit too, but the steps are expected to run out first.
        QTest::newRow("a doubled list, 24 deep, escaped")
            << plain(QVariantMap{{"y", doubledList(24)}}) << "{{y}}" << TOO_MANY_STEPS;
        // The innermost list is empty, so all this work writes no characters and only the count of
        // steps can stop it: 1,000 items by 500 tags by 1,023 levels is 511,500,000 levels to go
        // through.
        QTest::newRow("a list 1,023 deep, written 500 times for each of 1,000 items")
            << Build([](QObject*) {
                   // This local hides the function of the same name, hence the `::` in front of
                   // the call.
                   const QByteArray numbers =
                       QJsonDocument(QJsonArray::fromVariantList(::numbers(1'000)))
                           .toJson(QJsonDocument::Compact);
                   // The object around it adds one more level, which makes 1,024, the deepest
                   // nesting that Qt's JSON parser accepts. One bracket more and fromJson would
                   // give a null document.
                   const QByteArray deep =
                       QByteArray("[").repeated(1'023) + QByteArray("]").repeated(1'023);
                   return QJsonDocument::fromJson(R"({"l":)" + numbers + R"(,"x":)" + deep + "}")
                       .toVariant();
               })
            << "{{#l}}" + QString("{{{x}}}").repeated(500) + "{{/l}}" << TOO_MANY_STEPS;
        // The text of a list with one item is the text of that item, so 50,000 pairs of brackets
        // come down to "1". Writing it with one nested call a level would need 50,000 stack
        // frames.
        QTest::newRow("a list nested 50,000 deep") << Build([](QObject*) {
            QVariant list = QVariantList{1};
            for (int level = 0; level < 50'000; ++level)
                list = QVariantList{list};
            return QVariantMap{{"x", list}};
        }) << "{{{x}}}"
                                                   << "1";

        QTest::newRow("an observable list that holds itself") << Build([](QObject* owner) {
            auto* list = new platform::ListModel<QVariant>({}, owner);
            // Set in a second step, since the list must exist before it can hold a pointer to
            // itself. Met again inside its own text it writes nothing, which leaves the 1 and the
            // comma.
            list->setItems({1, QVariant::fromValue(list)});
            return QVariantMap{{"list", QVariant::fromValue(list)}};
        }) << "{{list}}"
                                                              << "1,";

        const Build deepObject = [](QObject*) {
            QJsonObject meta{{"leaf", "L"}};
            // Wraps the object from the inside out, with a "leaf" at each level, so a lookup of
            // `leaf` in `meta` is answered by the outermost one without going down.
            for (int level = 0; level < 30'000; ++level)
                meta = QJsonObject{{"leaf", "L"}, {"next", meta}};
            return QVariantMap{{"l", numbers(200)}, {"meta", meta}};
        };
        QTest::newRow("a JSON object nested 30,000 deep, looked up")
            << deepObject << "{{#meta}}{{leaf}}{{/meta}}"
            << "L";
        // The sections nest 200 by 200 by 200, which is 8,000,000 rounds at the innermost and past
        // the limit on steps. They write nothing, so the limit on characters plays no part, and
        // `meta` is never named.
        QTest::newRow("a JSON object nested 30,000 deep, beside lists three deep")
            << deepObject << "{{#l}}{{#l}}{{#l}}{{/l}}{{/l}}{{/l}}" << TOO_MANY_STEPS;
    }

    void writesDeepValuesWithinTheLimits()
    {
        QFETCH(QString, text);
        QFETCH(Build, view);
        QTEST(outcomeOf(text, view), "outcome");
    }

    /// What many places of a view share counts at each place that a render goes through, and
    /// what it goes through once counts once, wherever it stands.
    void countsTheWorkDoneWithWhatTheViewShares_data()
    {
        QTest::addColumn<Build>("view");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");

        // Three to the twelfth is 531,441 rounds of 3,500 characters, about 1.86 billion, so the
        // character limit stops the render after some 9,143 of them. The template does not name
        // `copies`, so the thousand million characters there must not be what stops it.
        QTest::newRow("a text that a million places share") << plain(QVariantMap{
            {"list", QVariantList{1, 2, 3}},
            {"copies", QStringList(1'000'000, QString(1'000, 'c'))},
        }) << TWELVE_DEEP << TOO_MANY_CHARACTERS;
        QTest::newRow("a typed list that a thousand places share") << Build([](QObject*) {
            const QList<int> shared(1'000, 7);
            return QVariantMap{
                {"list", QVariantList{1, 2, 3}},
                {"copies", QVariantList(1'000, QVariant::fromValue(shared))},
            };
        }) << TWELVE_DEEP << TOO_MANY_CHARACTERS;
        // The 22 doublings give 4,194,304 leaves that the template never names; the 8,000,000
        // rounds over `l` are what runs out of steps.
        QTest::newRow("a JSON object that holds each level twice") << Build([](QObject*) {
            QJsonObject doubled{{"leaf", 1}};
            for (int level = 0; level < 22; ++level)
                doubled = QJsonObject{{"a", doubled}, {"b", doubled}};
            return QVariantMap{{"l", numbers(200)}, {"o", doubled}};
        }) << "{{#l}}{{#l}}{{#l}}{{/l}}{{/l}}{{/l}}" << TOO_MANY_STEPS;

        const QString& cells = CELLS;
        // A million cells have to fit within the default steps. The rows after this one that also
        // use `cells` do the same work with the cells held or made in another way, and expect the
        // same table.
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
        // The view is an object whose properties are all dynamic, so the rows, and the unit that
        // each of the 150,000 rows asks for, must be found by name at run time and not among
        // declared properties.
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
        // The thousand rows share one list in memory, but it is walked once for each row and so
        // counts as a million cells.
        QTest::newRow("rows that share one list of cells") << plain(
            QVariantMap{{"rows", QVariantList(1'000, QVariantMap{{"cells", numbers(1'000)}})}})
                                                           << cells << table(1'000, 1'000);
        QTest::newRow("rows whose cells a callable gives") << Build([](QObject*) {
            const Callable cells = [](const Call&) { return numbers(1'000); };
            return QVariantMap{
                {"rows", QVariantList(1'000, QVariantMap{{"cells", QVariant::fromValue(cells)}})}};
        }) << cells << table(1'000, 1'000);
        const QString text(200, 't');
        // The output is 20,000,000 characters of text and 99,999 commas, which stays under the
        // limit of 32,000,000.
        QTest::newRow("a text that a list of texts holds 100,000 times")
            << plain(QVariantMap{{"texts", QStringList(100'000, text)}}) << "{{{texts}}}"
            << QStringList(100'000, text).join(',');

        QTest::newRow("a vector that a thousand places share") << Build([](QObject*) {
            const std::vector<int> shared(1'000, 7);
            return QVariantMap{
                {"list", QVariantList{1, 2, 3}},
                {"copies", QVariantList(1'000, QVariant::fromValue(shared))},
            };
        }) << TWELVE_DEEP << TOO_MANY_CHARACTERS;
        // Each of the 20,000 rows makes a fresh string of a million characters, 20 billion in all,
        // although the template writes just a dot for each. The work of making them has to count,
        // or the render would run on for very long with little output to stop it.
        QTest::newRow("a long text that a callable makes at each read") << Build([](QObject*) {
            const Callable report = [](const Call&) { return QString(1'000'000, 'r'); };
            return QVariantMap{{"rows", QVariantList(20'000, 1)},
                               {"report", QVariant::fromValue(report)}};
        }) << "{{#rows}}{{#report}}.{{/report}}{{/rows}}" << TOO_MANY_STEPS;
        // The counterpart of the row before: the lambda returns copies of one string, which share
        // its buffer, so reading it 20,000 times must not be charged as if each read made a
        // million characters.
        QTest::newRow("a long text that a callable holds, read at each row") << Build([](QObject*) {
            const Callable report = [held = QString(1'000'000, 'r')](const Call&) { return held; };
            return QVariantMap{{"rows", QVariantList(20'000, 1)},
                               {"report", QVariant::fromValue(report)}};
        }) << "{{#rows}}{{#report}}.{{/report}}{{/rows}}" << QString(20'000, '.');
        QTest::newRow("a vector doubled 27 deep") << Build([](QObject*) {
            QVariant list = 1;
            for (int level = 0; level < 27; ++level)
                list = QVariant::fromValue(std::vector<QVariant>{list, list});
            return QVariantMap{{"y", list}};
        }) << "{{{y}}}" << TOO_MANY_STEPS;
        // The text inside is 116,000 times 9 characters, or 1,044,000, and each of the 250 lambdas
        // has to render what it encloses, about 261 million characters of template in all. The
        // finished output would be only 464,000 characters, so the steps must catch this and not
        // the characters.
        QTest::newRow("lambdas that render their text, 250 deep around a megabyte")
            << Build([](QObject*) {
                   QVariantMap view{{"name", "Ann"},
                                    {"wrap", QVariant::fromValue<Callable>([](const Call&) {
                                         return QVariant::fromValue<Callable>([](const Call& call) {
                                             return call.render(call.text);
                                         });
                                     })}};
                   for (int value = 0; value < 40; ++value)
                       view.insert(QString("v%1").arg(value), value);
                   return view;
               })
            << QString("{{#wrap}}").repeated(250) + QString("{{name}}\n").repeated(116'000)
                + QString("{{/wrap}}").repeated(250)
            << TOO_MANY_STEPS;
    }

    void countsTheWorkDoneWithWhatTheViewShares()
    {
        QFETCH(QString, text);
        QFETCH(Build, view);
        QTEST(outcomeOf(text, view), "outcome");
    }

    /// Nothing measures the view: what a render does not go through costs it nothing, however
    /// large, deep or endless it is, and the table beside it renders.
    void rendersBesideAnyView_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Build>("beside");

        QTest::newRow("a gadget whose getter makes the next one without end")
            << "version" << plain(QVariant::fromValue(TemplateVersion()));
        // Forty rounds of the loop make a tree with 2^40 leaves, over a trillion. Any walk over
        // it, even just to count, would never finish in practice.
        QTest::newRow("a vector that holds each of 40 levels twice")
            << "tree" << Build([](QObject*) {
                   QVariant level = 1;
                   for (int depth = 0; depth < 40; ++depth)
                       level = QVariant::fromValue(std::vector<QVariant>{level, level});
                   return level;
               });
        QTest::newRow("a gadget that holds each of 40 levels twice")
            << "tree" << Build([](QObject*) {
                   QVariant level = 1;
                   for (int depth = 0; depth < 40; ++depth)
                       level = QVariant::fromValue(TemplateLevel{level, level});
                   return level;
               });
        QTest::newRow("an invalid value") << "missing" << plain(QVariant());
    }

    void rendersBesideAnyView()
    {
        QFETCH(QString, name);
        QFETCH(Build, beside);
        const QVariantList rows(1'000, QVariantMap{{"cells", numbers(1'000)}});
        // The view is built inside outcomeOf, before the call returns, so the lambda may capture
        // the locals by reference. The expected table is the same for each row of data: what
        // stands beside the rows must change neither the output nor the limits reached.
        QCOMPARE(outcomeOf(CELLS,
                           [&](QObject* owner) {
                               return QVariantMap{{"rows", rows}, {name, beside(owner)}};
                           }),
                 table(1'000, 1'000));
    }

    /// What the template never names is never read: a getter's long report costs nothing.
    void readsOnlyWhatTheTemplateNames()
    {
        // Declared before the render and alive until the end of the test, as each record keeps a
        // reference to it.
        int reports = 0;
        QString expected;
        const QString output = outcomeOf("{{#records}}{{name}}{{/records}}", [&](QObject* owner) {
            QVariantList records;
            for (int record = 0; record < 1'000; ++record)
                records.append(QVariant::fromValue(new TemplateRecord(reports, owner)));
            return QVariantMap{{"records", records}};
        });
        QCOMPARE(output, QString("r").repeated(1'000));
        // The output alone would not tell whether the reports had been read and thrown away; the
        // counter does. Reading them would have made 200,000 characters for each of the 1,000
        // records.
        QCOMPARE(reports, 0);
    }

    /// What a render learns of its objects' properties it holds until it ends.
    void holdsWhatItKnowsOfItsObjects()
    {
        QObject owner;
        QVariantList objects;
        for (int index = 0; index < 100; ++index) {
            auto* object = new QObject(&owner);
            for (int property = 0; property < 100; ++property)
                object->setProperty(qPrintable(QString("p%1").arg(property)), property);
            // A hundred objects with a hundred dynamic properties each come to 10,000 property
            // names, which is what makes a limit of 500,000 bytes small.
            objects.append(QVariant::fromValue(object));
        }
        // An engine of its own, as outcomeOf offers no way to set limits. The initialiser names
        // only `memory`, so the other limits keep their defaults. `missing` is on none of the
        // objects, so the render has to ask each one in turn before it can write nothing.
        MustacheScriptum engine;
        engine.setLimits({.memory = 500'000});
        QCOMPARE(support::errorOf([&] {
                     engine.render("{{#objects}}{{missing}}{{/objects}}",
                                   QVariantMap{{"objects", objects}});
                 }),
                 "A render may hold at most 500000 bytes at once; a larger Limits::memory, set "
                 "with MustacheScriptum::setLimits, allows more");
    }

    /// A truthy value found is kept for its name, and anything else is looked up again, so that
    /// what a callable changes on an object shows from then on.
    void looksUpAFalsyOrMissingNameAgain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("output");
        // `ready` is false and `status` empty at first, which gives "wait []". `load` writes
        // nothing itself but sets both, and as neither falsy value was kept, the rest comes out as
        // "ready[done]".
        QTest::newRow("a flag that a callable sets")
            << "{{^ready}}wait {{/ready}}[{{status}}]{{load}}{{#ready}}ready{{/ready}}[{{status}}]"
            << "wait []ready[done]";
        // The first read gives 0, which is falsy and so is not kept. The second calls the getter
        // again and gets 1, which is kept, so the third tag writes 1 without a call. Keeping each
        // value would give 0;0;0, and keeping none 0;1;2.
        QTest::newRow("a getter that counts up") << "{{count}};{{count}};{{count}}"
                                                 << "0;1;1";
        QTest::newRow("a property added") << "[{{extra}}]{{add}}[{{extra}}]"
                                          << "[][x]";
        // Zero is written as "0" but not kept, so once the property is gone the second lookup
        // finds nothing.
        QTest::newRow("a property removed") << "[{{zero}}]{{remove}}[{{zero}}]"
                                            << "[0][]";
        QTest::newRow("a truthy value kept")
            << "[{{status}}]{{load}}[{{status}}]{{#ready}}!{{/ready}}"
            << "[][done]!";
    }

    void looksUpAFalsyOrMissingNameAgain()
    {
        QFETCH(QString, text);
        QTEST(outcomeOf(text,
                        [](QObject* owner) {
                            auto* object = new TemplateCounter(owner);
                            object->setProperty("ready", false);
                            object->setProperty("status", "");
                            object->setProperty("zero", 0);
                            // Makes a callable that sets one property when the template names it.
                            // The lambda copies the pointer `name`, not its characters, so callers
                            // must pass a string that lives on, as the literals here do.
                            const auto change = [object](const char* name, const QVariant& value) {
                                return QVariant::fromValue<Callable>([=](const Call&) {
                                    object->setProperty(name, value);
                                    return QVariant();
                                });
                            };
                            object->setProperty("add", change("extra", "x"));
                            // Setting a dynamic property to an invalid QVariant removes it.
                            object->setProperty("remove", change("zero", QVariant()));
                            object->setProperty(
                                "load", QVariant::fromValue<Callable>([object](const Call&) {
                                    object->setProperty("ready", true);
                                    object->setProperty("status", "done");
                                    return QVariant();
                                }));
                            return QVariant::fromValue(object);
                        }),
              "output");
    }

    /// Nothing and values of kinds that the engine does not know pass through every step of a
    /// render as nothing or as a plain object.
    void takesAnyValueInEachStep_data()
    {
        QTest::addColumn<Build>("view");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");

        for (const OddValue& value : oddValues()) {
            const QByteArray name = value.name;
            // Copies the maker out of `value`, since the vector it belongs to is gone by the time
            // the row runs. The value is made anew for each row, with that row's owner.
            const Build around = [make = value.make](QObject* owner) {
                return viewAround(make(owner), owner);
            };
            for (const Step& step : steps()) {
                QTest::newRow(name + ", " + step.name)
                    << around << step.text << step.output(value.text);
            }
            // Asking a member of nothing gives nothing, but a plain object without that member is
            // an error that names both the member and the whole path.
            QTest::newRow(name + ", a member of it")
                << around << "[{{x.y}}]"
                << (value.text ? R"(Error in mustache template - there is no "y" along "x.y".)"
                               : "[]");
            // With the value itself as the view, the plain name `title` is blank for nothing and
            // for objects alike; only a dotted name that breaks off raises an error. The inverted
            // section over `.` opens just for the values that count as nothing.
            QTest::newRow(name + ", as the view")
                << value.make << "[{{.}}][{{title}}]{{^.}}none{{/.}}"
                << "[" + value.text.value_or("") + "][]" + (value.text ? "" : "none");
        }
    }

    void takesAnyValueInEachStep()
    {
        QFETCH(QString, text);
        QFETCH(Build, view);
        QTEST(outcomeWithPartOf(text, view), "outcome");
    }

    /// The same steps, for each of many rows: far more work than a small render takes.
    void takesAnyValueInALargeRender_data()
    {
        // Hides the template of the same name for the length of this method.
        constexpr int ROWS = 20'000;
        QTest::addColumn<Build>("view");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");

        for (const OddValue& value : oddValues()) {
            QString row;
            QString written;
            // Joins the steps into a single row, and their outputs in the same order, so one
            // render goes through each step 20,000 times. A result wrongly carried from one step
            // or row to the next would show as a difference in the text.
            for (const Step& step : steps()) {
                row += step.text;
                written += step.output(value.text);
            }
            QTest::newRow(value.name) << Build([make = value.make](QObject* owner) {
                return viewAround(make(owner), owner, ROWS);
            }) << "{{#rows}}" + row + "{{/rows}}"
                                      << written.repeated(ROWS);
        }
    }

    void takesAnyValueInALargeRender()
    {
        QFETCH(QString, text);
        QFETCH(Build, view);
        QTEST(outcomeWithPartOf(text, view), "outcome");
    }

    /// Qt's multi-maps, smart pointers to objects and containers that Qt can walk are maps, the
    /// objects and lists, in member reads, sections and text forms alike.
    void readsEveryContainerAndPointer_data()
    {
        QTest::addColumn<Build>("view");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("output");

        // Both entries stay under the one key, and a lookup has to give the one inserted last,
        // "Ann", as the multi-map's own value() does.
        QMultiMap<QString, QVariant> multiMap;
        multiMap.insert("name", "Old");
        multiMap.insert("name", "Ann");
        QTest::newRow("a multi-map's value inserted last")
            << plain(QVariantMap{{"m", QVariant::fromValue(multiMap)}})
            << "[{{m.name}}]{{#m}}<{{name}}>{{/m}}[{{m}}]"
            << "[Ann]<Ann>[[object Object]]";
        QMultiHash<QString, int> multiHash;
        multiHash.insert("n", 1);
        multiHash.insert("n", 2);
        QTest::newRow("a multi-hash's value inserted last")
            << plain(QVariantMap{{"h", QVariant::fromValue(multiHash)}})
            << "[{{h.n}}]{{#h}}<{{n}}>{{/h}}{{^h}}none{{/h}}"
            << "[2]<2>";
        QTest::newRow("a map of the standard library") << plain(
            QVariantMap{{"u", QVariant::fromValue(std::unordered_map<QString, int>{{"n", 5}})}})
                                                       << "[{{u.n}}]{{#u}}<{{n}}>{{/u}}"
                                                       << "[5]<5>";

        // Reads the record by a dotted name, then as a section, then as an inverted section, which
        // must stay shut because a pointer to a live object is truthy.
        const QString record = "[{{r.x}}]{{#r}}<{{x}}>{{/r}}{{^r}}none{{/r}}";
        // The record has no parent because the shared pointer deletes it; a parent would be a
        // second owner.
        QTest::newRow("a shared pointer to a record") << plain(QVariantMap{
            {"r", QVariant::fromValue(QSharedPointer<QObject>(new TemplateHolder("Ann", nullptr)))},
        }) << record << "[Ann]<Ann>";
        QTest::newRow("a QPointer to a record") << Build([](QObject* owner) {
            // A QPointer does not own what it points to, so here the parent has to delete the
            // record.
            const QPointer<QObject> pointer(new TemplateHolder("Ann", owner));
            return QVariantMap{{"r", QVariant::fromValue(pointer)}};
        }) << record << "[Ann]<Ann>";
        QTest::newRow("a weak pointer to a record") << Build([](QObject* owner) {
            // The view's owner keeps the record alive.
            const QSharedPointer<QObject> shared(new TemplateHolder("Ann", nullptr));
            owner->setProperty("keeps", QVariant::fromValue(shared));
            return QVariantMap{{"r", QVariant::fromValue(shared.toWeakRef())}};
        }) << record << "[Ann]<Ann>";
        QTest::newRow("a pointer to a gadget") << Build([](QObject* owner) {
            auto* pair = new NameValuePairVO("n", 1);
            // A gadget is not a QObject and cannot have a parent, so its deletion is tied to the
            // end of the owner, which comes after the render.
            QObject::connect(owner, &QObject::destroyed, [pair] { delete pair; });
            return QVariantMap{{"r", QVariant::fromValue(pair)}};
        }) << "[{{r.name}}]{{#r}}<{{name}}>{{/r}}{{^r}}none{{/r}}"
                                               << "[n]<n>";

        // Asks the same list for its length, its second item (indexes start at 0), each item, its
        // text and its emptiness, so a container that is taken for a list in only some of these
        // fails the row.
        const QString list = "[{{l.length}}][{{l.1}}]{{#l}}<{{.}}>{{/l}}[{{l}}]{{^l}}none{{/l}}";
        QTest::newRow("an observable list behind a QPointer") << Build([](QObject* owner) {
            const QPointer<QObject> pointer(new platform::ListModel<QString>({"a", "b"}, owner));
            return QVariantMap{{"l", QVariant::fromValue(pointer)}};
        }) << list << "[2][b]<a><b>[a,b]";
        QTest::newRow("an observable list behind a shared pointer") << plain(QVariantMap{
            {"l",
             QVariant::fromValue(
                 QSharedPointer<QObject>(new platform::ListModel<QString>({"a", "b"})))},
        }) << list << "[2][b]<a><b>[a,b]";
        QTest::newRow("a deque") << plain(QVariantMap{
            {"l", QVariant::fromValue(std::deque<int>{1, 2, 3})},
        }) << list << "[3][2]<1><2><3>[1,2,3]";
        // The length is still written, as 0, while the item at index 1 and the text are blank, and
        // only the inverted section opens.
        QTest::newRow("an empty deque") << plain(QVariantMap{
            {"l", QVariant::fromValue(std::deque<int>())},
        }) << list << "[0][][]none";
        // A std::set sorts its items and offers no access by index, so `l.1` has to be reached by
        // walking: "b", although it was given first.
        QTest::newRow("a set") << plain(QVariantMap{
            {"l", QVariant::fromValue(std::set<QString>{"b", "a"})},
        }) << list << "[2][b]<a><b>[a,b]";
        // Inner lists lose their bounds in the text form, which runs on as "1,2,a,b", but as items
        // of the section they are still lists, each with its own length of 2.
        QTest::newRow("as items of a list") << Build([](QObject* owner) {
            const QPointer<QObject> observable(new platform::ListModel<QString>({"a", "b"}, owner));
            return QVariantMap{{"l",
                                QVariantList{QVariant::fromValue(std::deque<int>{1, 2}),
                                             QVariant::fromValue(observable)}}};
        }) << "[{{l}}]{{#l}}<{{length}}>{{/l}}"
                                            << "[1,2,a,b]<2><2>";
    }

    void readsEveryContainerAndPointer()
    {
        QFETCH(QString, text);
        QFETCH(Build, view);
        QTEST(outcomeOf(text, view), "output");
    }
};

// The .moc file included next defines the meta-objects of the Q_OBJECT and Q_GADGET classes above.
// As these are declared in a source file and not in a header, the include must stay, and must
// follow their declarations.
OSTREL_TEST(TemplateViewTest)
#include "TemplateViewTest.moc"
