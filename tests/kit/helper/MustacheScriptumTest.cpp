#include "kit/helper/MustacheScriptum.h"

#include "kit/vo/NameValuePairVO.h"
#include "platform/core/ListModel.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"

using namespace kit;
using namespace kit::templating;
using Texts = QMap<QString, QString>;

namespace {

/// So many items that a few tokens for each would outrun the floor of steps, were they counted.
constexpr int MANY = 300'000;

/// A value that hands a section to `body`.
QVariant lambda(const Callable& body)
{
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
        QTest::newRow("plain values") << "{{absent}}{{zero}}{{yes}}"
                                      << "0true";
        QTest::newRow("false") << "{{#no}}a{{/no}}{{#zero}}b{{/zero}}{{#empty}}c{{/empty}}"
                               << "";
        QTest::newRow("inverted") << "{{^no}}a{{/no}}{{^empty}}b{{/empty}}{{^yes}}c{{/yes}}"
                                  << "ab";
        QTest::newRow("outer views") << "{{#rows}}[{{title}}]{{/rows}}"
                                     << "[T][][2.5]";
        QTest::newRow("text is not pushed") << "{{#words}}{{#title}}{{.}}{{/title}}{{/words}}"
                                            << "ab";
        QTest::newRow("record") << "{{#pair}}{{name}}{{title}}{{/pair}}"
                                << "nT";
        QTest::newRow("dotted") << "{{pair.value.deep}}{{words.1}}{{words.length}}{{zero.x}}{{a.b}}"
                                << "1b20";
        QTest::newRow("dotted, whole") << "{{#inner}}{{pair.name}}{{/inner}}"
                                       << "n";
        QTest::newRow("callable") << "{{computed}}{{#rows}}{{computed}}{{/rows}}"
                                  << "T2.5";
        QTest::newRow("lambda") << "{{#pair}}{{#wrap}}{{name}}{{/wrap}}{{/pair}}"
                                << "<{{name}}n";
        QTest::newRow("standalone") << " {{#yes}}\r\nline\n\t{{/yes}} {{! c }}\n"
                                    << "line\n";
        QTest::newRow("not standalone") << " {{absent}}\n {{! last }} "
                                        << " \n  ";
        QTest::newRow("partials") << "{{#words}}{{> item}}{{/words}}{{>absent}}"
                                  << "aT,bT,";
        QTest::newRow("delimiters") << "{{= <% %> =}}{{title}}<%title%><%{title}%>"
                                    << "{{title}}TT";
    }

    void renders()
    {
        QFETCH(QString, text);
        QTEST(MustacheScriptum().render(text, view(), Texts{{"item", "{{.}}{{title}},"}}),
              "output");
    }

    void observableListIsAListLikeAnyOther()
    {
        const QString text = "{{list.length}}{{#list}}{{.}}{{/list}}{{^list}}none{{/list}}";
        platform::ListModel<QString> list;
        const QVariantMap holder{{"list", QVariant::fromValue(&list)}};
        QCOMPARE(MustacheScriptum().render(text, holder), "0none");

        list.setItems({"a", "b"});
        QCOMPARE(MustacheScriptum().render(text, holder), "2ab");
    }

    void reportsFaults_data()
    {
        const QString tooDeep = "Sections, partials or lambdas nest too deeply";
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("left open") << "{{#a}}"
                                   << "Unclosed section \"a\" at 6";
        QTest::newRow("other closed") << "{{#a}}{{/b}}"
                                      << "Unclosed section \"a\" at 6";
        QTest::newRow("unopened") << "x{{/a}}"
                                  << "Unopened section \"a\" at 1";
        QTest::newRow("unclosed tag") << "{{a"
                                      << "Unclosed tag at 3";
        QTest::newRow("triple, closed by two") << "{{{a}} "
                                               << "Unclosed tag at 7";
        QTest::newRow("three delimiters") << "{{=a b c=}}"
                                          << "Invalid tags at 0: a, b, c";
        QTest::newRow("no such member")
            << "{{pair.age}}"
            << "Error in mustache template - there is no \"age\" along \"pair.age\".";
        QTest::newRow("endless partial") << "{{>self}}" << tooDeep;
        QTest::newRow("endless lambda") << "{{#forever}}{{/forever}}" << tooDeep;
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
        QCOMPARE(engine.compile("[title]", Tags("[", "]"))(view()), "T");
    }

    void refusesOnlyWorkThatMultiplies_data()
    {
        const QString tooOften = "Sections, partials or lambdas repeat too often";
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");

        QTest::newRow("long list") << "{{#many}}{{.}}{{/many}}" << QString("a").repeated(MANY);
        QTest::newRow("long list, with a partial and a shared record")
            << "{{#many}}{{>item}}{{#shared}}{{name}}{{/shared}}{{/many}}"
            << QString("<a>n").repeated(MANY);
        QTest::newRow("the same list within it")
            << "{{#many}}{{#many}}{{/many}}{{/many}}" << tooOften;
        QTest::newRow("a shared record's list within a list")
            << "{{#many}}{{#shared}}{{#many}}{{/many}}{{/shared}}{{/many}}" << tooOften;
        QTest::newRow("partials that each bring in the next twice") << "{{>p}}" << tooOften;
        QTest::newRow("lambdas that each render their text twice")
            << QString("{{#twice}}").repeated(40) + QString("{{/twice}}").repeated(40) << tooOften;
    }

    void refusesOnlyWorkThatMultiplies()
    {
        QFETCH(QString, text);
        const QVariantList many(MANY, "a");
        const QVariantMap view{
            {"many", many},
            {"shared", QVariantMap{{"name", "n"}, {"many", many}}},
            {"twice", lambda([](const Call& call) {
                 return call.render(call.text) + call.render(call.text);
             })},
        };
        const PartialLoader partials = [](const QString& name) {
            if (name == "item")
                return QString("<{{.}}>");
            return name.size() < 40 ? QString("{{>%1p}}{{>%1p}}").arg(name) : QString();
        };

        QString output;
        const QString error =
            support::errorOf([&] { output = MustacheScriptum().render(text, view, partials); });
        QTEST(error.isEmpty() ? output : error, "outcome");
    }

    void rendersTablesWithinTheirBudget_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("renders");

        // Long tables earn steps with their rows; square ones live on the fixed floor, which ends
        // between 730 and 740 a side. Many columns outrun what the rows earn.
        const QList<QPair<int, int>> rendered{
            {80'000, 3}, {30'000, 10}, {5'000, 50},  {126'000, 2},
            {510, 510},  {700, 700},   {300'000, 3},
        };
        const QList<QPair<int, int>> refused{{1'000, 1'000}, {20'000, 40}};
        for (const bool renders : {true, false}) {
            for (const auto& [rows, columns] : renders ? rendered : refused)
                QTest::addRow("%d x %d", rows, columns) << rows << columns << renders;
        }
    }

    /// The columns are a list of the outer view, gone through again for each row.
    void rendersTablesWithinTheirBudget()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(bool, renders);
        QVariantList rowList;
        QVariantList columnList;
        QString row;
        for (int column = 0; column < columns; ++column) {
            columnList.append(QString::number(column));
            row += QString::number(column) + ',';
        }
        QString expected;
        for (int name = 0; name < rows; ++name) {
            rowList.append(QVariantMap{{"name", name}});
            if (renders)
                expected += QString::number(name) + ':' + row + '\n';
        }
        const QVariantMap table{{"rows", rowList}, {"cols", columnList}};

        QString output;
        const QString error = support::errorOf([&] {
            output = MustacheScriptum().render(
                "{{#rows}}{{name}}:{{#cols}}{{.}},{{/cols}}\n{{/rows}}", table);
        });
        QCOMPARE(error, renders ? "" : "Sections, partials or lambdas repeat too often");
        QCOMPARE(output, renders ? expected : "");
    }

    void delimitersOutlastTheirTemplate()
    {
        MustacheScriptum engine;
        QCOMPARE(engine.render("{{title}}{{=| |=}}", view()), "T");
        QCOMPARE(engine.render("{{title}}|title|", view()), "{{title}}T");
        QCOMPARE(engine.render("{{title}}{{=| |=}}", view()), "T");

        QCOMPARE(support::errorOf([&] { engine.compile("a", Tags("one")); }), "Invalid tags: one");
        QCOMPARE(support::errorOf([&] { engine.render("b", {}); }), "Invalid tags: one");
    }

    void loaderOutlastsItsRenderAndIsAskedOncePerName()
    {
        QStringList asked;
        MustacheScriptum engine;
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
        QCOMPARE(QList({tokens[0].end, tokens[1].start, tokens[1].end, tokens[1].closingPosition}),
                 QList<qsizetype>({3, 3, 9, 10}));
    }
};

OSTREL_TEST(MustacheScriptumTest)
#include "MustacheScriptumTest.moc"
