#include "kit/ui/KitStyles.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Ostrel_KitPlugin)

namespace kit {

QUrl styleSheet()
{
    return QUrl("qrc:/qt/qml/Ostrel/Kit/skins/KitStyles.qml");
}

} // namespace kit
