/*
 * Shows an empty application on a stage, and places items in it from QML text that it first stores
 * as files.
 */
#include "tests/support/Workbench.h"

#include <QTest>

namespace support {

Workbench::Workbench(const QList<QUrl>& styleSheets)
{
    for (const QUrl& sheet : styleSheets)
        stage.addStyleSheet(sheet);
    stage.show(application);
    QVERIFY(QTest::qWaitForWindowActive(&stage.window()));
    driver.frame();
}

QQuickItem& Workbench::placeItem(const QByteArray& qml)
{
    // Each text gets a new name, because the QML engine caches components by URL and could give an
    // earlier one again.
    const QString name = QString("Placed%1.qml").arg(++m_placed);
    if (!devices.storage->write(name, "import QtQuick; import Ostrel.Platform; " + qml))
        throw std::runtime_error("The QML text cannot be stored.");

    const QUrl file = QUrl::fromLocalFile(devices.storage->directory() + '/' + name);
    QQuickItem* item = stage.createItem(file, &application.navigator());
    driver.frame();
    return *item;
}

} // namespace support
