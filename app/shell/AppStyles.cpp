/*
 * Names the stylesheets, skins and text styles that the shell loads ahead of the first screen.
 */
#include "app/shell/AppStyles.h"

#include "kit/ui/KitStyles.h"

#include <QQmlExtensionPlugin>

// Links the statically built QML module into the program. It has to stand outside the namespace,
// because the macro declares the plugin's function, which is defined at global scope.
Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)

namespace app {

QUrl styleSheet()
{
    return QUrl("qrc:/qt/qml/Ostrel/App/skins/AppStyles.qml");
}

QList<QUrl> firstScreenFiles()
{
    QList<QUrl> files{kit::styleSheet(), styleSheet()};
    // The paths are relative to the common prefix, so "App/skins/viewskins/HomeViewSkin.qml"
    // becomes "qrc:/qt/qml/Ostrel/App/skins/viewskins/HomeViewSkin.qml".
    for (const char* skin :
         {"Platform/ui/qml/ApplicationSkin.qml", "Platform/ui/qml/ViewNavigatorSkin.qml",
          "App/skins/compskins/ActionBarSkin1.qml", "App/skins/viewskins/HomeViewBridgeSkin.qml",
          "App/skins/viewskins/HomeViewSkin.qml", "App/skins/viewskins/NavigationViewSkin.qml",
          "App/skins/compskins/ButtonBarSkin.qml", "App/skins/compskins/MessageListSkin.qml",
          "App/skins/compskins/MobileButtonSkin.qml",
          "App/skins/compskins/MobileButtonSkinImageOnly.qml",
          "App/skins/compskins/NavigatorTabButtonBarButtonSkin.qml"})
        files.append(QUrl(QString("qrc:/qt/qml/Ostrel/") + skin));
    return files;
}

QStringList firstScreenTextStyles()
{
    // The body text's is the application's font, in which a text measures itself until it has its
    // own.
    return {"body", "headline", "title", "strong", "caption", "tab"};
}

} // namespace app
