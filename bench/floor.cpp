// What any Qt Quick program costs: a window of the app's size with one word in it.

#include "Measures.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    const QGuiApplication process(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
        Window { width: 600; height: 960; visible: true; Text { text: "Floor" } })");

    const auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            bench::report("start", bench::sinceProcessStart());
            bench::report("memory", bench::peakMemory());
            QGuiApplication::exit();
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
