/*
 * Makes web views from a QML page item, placed in the container at the given viewport.
 */
#include "platform/webview/WebEngineStage.h"

#include "platform/core/Error.h"
#include "platform/webview/WebEnginePane.h"

#include <QQmlComponent>
#include <QtWebEngineQuick>

namespace platform {

void WebEngineStage::prepare()
{
    // Qt requires this call before the application object is created.
    QtWebEngineQuick::initialize();
}

WebEngineStage::WebEngineStage(QQuickItem& container)
    : m_container(container)
{
}

WebView* WebEngineStage::createWebView(const QRectF& viewport)
{
    QQmlComponent component(&m_engine, QUrl("qrc:/platform/webview/Page.qml"));
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create()));
    if (!page)
        throw Error("The web view cannot be made. " + component.errorString());

    page->setParentItem(&m_container);
    page->setPosition(viewport.topLeft());
    page->setSize(viewport.size());
    // The pane takes ownership of the page and is itself a child of m_views; the container is only
    // the page's visual parent.
    return new WebEnginePane(std::move(page), &m_views);
}

} // namespace platform
