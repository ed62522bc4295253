// Renders one named case of the template engine, and reports how long the render took. The view is
// made before the clock starts.

#include "Measures.h"
#include "kit/helper/MustacheScriptum.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <iostream>

using namespace bench;

namespace {

/// Each row names the outer value, which holds `unit`, in which its rows are written.
const QString ROWS = "{{#outer}}{{#rows}}<li>{{name}}: {{value}} {{unit}}</li>{{/rows}}{{/outer}}";

QVariantList rows(int count)
{
    QVariantList rows;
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

QVariant view(const QVariant& outer, int rowCount)
{
    return QVariantMap{{"outer", outer}, {"rows", rows(rowCount)}};
}

struct Case {
    QString name;
    QString text;
    /// The view is held by `owner`'s lifetime where it holds objects.
    std::function<QVariant(QObject* owner)> view;
};

/// The cases, by name. Each one that is compared with another has the same rows and template.
const QList<Case>& cases()
{
    static const QList<Case> cases{
        {"map rows", ROWS,
         [](QObject*) {
             return view(QVariantMap{{"unit", 7}}, 300'000);
         }},
        {"JSON rows", ROWS,
         [](QObject*) {
             return QJsonObject::fromVariantMap(view(QVariantMap{{"unit", 7}}, 300'000).toMap());
         }},
        {"JSON value rows", ROWS,
         [](QObject*) {
             return QJsonValue(
                 QJsonObject::fromVariantMap(view(QVariantMap{{"unit", 7}}, 300'000).toMap()));
         }},
        {"map of 4,000", ROWS, [](QObject*) { return view(outer<QVariantMap>(4'000), 10'000); }},
        {"text map of 4,000", ROWS,
         [](QObject*) {
             return view(QVariant::fromValue(outer<QMap<QString, QString>>(4'000)), 10'000);
         }},
        {"number hash of 4,000", ROWS,
         [](QObject*) {
             return view(QVariant::fromValue(outer<QHash<QString, int>>(4'000)), 10'000);
         }},
        {"map of 10,000", ROWS, [](QObject*) { return view(outer<QVariantMap>(10'000), 100'000); }},
        {"object of 10,000", ROWS,
         [](QObject* owner) {
             auto* object = new QObject(owner);
             for (const auto& [name, value] : outer<QVariantMap>(10'000).asKeyValueRange())
                 object->setProperty(qUtf8Printable(name), value);
             return view(QVariant::fromValue(object), 100'000);
         }},
    };
    return cases;
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication process(argc, argv);
    const QString name = qEnvironmentVariable(SCENARIO_VARIABLE);
    const auto found = std::ranges::find(cases(), name, &Case::name);
    if (found == cases().end()) {
        std::cerr << "No template case is named \"" << qPrintable(name) << "\"\n";
        return EXIT_FAILURE;
    }

    QObject owner;
    const QVariant view = found->view(&owner);
    const double start = now();
    const QString output = kit::MustacheScriptum().render(found->text, view);
    report("render", now() - start);
    return output.isEmpty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
