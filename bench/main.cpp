// Runs the app and the floor by turns, and prints how they compare. The app talks to a stand-in.
// Cases of the template engine are compared with each other.

#include "Measures.h"
#include "tools/standin/SampleEmployees.h"
#include "tools/standin/StandIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

#include <iostream>

using namespace bench;

namespace {

// An odd number, so that the median is the middle sample: quantile() cuts 0.5 * 14 + 0.5 to index
// 7, the eighth of 15.
constexpr int STARTS = 15;
constexpr int RUNS = 3;
constexpr double FRAME_AT_60_HZ = 1000.0 / 60;
constexpr auto TOKEN = "bench";
/// A command, such as a profiler's, that each measured program is to run under.
constexpr auto WRAPPER_VARIABLE = "OSTREL_BENCH_WRAPPER";

/// A case of the template engine, to be compared with another one.
struct TemplateRatio {
    const char* measure;
    // This and the base must be names of cases in bench-templates. An unknown one makes that
    // program fail, which ends the whole measurement.
    const char* scenario;
    const char* base;
    // The largest quotient of the two median times that still meets the target.
    double limit;
};

// Both the table and the memory row of measureTemplates() look the case up by this name.
constexpr auto OWN_FORMATS = "own formats";
constexpr double MEMORY_OF_OWN_FORMATS = 300;

/// The plain megabyte holds about half as many tags as that of the delimiter changes. Each case of
/// rows is compared with the same rows in a map.
const TemplateRatio TEMPLATE_RATIOS[]{
    {"Rows of a JSON object, to a map's", "JSON rows", "map rows", 3},
    {"Rows of a JSON value, to a map's", "JSON value rows", "map rows", 3},
    {"Rows of a list that Qt walks without an index, to a map's", "linked rows", "map rows", 3},
    {"A name in an outer map of texts, to a map's", "text map of 4,000", "map of 4,000", 3},
    {"A name in an outer hash of numbers, to a map's", "number hash of 4,000", "map of 4,000", 3},
    {"A name among an object's dynamic properties, to a map's", "object of 10,000", "map of 10,000",
     3},
    {"A name that an object's dynamic properties lack, to a map's",
     "object of 10,000 without the unit", "map of 10,000 without the unit", 3},
    {"1 MB of triple-brace tags, to double braces", "triple", "double", 1.5},
    {"1 MB of 51,000 delimiter changes, to 1 MB of plain tags", "delimiters", "double", 2},
    {"Three tags closed by 100,000 blanks and a sign, to 1 MB of plain tags",
     "blank-led delimiters", "double", 0.5},
    {"300,000 rows of lambda texts, one for each row, to one shared text", OWN_FORMATS,
     "shared format", 3},
};

// Gathers the printed lines of any number of runs by measure: "frame 3.5" adds 3.5 to the list
// under "frame". A measure that was never printed has an empty list and a median of NaN. As NaN
// fails every comparison with a limit, its row reads as not met.
class Samples {
public:
    void add(const QByteArray& output)
    {
        for (const QString& line : QString(output).split('\n', Qt::SkipEmptyParts))
            m_values[line.section(' ', 0, 0)].append(line.section(' ', 1).toDouble());
    }

    QList<double> all(const QString& measure) const { return m_values.value(measure); }
    double median(const QString& measure) const { return quantile(all(measure), 0.5); }

private:
    QHash<QString, QList<double>> m_values;
};

class Rig {
public:
    Rig()
    {
        m_standIn.start();
        m_standIn.writeSettings(m_folder.filePath("settings.ini"));
        m_standIn.employee(tools::SampleEmployees::NASHVILLE).messages.clear();
        m_standIn.registerDevice(TOKEN, tools::SampleEmployees::NASHVILLE);
    }

    QByteArray runFloor() const { return run("bench-floor", {}, {}); }
    QByteArray runTemplates(const QString& scenario) const
    {
        return run("bench-templates", {}, scenario);
    }

    /// Each run gets a fresh copy of a registered device with that many messages.
    QByteArray runApp(const QString& scenario, int messages) const
    {
        const QString seeded = m_folder.filePath(QString::number(messages));
        // The folder's existence marks the seeding as done, so later runs with the same count
        // reuse it. A failed seeding throws up to main() and ends the program, so a half-made
        // folder is not used again.
        if (!QDir(seeded).exists()) {
            write(seeded + "/assets/registrationX.txt",
                  QString(R"({"registrationId":"%1"})").arg(TOKEN).toUtf8());
            write(seeded + "/push/registration.json",
                  QString(R"({"token":"%1"})").arg(TOKEN).toUtf8());
            runOn(seeded, QString("seed %1").arg(messages));
        }

        // The app runs on this copy, so the seeded folder stays as it was for the next run. The
        // copy is removed on return, when the process has already finished.
        const QTemporaryDir storage;
        for (QDirIterator files(seeded, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            if (file.open(QFile::ReadOnly))
                write(storage.filePath(QDir(seeded).relativeFilePath(file.fileName())),
                      file.readAll());
        }
        return runOn(storage.path(), QString("%1 %2").arg(scenario).arg(messages));
    }

private:
    static void write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        // The order matters: open() creates no folders, so mkpath() has to come first. It also
        // succeeds for a folder that exists.
        if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QFile::WriteOnly)
            || file.write(content) < 0)
            throw std::runtime_error("Cannot write " + path.toStdString());
    }

    QByteArray runOn(const QString& storage, const QString& scenario) const
    {
        return run("bench-app",
                   {"--settings", m_folder.filePath("settings.ini"), "--storage", storage},
                   scenario);
    }

    static QByteArray run(const QString& program, const QStringList& arguments,
                          const QString& scenario)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        // Every measured program gets the same platform plugin and renderer, so that the app and
        // the floor compare on equal terms.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert(SCENARIO_VARIABLE, scenario);
        // Written in plain digits, since the default format keeps only six: 123456789 would become
        // 1.23457e+08, which is 211 ms off. The moment is taken before the launch, so launching
        // counts towards the start.
        environment.insert(START_VARIABLE, QString::number(now(), 'f'));

        // An event loop, since the stand-in has to answer meanwhile.
        QProcess process;
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        process.setProcessEnvironment(environment);
        // Without a wrapper this list is empty, and the program itself comes first. With "tool
        // -x", the tool is started and gets -x, the program and its arguments.
        QStringList command = QProcess::splitCommand(qEnvironmentVariable(WRAPPER_VARIABLE));
        command << QCoreApplication::applicationDirPath() + '/' + program << arguments;
        process.start(command.takeFirst(), command);
        // A process that did not start emits no finished signal, so the loop must not be entered
        // then. The exec() here serves only as the wait, as quit() makes it return 0.
        if (!process.waitForStarted() || loop.exec() || process.exitStatus() == QProcess::CrashExit
            || process.exitCode())
            throw std::runtime_error(QString("%1 %2 failed. %3")
                                         .arg(program, scenario, process.readAllStandardError())
                                         .toStdString());
        return process.readAllStandardOutput();
    }

    QTemporaryDir m_folder;
    tools::StandIn m_standIn{m_folder.filePath("standin")};
};

void printRow(const QString& measure, const QString& measured, const QString& target, bool isMet)
{
    const QStringList cells{measure, measured, target, isMet ? "yes" : "**no**"};
    // The flush of endl shows each row as soon as it is measured, and keeps it if a later run
    // throws.
    std::cout << "| " << qPrintable(cells.join(" | ")) << " |" << std::endl;
}

void printRatio(const QString& measure, double value, double base, const QString& unit,
                double limit)
{
    // A value of 450 and a base of 300 print as "1.50 (450.0 to 300.0 ms)". The limit is tested
    // against the unrounded quotient, so a printed 2.00 can still miss a limit of 2.
    printRow(measure,
             QString("%1 (%2 to %3 %4)")
                 .arg(value / base, 0, 'f', 2)
                 .arg(value, 0, 'f', 1)
                 .arg(base, 0, 'f', 1)
                 .arg(unit),
             QString("at most %1").arg(limit, 0, 'g', 3), value / base <= limit);
}

/// Each case is run by turns with the others.
void measureTemplates(const Rig& rig)
{
    QStringList scenarios;
    for (const TemplateRatio& ratio : TEMPLATE_RATIOS)
        scenarios << ratio.scenario << ratio.base;
    // Ratios share their bases, as three of them do with "map rows", so a case runs just once in
    // each round.
    scenarios.removeDuplicates();
    QHash<QString, Samples> cases;
    for (int run = 0; run < RUNS; ++run) {
        for (const QString& scenario : scenarios)
            cases[scenario].add(rig.runTemplates(scenario));
    }

    for (const TemplateRatio& ratio : TEMPLATE_RATIOS) {
        printRatio(ratio.measure, cases[ratio.scenario].median("time"),
                   cases[ratio.base].median("time"), "ms", ratio.limit);
    }
    const double memory = cases[OWN_FORMATS].median("memory");
    printRow("Peak memory of those rows of lambda texts", QString("%1 MiB").arg(memory, 0, 'f', 1),
             QString("at most %1 MiB").arg(MEMORY_OF_OWN_FORMATS), memory <= MEMORY_OF_OWN_FORMATS);
}

/// Measures the named parts of the table, or all of it. The floor is measured every time.
void measure(const QStringList& parts)
{
    // A name that matches no part is passed over. If no other is given, only the floor runs and
    // the table stays empty.
    const auto isChosen = [&parts](const QString& part) {
        return parts.isEmpty() || parts.contains(part);
    };
    const Rig rig;
    std::cout << "| Measure | Measured | Target | Met |\n|---|---|---|---|\n";

    Samples floor;
    Samples start;
    // The app and the floor alternate, so that a change in the machine's load falls on both.
    for (int run = 0; run < STARTS; ++run) {
        if (isChosen("start"))
            start.add(rig.runApp("start", 50));
        floor.add(rig.runFloor());
    }
    if (isChosen("start")) {
        printRatio("Start to an inbox of 50, to the floor's first frame", start.median("start"),
                   floor.median("start"), "ms", 2);
    }

    if (isChosen("memory")) {
        Samples use;
        for (int run = 0; run < RUNS; ++run)
            use.add(rig.runApp("memory", 50));
        printRatio("Peak memory after every screen, to the floor's", use.median("memory"),
                   floor.median("memory"), "MiB", 2);
        // Both values are peaks of the same process, so the quotient is at least 1, and the limit
        // allows a growth of 5 percent.
        printRatio("Peak memory after 1,000 more screen changes, to that",
                   use.median("laterMemory"), use.median("memory"), "MiB", 1.05);
    }

    if (isChosen("frames")) {
        Samples use;
        // One run is enough here, since its four rounds of four tabs already give 16 samples of
        // "tab".
        use.add(rig.runApp("frames", 1000));
        printRatio("Tab tap to the slide's first frame, to the floor's start", use.median("tab"),
                   floor.median("start"), "ms", 1.0 / 3);
        // With 1,000 frames, 0.99 * 999 + 0.5 is cut to index 989, so the ten slowest are left
        // out.
        const double slowFrame = quantile(use.all("frame"), 0.99);
        printRow(
            "Frames in slides and scrolling, 99th percentile",
            QString("%1 ms (of %2 frames)").arg(slowFrame, 0, 'f', 1).arg(use.all("frame").size()),
            "at most 16.7 ms", slowFrame <= FRAME_AT_60_HZ);
        printRow("Frames at rest", QString::number(use.median("framesAtRest")), "none",
                 use.median("framesAtRest") == 0);
    }

    if (isChosen("inbox")) {
        Samples thousand;
        Samples tenThousand;
        for (int run = 0; run < RUNS; ++run) {
            thousand.add(rig.runApp("inbox", 1000));
            tenThousand.add(rig.runApp("inbox", 10'000));
        }
        // In lower case, each label is also the name of the measure that the app prints. Time that
        // grows in proportion to the messages gives a quotient of 10, so 12 leaves little room
        // above that.
        for (const QString step : {"Start", "Merge", "Open"}) {
            printRatio(step + " with 10,000 messages, to 1,000", tenThousand.median(step.toLower()),
                       thousand.median(step.toLower()), "ms", 12);
        }
    }

    if (isChosen("templates"))
        measureTemplates(rig);
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication process(argc, argv);
    try {
        // The exit code tells whether the measurements could be made, not whether the targets were
        // met.
        measure(QCoreApplication::arguments().mid(1));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
