// Renders one case of the template engine, named by the scenario, and reports its time and the
// process's peak memory.

#include "Measures.h"
#include "kit/helper/MustacheScriptum.h"

#include <QCoreApplication>

#include <functional>
#include <iostream>

using namespace bench;
using kit::templating::Call;
using kit::templating::Callable;

namespace {

constexpr qsizetype MEGABYTE = 1 << 20;
constexpr int ROWS = 300'000;

/// As many copies of the line as fill a megabyte.
QString megabyteOf(const QString& line)
{
    return line.repeated(MEGABYTE / line.size());
}

/// A template and its view, made before the clock starts.
struct Case {
    QString text;
    QVariant view;
};

/// Rows that each render their own format through a lambda.
Case formattedRows(const std::function<QString(int row)>& format)
{
    const Callable renderFormat = [](const Call&) {
        return QVariant::fromValue<Callable>([](const Call& inner) {
            return inner.render(inner.view.toMap().value("format").toString());
        });
    };
    QVariantList rows;
    rows.reserve(ROWS);
    for (int row = 0; row < ROWS; ++row)
        rows.append(QVariantMap{{"name", QString("Row %1").arg(row)}, {"format", format(row)}});
    return {"{{#rows}}{{#formatted}}{{/formatted}}\n{{/rows}}",
            QVariantMap{{"rows", rows}, {"formatted", QVariant::fromValue(renderFormat)}}};
}

const QMap<QString, std::function<Case()>> CASES{
    {"double",
     [] {
         return Case{megabyteOf("<li>{{name}}</li>\n"), QVariantMap{{"name", "Ann"}}};
     }},
    {"triple",
     [] {
         return Case{megabyteOf("<li>{{{name}}}</li>\n"), QVariantMap{{"name", "Ann"}}};
     }},
    {"delimiters",
     [] {
         return Case{megabyteOf("{{=<% %>=}}<%name%><%={{ }}=%>{{name}}\n"),
                     QVariantMap{{"name", "Ann"}}};
     }},
    {"shared format", [] { return formattedRows([](int) { return "<b>{{name}}</b> #"; }); }},
    {"own formats",
     [] { return formattedRows([](int row) { return QString("<b>{{name}}</b> #%1").arg(row); }); }},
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
    const Case measured = CASES[scenario]();

    try {
        const double start = now();
        kit::MustacheScriptum().render(measured.text, measured.view);
        report("time", now() - start);
        report("memory", peakMemory());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << scenario.toStdString() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
