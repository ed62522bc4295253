#include "app/shell/AppStyles.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)

namespace app {

QUrl styleSheet()
{
    return QUrl("qrc:/qt/qml/Ostrel/App/skins/AppStyles.qml");
}

} // namespace app
