// Renders one case of the template engine, named by the scenario, and reports its time and the
// process's peak memory. The template and the view are made before the clock starts.

#include "Measures.h"
#include "kit/helper/MustacheScriptum.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <iostream>
#include <list>
#include <optional>

using namespace bench;
using kit::templating::Call;
using kit::templating::Callable;

namespace {

constexpr qsizetype MEGABYTE = 1 << 20;
constexpr int FORMATTED_ROWS = 300'000;

/// Each row names the outer value, which holds `unit`, in which its rows are written.
const QString ROWS = "{{#outer}}{{#rows}}<li>{{name}}: {{value}} {{unit}}</li>{{/rows}}{{/outer}}";

/// A template and its view, the delimiters that it is compiled with, and the limits of its render.
struct Case {
    QString text;
    QVariant view;
    kit::templating::Limits limits{};
    std::optional<kit::templating::Tags> tags{};
};

/// Makes a case. What its view holds as objects lives as long as `owner`.
using CaseMaker = std::function<Case(QObject& owner)>;

/// As many copies of the line as fill a megabyte.
QString megabyteOf(const QString& line)
{
    return line.repeated(MEGABYTE / line.size());
}

QVariantList rows(int count)
{
    QVariantList rows;
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.append(QVariantMap{{"name", QString("row %1").arg(row)}, {"value", row}});
    return rows;
}

/// So many entries, each with a number, of which `unit` is one.
template <typename Map>
Map outer(int entries)
{
    using Number = typename Map::mapped_type;
    Map map;
    for (int entry = 1; entry < entries; ++entry)
        map.insert(QString("entry%1").arg(entry), qvariant_cast<Number>(QVariant(entry)));
    map.insert("unit", qvariant_cast<Number>(QVariant(7)));
    return map;
}

Case rowsIn(const QVariant& outer, int rowCount)
{
    return {ROWS, QVariantMap{{"outer", outer}, {"rows", rows(rowCount)}}};
}

/// 100,000 rows in an object with 10,000 dynamic properties, of which the unit is one, and which
/// is written under the name `unit`.
Case objectRows(QObject& owner, const QString& unit)
{
    auto* object = new QObject(&owner);
    for (const auto& [name, value] : outer<QVariantMap>(10'000).asKeyValueRange())
        object->setProperty(qUtf8Printable(name == "unit" ? unit : name), value);
    return rowsIn(QVariant::fromValue(object), 100'000);
}

QJsonObject jsonRows()
{
    return QJsonObject::fromVariantMap(rowsIn(QVariantMap{{"unit", 7}}, 300'000).view.toMap());
}

/// Rows that each render their own format through a lambda.
Case formattedRows(const std::function<QString(int row)>& format)
{
    const Callable renderFormat = [](const Call&) {
        return QVariant::fromValue<Callable>([](const Call& inner) {
            return inner.render(inner.view.toMap().value("format").toString());
        });
    };
    QVariantList rows;
    rows.reserve(FORMATTED_ROWS);
    for (int row = 0; row < FORMATTED_ROWS; ++row)
        rows.append(QVariantMap{{"name", QString("Row %1").arg(row)}, {"format", format(row)}});
    return {"{{#rows}}{{#formatted}}{{/formatted}}\n{{/rows}}",
            QVariantMap{{"rows", rows}, {"formatted", QVariant::fromValue(renderFormat)}}};
}

const QMap<QString, CaseMaker> CASES{
    {"map rows",
     [](QObject&) {
         return rowsIn(QVariantMap{{"unit", 7}}, 300'000);
     }},
    {"JSON rows",
     [](QObject&) {
         return Case{ROWS, jsonRows()};
     }},
    {"JSON value rows",
     [](QObject&) {
         return Case{ROWS, QJsonValue(jsonRows())};
     }},
    {"linked rows",
     [](QObject&) {
         const QVariantList items = rows(300'000);
         return Case{
             ROWS,
             QVariantMap{
                 {"outer", QVariantMap{{"unit", 7}}},
                 {"rows", QVariant::fromValue(std::list<QVariant>(items.cbegin(), items.cend()))}}};
     }},
    {"map of 4,000", [](QObject&) { return rowsIn(outer<QVariantMap>(4'000), 10'000); }},
    {"text map of 4,000",
     [](QObject&) {
         return rowsIn(QVariant::fromValue(outer<QMap<QString, QString>>(4'000)), 10'000);
     }},
    {"number hash of 4,000",
     [](QObject&) {
         return rowsIn(QVariant::fromValue(outer<QHash<QString, int>>(4'000)), 10'000);
     }},
    {"map of 10,000", [](QObject&) { return rowsIn(outer<QVariantMap>(10'000), 100'000); }},
    {"object of 10,000", [](QObject& owner) { return objectRows(owner, "unit"); }},
    {"map of 10,000 without the unit",
     [](QObject&) {
         QVariantMap map = outer<QVariantMap>(10'000);
         map.remove("unit");
         return rowsIn(map, 100'000);
     }},
    {"object of 10,000 without the unit",
     [](QObject& owner) { return objectRows(owner, "other"); }},
    {"double",
     [](QObject&) {
         return Case{megabyteOf("<li>{{name}}</li>\n"), QVariantMap{{"name", "Ann"}}};
     }},
    {"triple",
     [](QObject&) {
         return Case{megabyteOf("<li>{{{name}}}</li>\n"), QVariantMap{{"name", "Ann"}}};
     }},
    {"blank-led delimiters",
     [](QObject&) {
         const QString blanks(100'000, ' ');
         return Case{.text = ("<name" + blanks + '>').repeated(3),
                     .view = QVariantMap{{"name", "Ann"}},
                     .tags = kit::templating::Tags("<", blanks + '>')};
     }},
    {"delimiters",
     [](QObject&) {
         return Case{megabyteOf("{{=<% %>=}}<%name%><%={{ }}=%>{{name}}\n"),
                     QVariantMap{{"name", "Ann"}}};
     }},
    {"shared format",
     [](QObject&) { return formattedRows([](int) { return "<b>{{name}}</b> #"; }); }},
    // Each of these rows parses a format of its own: some 11 million steps in all, twice what the
    // default limits allow.
    {"own formats",
     [](QObject&) {
         Case measured =
             formattedRows([](int row) { return QString("<b>{{name}}</b> #%1").arg(row); });
         measured.limits.steps = 20'000'000;
         return measured;
     }},
};

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication process(argc, argv);
    const QString scenario = qEnvironmentVariable(SCENARIO_VARIABLE);
    if (!CASES.contains(scenario)) {
        std::cerr << "No such case: " << qPrintable(scenario) << '\n';
        return EXIT_FAILURE;
    }
    QObject owner;
    const Case measured = CASES[scenario](owner);

    try {
        const double start = now();
        kit::MustacheScriptum engine;
        engine.setLimits(measured.limits);
        engine.compile(measured.text, measured.tags)(measured.view);
        report("time", now() - start);
        report("memory", peakMemory());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << scenario.toStdString() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
