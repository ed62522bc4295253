import QtQuick
import Ostrel.Platform

/// The base of every ListBase's skin. A row reaches its list as
/// `(ListView.view as ListSkin).hostComponent`.
List {
    id: skin

    required property ListBase hostComponent

    function scrollToPosition(position) {
        forceLayout();
        scrollKeys.scrollTo(originY - topMargin + position);
    }

    focus: true
    model: hostComponent.dataProvider
    onContentYChanged: hostComponent.verticalScrollPosition = contentY - originY + topMargin

    Connections {
        function onScrollRequested(position) {
            skin.scrollToPosition(position);
        }

        target: skin.hostComponent
    }
}
