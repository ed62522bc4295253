#pragma once

#include "platform/ui/Application.h"
#include "platform/ui/Stage.h"
#include "tests/support/Driver.h"
#include "tests/support/TestDevices.h"

namespace support {

/// An empty application on a stage, for trying components by themselves.
class Workbench {
public:
    explicit Workbench(const QList<QUrl>& styleSheets = {});

    /// Makes an item from QML text, and puts it under the pop-up layer. The text may use QtQuick
    /// and Ostrel.Platform without importing them.
    template <typename Item = QQuickItem>
    Item& place(const QByteArray& qml)
    {
        return dynamic_cast<Item&>(placeItem(qml));
    }

    TestDevices devices;
    platform::Stage stage{Driver::PORTRAIT};
    Driver driver{stage.window(), *devices.clock};
    platform::Application application;

private:
    QQuickItem& placeItem(const QByteArray& qml);

    int m_placed = 0;
};

} // namespace support
