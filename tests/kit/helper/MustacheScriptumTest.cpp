/*
 * Checks the template engine from text to output: parsing into tokens, looking names up through
 * nested views, lambdas, partials, delimiters, and the limits that stop a render. Most tests are
 * tables that render a text with view() or a small view of their own and compare one outcome, the
 * output or the message of the fault. Scanner is also driven directly, for lone surrogates and
 * whitespace. An engine keeps state between renders: its limits, its delimiters, its partial
 * loader and its cache.
 */
#include "kit/helper/MustacheScriptum.h"

#include "kit/helper/templating/Scanner.h"
#include "kit/vo/NameValuePairVO.h"
#include "platform/core/ListModel.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"

using namespace kit;
using namespace kit::templating;
using Texts = QMap<QString, QString>;

namespace {

/// What a render that goes past the default limits ends with.
const QString TOO_MANY_STEPS = "A render may take at most 5600000 steps; a larger Limits::steps, "
                               "set with MustacheScriptum::setLimits, allows more";
const QString TOO_MANY_CHARACTERS =
    "A render may write at most 32000000 characters; a larger Limits::characters, set with "
    "MustacheScriptum::setLimits, allows more";

/// So many items that a render goes through them in about a quarter of its steps.
constexpr int MANY = 300'000;
/// Goes through the rows once.
const QString ROWS = "{{title}}{{#rows}}<li>{{name}}: {{value}}</li>{{/rows}}";

/// A value that hands a section to `body`.
QVariant lambda(const Callable& body)
{
    // Two layers are needed: the engine calls the outer function to get the value of the name, and
    // as that value is itself callable, it is given the section's raw text. "computed" below has a
    // single layer and is a plain value.
    return QVariant::fromValue<Callable>([body](const Call&) { return QVariant::fromValue(body); });
}

QVariantMap view()
{
    return {
        {"title", "T"},
        {"html", "<a href='/'>&\""},
        {"yes", true},
        {"no", "false"},
        {"zero", 0},
        {"empty", QVariantList()},
        {"words", QStringList{"a", "b"}},
        {"rows",
         QVariantList{QVariantMap(), QVariantMap{{"title", ""}}, QVariantMap{{"title", 2.5}}}},
        {"pair", QVariant::fromValue(NameValuePairVO("n", QVariantMap{{"deep", 1}}))},
        {"inner", QVariantMap{{"pair", QVariantMap()}}},
        {"computed", QVariant::fromValue<Callable>([](const Call& call) {
             return call.view.toMap()["title"];
         })},
        {"wrap", lambda([](const Call& call) { return '<' + call.text + call.render(call.text); })},
        {"forever",
         lambda([](const Call& call) { return call.render("{{#forever}}{{/forever}}"); })},
    };
}

} // namespace

class MustacheScriptumTest : public QObject {
    Q_OBJECT

private slots:
    void renders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("output");
        QTest::newRow("no tag") << "a\n \n{ b }\n"
                                << "a\n \n{ b }\n";
        QTest::newRow("escaped") << "{{ html }}"
                                 << "&lt;a href=&#39;&#x2F;&#39;&gt;&amp;&quot;";
        QTest::newRow("unescaped") << "${{{ html }}}{{& html}}"
                                   << "$<a href='/'>&\"<a href='/'>&\"";
        // Printing and testing differ: 0 is printed here, though in the next row a section takes
        // it as false, like the text "false" and an empty list.
        QTest::newRow("plain values") << "{{absent}}{{zero}}{{yes}}"
                                      << "0true";
        QTest::newRow("false") << "{{#no}}a{{/no}}{{#zero}}b{{/zero}}{{#empty}}c{{/empty}}"
                               << "";
        QTest::newRow("inverted") << "{{^no}}a{{/no}}{{^empty}}b{{/empty}}{{^yes}}c{{/yes}}"
                                  << "ab";
        // The first row has no title and shows the outer T; the second has an empty one, which
        // counts as found and hides the outer; the third shows its own 2.5.
        QTest::newRow("outer views") << "{{#rows}}[{{title}}]{{/rows}}"
                                     << "[T][][2.5]";
        // A section on a text tests it without making it the current view, so the dot still means
        // the word.
        QTest::newRow("text is not pushed") << "{{#words}}{{#title}}{{.}}{{/title}}{{/words}}"
                                            << "ab";
        QTest::newRow("record") << "{{#pair}}{{name}}{{title}}{{/pair}}"
                                << "nT";
        // The parts are 1, b, 2, 0 and nothing: the walk along zero.x stops at the 0 and prints
        // it, while a.b finds no start.
        QTest::newRow("dotted") << "{{pair.value.deep}}{{words.1}}{{words.length}}{{zero.x}}{{a.b}}"
                                << "1b20";
        // The inner pair has no name, so the search goes on outwards with the whole path instead
        // of ending at the first pair found.
        QTest::newRow("dotted, whole") << "{{#inner}}{{pair.name}}{{/inner}}"
                                       << "n";
        // The function gets just the current view: the first two rows yield nothing, though the
        // outer title is T.
        QTest::newRow("callable") << "{{computed}}{{#rows}}{{computed}}{{/rows}}"
                                  << "T2.5";
        // call.text is the section unrendered, and call.render works against the current view,
        // here the record.
        QTest::newRow("lambda") << "{{#pair}}{{#wrap}}{{name}}{{/wrap}}{{/pair}}"
                                << "<{{name}}n";
        // Lines that hold nothing but section tags, comments and whitespace vanish with their line
        // ends. In the next row the variable keeps its line, and the comment on a last line
        // without a line end leaves its two blanks.
        QTest::newRow("standalone") << " {{#yes}}\r\nline\n\t{{/yes}} {{! c }}\n"
                                    << "line\n";
        QTest::newRow("not standalone") << " {{absent}}\n {{! last }} "
                                        << " \n  ";
        QTest::newRow("partials") << "{{#words}}{{> item}}{{/words}}{{>absent}}"
                                  << "aT,bT,";
        // After the change the old double braces are plain text. The unescaped form keeps its
        // single braces inside the new delimiters.
        QTest::newRow("delimiters") << "{{= <% %> =}}{{title}}<%title%><%{title}%>"
                                    << "{{title}}TT";
    }

    void renders()
    {
        QFETCH(QString, text);
        QTEST(MustacheScriptum().render(text, view(), Texts{{"item", "{{.}}{{title}},"}}),
              "output");
    }

    /// QString::left leaves such a half where it cuts an emoji.
    void takesALoneSurrogateAsACharacter_data()
    {
        const QChar high(0xD83D);
        const QChar low(0xDE00);
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("after the tags") << QString("<li>{{{title}}} : ${{{zero}}}</li><p>Thanks ")
                + high << QString("<li>T : $0</li><p>Thanks ") + high;
        QTest::newRow("before the tags")
            << QString(low) + "{{#yes}}{{title}}{{/yes}}" << QString(low) + "T";
        QTest::newRow("as delimiters") << QString("{{=%1 %2=}}%1title%2").arg(high, low) << "T";
        // Position 11 is the end of the text: nine characters of tag, the x and the lone half.
        QTest::newRow("a section left open")
            << QString("{{#rows}}x") + high << R"(Unclosed section "rows" at 11)";
    }

    void takesALoneSurrogateAsACharacter()
    {
        QFETCH(QString, text);
        QString output;
        // errorOf gives an empty text when nothing was thrown, so one column can hold either the
        // output or the message.
        const QString error =
            support::errorOf([&] { output = MustacheScriptum().render(text, view()); });
        QTEST(error.isEmpty() ? output : error, "outcome");
    }

    void scannerTakesALoneSurrogateAsACharacter()
    {
        // Seven code units: a, a lone half, b, a blank, c and the two halves of the emoji. The
        // scans below take 3, 2, 1 and 1 of them.
        const QString text = QString("a%1b c\U0001F600").arg(QChar(0xD800));
        Scanner scanner(text);
        QCOMPARE(scanner.scanUntil(QRegularExpression(R"(\s)")), text.first(3));
        QCOMPARE(scanner.scan(QRegularExpression(R"(\s\w)")), " c");
        // Between the halves of a pair, the second is a lone one.
        QCOMPARE(scanner.scan(Literal{text.sliced(5, 1)}), text.sliced(5, 1));
        QCOMPARE(scanner.scan(QRegularExpression(".")), text.sliced(6));
        QVERIFY(scanner.eos());
    }

    /// Whitespace is what QChar::isSpace says, in tags, new delimiters and standalone lines alike.
    void takesUnicodeWhitespaceAsWhitespace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("output");
        QTest::newRow("around a name") << "{{\u00A0title\u2003}}"
                                       << "T";
        QTest::newRow("after a sign") << "{{#\u3000yes}}a{{/yes\u00A0}}"
                                      << "a";
        QTest::newRow("within triple braces") << "{{{\u00A0title\u2003}}}"
                                              << "T";
        QTest::newRow("around new delimiters") << "{{=\u00A0<%\u2028%>\u00A0=}}<%\u0085title%>"
                                               << "T";
        QTest::newRow("on a standalone line") << "\u00A0{{#yes}}\u2003\nline\n{{/yes}}\u3000\n"
                                              << "line\n";
        // U+200B is no whitespace to QChar::isSpace, so it becomes part of the name, which the
        // view lacks.
        QTest::newRow("not whitespace") << "{{\u200Btitle}}"
                                        << "";
    }

    void takesUnicodeWhitespaceAsWhitespace()
    {
        QFETCH(QString, text);
        QTEST(MustacheScriptum().render(text, view()), "output");
    }

    void observableListIsAListLikeAnyOther()
    {
        const QString text = "{{list.length}}{{#list}}{{.}}{{/list}}{{^list}}none{{/list}}";
        platform::ListModel<QString> list;
        const QVariantMap holder{{"list", QVariant::fromValue(&list)}};
        QCOMPARE(MustacheScriptum().render(text, holder), "0none");

        // The view holds a pointer to the list, and the items are read at render time, so the same
        // holder shows the change.
        list.setItems({"a", "b"});
        QCOMPARE(MustacheScriptum().render(text, holder), "2ab");
    }

    void reportsFaults_data()
    {
        const QString tooDeep = "Sections, partials or lambdas nest too deeply";
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // For a section left open the position is the end of the text, for an unopened one the
        // start of its closing tag, and for an unclosed tag again the end of the text.
        QTest::newRow("left open") << "{{#a}}"
                                   << "Unclosed section \"a\" at 6";
        QTest::newRow("other closed") << "{{#a}}{{/b}}"
                                      << "Unclosed section \"a\" at 6";
        QTest::newRow("unopened") << "x{{/a}}"
                                  << "Unopened section \"a\" at 1";
        QTest::newRow("unclosed tag") << "{{a"
                                      << "Unclosed tag at 3";
        // Three braces have to be closed by three, so the search for them runs to the end.
        QTest::newRow("triple, closed by two") << "{{{a}} "
                                               << "Unclosed tag at 7";
        QTest::newRow("three delimiters") << "{{=a b c=}}"
                                          << "Invalid tags at 0: a, b, c";
        // A record that lacks a member is a fault, unlike a map without the key, which prints
        // nothing.
        QTest::newRow("no such member")
            << "{{pair.age}}"
            << "Error in mustache template - there is no \"age\" along \"pair.age\".";
        QTest::newRow("endless partial") << "{{>self}}" << tooDeep;
        QTest::newRow("endless lambda") << "{{#forever}}{{/forever}}" << tooDeep;
        // 255 opening tags of six characters precede position 1530: the text is refused there, far
        // before the 50,000th tag.
        QTest::newRow("endless sections")
            << QString("{{#a}}").repeated(50'000) << "Sections nest too deeply at 1530";
    }

    void reportsFaults()
    {
        QFETCH(QString, text);
        MustacheScriptum engine;
        QTEST(support::errorOf([&] {
                  engine.render(text, view(), Texts{{"self", "{{>self}}"}});
              }),
              "error");
        // A fault leaves the engine usable, here with delimiters given to compile.
        QCOMPARE(engine.compile("[title]", Tags("[", "]"))(view()), "T");
    }

    void refusesOnlyWorkThatMultiplies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");

        QTest::newRow("long list") << "{{#many}}{{.}}{{/many}}" << QString("a").repeated(MANY);
        QTest::newRow("long list, with a partial and a shared record")
            << "{{#many}}{{>item}}{{#shared}}{{name}}{{/shared}}{{/many}}"
            << QString("<a>n").repeated(MANY);
        // The list within itself would take 300,000 x 300,000 = 90 billion passes; a single pass
        // over it, as in the first row, stays within the limit. The next row reaches the same
        // product through a record.
        QTest::newRow("the same list within it")
            << "{{#many}}{{#many}}{{/many}}{{/many}}" << TOO_MANY_STEPS;
        QTest::newRow("a shared record's list within a list")
            << "{{#many}}{{#shared}}{{#many}}{{/many}}{{/shared}}{{/many}}" << TOO_MANY_STEPS;
    }

    void refusesOnlyWorkThatMultiplies()
    {
        QFETCH(QString, text);
        const QVariantList many(MANY, "a");
        const QVariantMap view{
            {"many", many},
            {"shared", QVariantMap{{"name", "n"}, {"many", many}}},
        };

        QString output;
        const QString error = support::errorOf([&] {
            output = MustacheScriptum().render(text, view, Texts{{"item", "<{{.}}>"}});
        });
        QTEST(error.isEmpty() ? output : error, "outcome");
    }

    void countsAHashThatManyPlacesHoldOnce()
    {
        QVariantHash hash;
        for (int key = 0; key < 3'000; ++key)
            hash.insert(QString::number(key), key);
        // The 3,000 entries share one hash. Nested, they ask for 3,000 x 3,000 = 9 million passes,
        // and the message still names the default 5,600,000 steps, so the many places that hold
        // the hash have not raised the limit.
        const QVariantMap view{{"hashes", QVariantList(3'000, hash)}};
        const QString error = support::errorOf([&] {
            MustacheScriptum().render("{{#hashes}}{{#hashes}}{{/hashes}}{{/hashes}}", view);
        });
        QCOMPARE(error, TOO_MANY_STEPS);
    }

    /// A runaway render stops at a limit, however small its view.
    void refusesRunawayWork_data()
    {
        // Depth 2 around x gives {{#list}}{{#list}}x{{/list}}{{/list}}. With the three items of
        // "list" a level triples the passes, so 12 levels come to 531,441 copies of the inner
        // text.
        const auto nested = [](const QString& name, int depth, const QString& inner) {
            return QString("{{#%1}}").arg(name).repeated(depth) + inner
                + QString("{{/%1}}").arg(name).repeated(depth);
        };
        const QString text = QString("x").repeated(3'500);
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");

        // About 9,143 copies of the 3,500 characters fill the 32,000,000, long before 531,441 are
        // written, so the characters run out before the steps do.
        QTest::newRow("sections twelve deep") << nested("list", 12, text) << TOO_MANY_CHARACTERS;
        QTest::newRow("sections thirteen deep") << nested("list", 13, text) << TOO_MANY_CHARACTERS;
        QTest::newRow("what a lambda writes of its own, twelve deep")
            << nested("list", 12, "{{#own}}{{/own}}") << TOO_MANY_CHARACTERS;
        QTest::newRow("partials that each bring in the next twice") << "{{>p}}" << TOO_MANY_STEPS;
        QTest::newRow("lambdas that each render their text twice")
            << nested("twice", 40, "") << TOO_MANY_STEPS;
        // A text that lambdas pass on counts at each of them, as each copies it.
        QTest::newRow("a text that lambdas pass on, 240 deep")
            << QString("a{{#wrap}}").repeated(240) + nested("list", 10, QString(250, 'x'))
                + QString("{{/wrap}}").repeated(240)
            << TOO_MANY_CHARACTERS;
        // Here 1.6 million characters, which four lambdas copy, within the limits.
        const QString tenth = QString("x").repeated(100'000);
        QTest::newRow("lambdas that render their text twice, four deep")
            << nested("twice", 4, tenth) << tenth.repeated(16);
    }

    // In the row with 240 lambdas the lists alone would write 59,049 x 250 = 14,762,250
    // characters, below the limit; the copies made at the lambdas take it past.
    void refusesRunawayWork()
    {
        QFETCH(QString, text);
        const QVariantMap view{
            {"list", QVariantList{1, 2, 3}},
            {"own", lambda([](const Call&) { return QString("x").repeated(3'500); })},
            {"twice", lambda([](const Call& call) {
                 // Two renders at each level double the work: 16 copies at depth 4, but about 1.1
                 // trillion renders at depth 40, where the text is empty and the steps run out
                 // instead of the characters.
                 return call.render(call.text) + call.render(call.text);
             })},
            {"wrap", lambda([](const Call& call) { return call.render(call.text); })},
        };
        const PartialLoader partials = [](const QString& name) {
            // The partial p brings in pp twice, pp brings in ppp twice, and so on up to a name of
            // 40 letters, which is empty: 2 to the 39th of those if nothing stopped the render.
            return name.size() < 40 ? QString("{{>%1p}}{{>%1p}}").arg(name) : QString();
        };

        QString output;
        const QString error =
            support::errorOf([&] { output = MustacheScriptum().render(text, view, partials); });
        QTEST(error.isEmpty() ? output : error, "outcome");
    }

    void rendersRowsWithinAMap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("directly") << "{{#page}}" + ROWS + "{{/page}}";
        QTest::newRow("through a partial") << "{{#page}}{{>rows}}{{/page}}";
    }

    /// The rows are a list of the outermost view, which the map does not hold.
    void rendersRowsWithinAMap()
    {
        QFETCH(QString, text);
        QVariantList rows;
        // The P is the title of the map, nearer than the outer T; the rows are then found one view
        // further out.
        QString expected = "P";
        for (int row = 0; row < MANY; ++row) {
            rows.append(QVariantMap{{"name", row}, {"value", -row}});
            expected += "<li>" + QString::number(row) + ": " + QString::number(-row) + "</li>";
        }
        const QVariantMap view{
            {"title", "T"}, {"page", QVariantMap{{"title", "P"}}}, {"rows", rows}};

        QString output;
        const QString error = support::errorOf([&] {
            output = MustacheScriptum().render(text, view, Texts{{"rows", ROWS}});
        });
        QCOMPARE(error, "");
        QCOMPARE(output, expected);
    }

    void rendersDeepShortSections_data()
    {
        QTest::addColumn<int>("units");
        QTest::newRow("400 KB") << 100;
        QTest::newRow("800 KB") << 200;
    }

    /// Each lookup searches the views of all the sections around it, which only their nesting
    /// bounds. The view is too small to make up for that search.
    void rendersDeepShortSections()
    {
        QFETCH(int, units);
        constexpr int DEPTH = 250;
        // One unit has 250 x 8 + 1 + 250 x 8 + 1 = 4,002 characters, hence the 400 KB and 800 KB
        // in the row names. The depth stays just under the one at which reportsFaults expects a
        // refusal.
        const QString unit =
            QString("{{#map}}").repeated(DEPTH) + 'x' + QString("{{/map}}").repeated(DEPTH) + '\n';
        // "map" stands in the outermost view only, so the search passes every map in between: 1 +
        // 2 + ... + 250 = 31,375 views for a unit and 6,275,000 for 200 units. That is more than
        // the default steps, so a view searched cannot cost a whole step.
        const QVariantMap small{{"map", QVariantMap{{"name", "n"}}}};

        QString output;
        const QString error = support::errorOf(
            [&] { output = MustacheScriptum().render(unit.repeated(units), small); });
        QCOMPARE(error, "");
        QCOMPARE(output, QString("x\n").repeated(units));
    }

    void rendersTablesWithinTheLimits_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("byColumn");
        QTest::addColumn<bool>("renders");

        // The limits do not depend on the shape of the table, whichever list goes through the
        // other: a million cells render, and four million do not.
        const QList<QPair<int, int>> rendered{
            {80'000, 3}, {30'000, 10}, {5'000, 50},    {126'000, 2}, {510, 510},
            {700, 700},  {300'000, 3}, {1'000, 1'000}, {40'000, 40},
        };
        const QList<QPair<int, int>> byColumn{{300'000, 3}, {600'000, 1}};
        // Four million cells would write about 17.8 million characters, below that limit, so the
        // refusal has to come from the steps.
        const QList<QPair<int, int>> refused{{2'000, 2'000}};
        for (const auto& [rows, columns] : rendered)
            QTest::addRow("%d x %d", rows, columns) << rows << columns << false << true;
        for (const auto& [rows, columns] : byColumn)
            QTest::addRow("%d x %d, by column", rows, columns) << rows << columns << true << true;
        for (const auto& [rows, columns] : refused)
            QTest::addRow("%d x %d", rows, columns) << rows << columns << false << false;
    }

    /// Both lists stand in the outermost view. Row by row, the columns are gone through again for
    /// each row; column by column, the rows for each column.
    void rendersTablesWithinTheLimits()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(bool, byColumn);
        QFETCH(bool, renders);
        QVariantList rowList;
        QVariantList columnList;
        QString row;
        QString column;
        // For 2 rows and 3 columns, row becomes "0,1,2," and column "0;1;". Row by row that gives
        // "0:0,1,2," and "1:0,1,2," on a line each; by column, the line "0;1;" three times.
        for (int index = 0; index < columns; ++index) {
            columnList.append(QString::number(index));
            row += QString::number(index) + ',';
        }
        QString expected;
        for (int name = 0; name < rows; ++name) {
            rowList.append(QVariantMap{{"name", name}});
            if (renders && !byColumn)
                expected += QString::number(name) + ':' + row + '\n';
            column += QString::number(name) + ';';
        }
        if (renders && byColumn)
            expected = (column + '\n').repeated(columns);
        const QVariantMap table{{"rows", rowList}, {"cols", columnList}};

        QString output;
        const QString error = support::errorOf([&] {
            output = MustacheScriptum().render(
                byColumn ? "{{#cols}}{{#rows}}{{name}};{{/rows}}\n{{/cols}}"
                         : "{{#rows}}{{name}}:{{#cols}}{{.}},{{/cols}}\n{{/rows}}",
                table);
        });
        QCOMPARE(error, renders ? "" : TOO_MANY_STEPS);
        QCOMPARE(output, renders ? expected : "");
    }

    /// Each limit may be lowered or raised for the renders that follow, and the first that a
    /// render would go past stops it, by name.
    void keepsToTheLimitsThatItIsGiven_data()
    {
        QTest::addColumn<Limits>("limits");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");
        const QString hundredTimes = "{{#hundred}}{{a}}{{/hundred}}";

        QTest::newRow("the defaults") << Limits() << hundredTimes << QString(100, 'a');
        QTest::newRow("fewer steps")
            << Limits{.steps = 250} << hundredTimes
            << "A render may take at most 250 steps; a larger Limits::steps, set with "
               "MustacheScriptum::setLimits, allows more";
        // The text writes 100 characters, one more than allowed.
        QTest::newRow("fewer characters")
            << Limits{.characters = 99} << hundredTimes
            << "A render may write at most 99 characters; a larger Limits::characters, set with "
               "MustacheScriptum::setLimits, allows more";
        // A QString takes two bytes a character, so the lambda's text of 2,000 fills the 4,000
        // bytes by itself.
        QTest::newRow("less memory, for a lambda's text")
            << Limits{.memory = 4'000} << "{{#wrap}}" + QString(2'000, 'x') + "{{/wrap}}"
            << "A render may hold at most 4000 bytes at once; a larger Limits::memory, set with "
               "MustacheScriptum::setLimits, allows more";
        const QString megabyte(1'000'000, 'm');
        // 40 x 1,000,000 characters reach the limit exactly, which is still allowed.
        QTest::newRow("more characters than the defaults allow")
            << Limits{.characters = 40'000'000} << "{{#forty}}" + megabyte + "{{/forty}}"
            << megabyte.repeated(40);
    }

    void keepsToTheLimitsThatItIsGiven()
    {
        QFETCH(Limits, limits);
        QFETCH(QString, text);
        QVariantMap view = ::view();
        view.insert("hundred", QVariantList(100, 1));
        view.insert("forty", QVariantList(40, 1));
        view.insert("a", "a");

        MustacheScriptum engine;
        engine.setLimits(limits);
        QString output;
        const QString error = support::errorOf([&] { output = engine.render(text, view); });
        QTEST(error.isEmpty() ? output : error, "outcome");
        QCOMPARE(engine.limits().steps, limits.steps);
    }

    /// A lambda may keep the function that renders in its place, and call it after the render.
    void aRenderFunctionKeptKeepsToTheLimitsAndToItsEngine()
    {
        std::function<QString(const QString&)> kept;
        auto engine = std::make_unique<MustacheScriptum>();
        engine->setLimits(Limits{.steps = 200});
        const QVariantMap view{{"name", "Ann"}, {"keep", lambda([&](const Call& call) {
                                                     // call.render outlives the call here; it carries the
                                                     // view with it, as "Ann" below shows.
                                                     kept = call.render;
                                                     return QString();
                                                 })}};
        QCOMPARE(engine->render("{{#keep}}{{/keep}}", view), "");

        QCOMPARE(kept("{{name}}"), "Ann");
        QCOMPARE(support::errorOf([&] { kept(QString("{{name}}").repeated(50)); }),
                 "A render may take at most 200 steps; a larger Limits::steps, set with "
                 "MustacheScriptum::setLimits, allows more");
        // A kept function does not keep the engine alive; calling it afterwards is reported as a
        // fault.
        engine.reset();
        QCOMPARE(support::errorOf([&] { kept("{{name}}"); }),
                 "A lambda renders after its engine has gone");
    }

    void delimitersOutlastTheirTemplate()
    {
        MustacheScriptum engine;
        QCOMPARE(engine.render("{{title}}{{=| |=}}", view()), "T");
        QCOMPARE(engine.render("{{title}}|title|", view()), "{{title}}T");
        // This text was parsed in the first render, with braces, and the result is reused; parsed
        // anew, {{title}} would now be printed as it stands.
        QCOMPARE(engine.render("{{title}}{{=| |=}}", view()), "T");

        QCOMPARE(support::errorOf([&] { engine.compile("a", Tags("one")); }), "Invalid tags: one");
        // The refused delimiter stays with the engine, so a template not seen before fails too.
        QCOMPARE(support::errorOf([&] { engine.render("b", {}); }), "Invalid tags: one");
    }

    void loaderOutlastsItsRenderAndIsAskedOncePerName()
    {
        QStringList asked;
        MustacheScriptum engine;
        // The empty template asks for nothing; this render just hands over the loader. Later
        // renders pass none and still use it. After clearCache a name is asked for again, hence
        // the second "a".
        engine.render("", {}, PartialLoader([&](const QString& name) {
                          asked.append(name);
                          return name.toUpper();
                      }));

        QCOMPARE(engine.render("{{>a}}{{>b}}{{>a}}", {}), "ABA");
        engine.clearCache();
        QCOMPARE(engine.render("{{>a}}", {}), "A");
        QCOMPARE(asked, QStringList({"a", "b", "a"}));
    }

    void tokensCarryTheirPositions()
    {
        const Tokens tokens = MustacheScriptum().compile("a\nb{{#s}}c{{/s}}").tokens();
        QCOMPARE(tokens.size(), 2);
        QCOMPARE(tokens[0].value, "a\nb");
        // The text ends at 3, where the opening tag starts; that tag ends at 9, and the closing
        // tag starts at 10. The c belongs to the section's token, which leaves two tokens at the
        // top.
        QCOMPARE(QList({tokens[0].end, tokens[1].start, tokens[1].end, tokens[1].closingPosition}),
                 QList<qsizetype>({3, 3, 9, 10}));
    }

    /// A literal that starts with whitespace, after whitespace, takes back what it needs of the
    /// run, as the pattern that puts `\s*` around it does; never what lies before the cursor.
    void scannerMatchesALiteralLedByWhitespaceAsItsPattern_data()
    {
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("match");

        const auto shown = [](QString text) { return text.replace(' ', "_").replace('\t', "\\t"); };
        // Blanks and tabs, which the pattern and QChar::isSpace take alike as whitespace.
        for (const QString literal : {" >", "  >>", "\t >", "  ", " \t"}) {
            // The expected match comes from the regular expression, whose leading \s* gives back
            // what the literal needs: for " >" in a text of two blanks and a sign, it first takes
            // both blanks, then returns one, and the match is all three characters.
            const QRegularExpression pattern(R"(\s*)" + QRegularExpression::escape(literal)
                                             + R"(\s*)");
            for (const QString run : {"", " ", "  ", "\t ", "   \t", "      "}) {
                for (const QString rest : {">", ">>", " >", "y", ""}) {
                    // The cursor stands after "x ", whose blank no match may take.
                    const QString text = "x " + run + rest;
                    // Anchored at 2, the pattern may not look further on; without a match
                    // captured() is empty, as the scanner's result is expected to be.
                    const QString match = pattern
                                              .match(text, 2, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchorAtOffsetMatchOption)
                                              .captured();
                    QTest::addRow("'%s' in '%s'", qPrintable(shown(literal)),
                                  qPrintable(shown(text.sliced(2))))
                        << literal << text << match;
                }
            }
        }
    }

    void scannerMatchesALiteralLedByWhitespaceAsItsPattern()
    {
        QFETCH(QString, literal);
        QFETCH(QString, text);
        QFETCH(QString, match);
        Scanner scanner(text);
        QCOMPARE(scanner.scan(Literal{"x "}), "x ");
        // The two flags stand for the \s* before and after the literal. A scan that finds nothing
        // has to leave the cursor at 2.
        QCOMPARE(scanner.scan(Literal{literal, true, true}), match);
        QCOMPARE(scanner.pos(), 2 + match.size());
    }

    /// Delimiters given to compile may start with whitespace, and the whitespace of a tag then
    /// ends with theirs.
    void closesTagsWithDelimitersLedByWhitespace_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");

        QTest::newRow("a blank") << " >"
                                 << "<title >|<title   >|<title\t >"
                                 << "T|T|T";
        QTest::newRow("a blank, missing") << " >"
                                          << "<title>"
                                          << "Unclosed tag at 7";
        QTest::newRow("a blank, a tab in its place") << " >"
                                                     << "<title\t>"
                                                     << "Unclosed tag at 8";
        // What closes the tag here is the brace followed by the delimiter, "} >".
        QTest::newRow("a blank, triple braces") << " >"
                                                << "<{title} >"
                                                << "T";
        QTest::newRow("two blanks") << "  >>"
                                    << "<title  >>|<title      >>"
                                    << "T|T";
        QTest::newRow("two blanks, one given") << "  >>"
                                               << "<title >>"
                                               << "Unclosed tag at 9";
        // Of the three blanks before y the first is the tag's own whitespace and the last two
        // close it.
        QTest::newRow("whitespace alone") << "  "
                                          << "<title  x<title   y"
                                          << "TxTy";

        // Each tag takes back all but none of a long run.
        const QString blanks(100'000, ' ');
        // Three tags with 100,000 blanks each: comparing the delimiter anew at every blank of the
        // run could take billions of comparisons.
        QTest::newRow("100,000 blanks")
            << blanks + '>' << ("<title" + blanks + '>').repeated(3) << "TTT";
        // Six characters, 99,999 blanks and the sign make 100,006, the end of the text.
        QTest::newRow("100,000 blanks, one short")
            << blanks + '>' << "<title" + blanks.sliced(1) + '>' << "Unclosed tag at 100006";
    }

    void closesTagsWithDelimitersLedByWhitespace()
    {
        QFETCH(QString, closing);
        QFETCH(QString, text);
        QString output;
        const QString error = support::errorOf(
            [&] { output = MustacheScriptum().compile(text, Tags("<", closing))(view()); });
        QTEST(error.isEmpty() ? output : error, "outcome");
    }
};

OSTREL_TEST(MustacheScriptumTest)
#include "MustacheScriptumTest.moc"
