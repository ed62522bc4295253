/*
 * Lets a page load only the address passed to loadURL(), and reports other navigations to
 * listeners instead of following them. The stage goes from Requested to Loading when that
 * navigation is accepted, and to Running when loading succeeds or the page itself tries to
 * navigate. Scripts queue up until Running, and then run in the order they came.
 */
#include "platform/webview/WebEnginePane.h"

#include "platform/core/CallLater.h"

#include <QLoggingCategory>

namespace platform {

namespace {
Q_LOGGING_CATEGORY(lcWebView, "ostrel.webview")
}

WebEnginePane::WebEnginePane(std::unique_ptr<QQuickItem> page, QObject* parent)
    : WebView(parent)
    , m_page(std::move(page))
{
    // The item's class is private to Qt, so its signals can only be named.
    connect(m_page.get(), SIGNAL(navigationRequested(QWebEngineNavigationRequest*)),
            SLOT(handleNavigation(QWebEngineNavigationRequest*)));
    connect(m_page.get(), SIGNAL(loadingChanged(QWebEngineLoadingInfo)),
            SLOT(handleLoading(QWebEngineLoadingInfo)));
}

WebEnginePane::~WebEnginePane()
{
    // The page is a member and so is destroyed after this body; its signals must not reach a pane
    // that is already partly gone.
    m_page->disconnect(this);
}

void WebEnginePane::loadURL(const QString& address)
{
    if (address.startsWith(SCRIPT_SCHEME)) {
        m_waitingScripts.append(address.sliced(qstrlen(SCRIPT_SCHEME)));
        if (m_stage == Stage::Running)
            runWaitingScripts();
    } else {
        // The stage is set first, so that a navigation request raised by the new address finds it
        // and is accepted.
        m_stage = Stage::Requested;
        m_page->setProperty("url", QUrl(address));
    }
}

void WebEnginePane::handleNavigation(QWebEngineNavigationRequest* request)
{
    if (m_stage == Stage::Requested
        && request->navigationType() == QWebEngineNavigationRequest::TypedNavigation) {
        // Leaving Requested uses up the permission, so a second typed navigation is rejected.
        m_stage = Stage::Loading;
        request->accept();
        return;
    }

    request->reject();
    // Listeners run once WebEngine has returned, since it cannot be re-entered from here.
    callLater(this,
              [this, address = request->url().toString(QUrl::FullyEncoded),
               isMainFrame = request->isMainFrame()] {
                  // A page that navigates is running, though its loading may now never be reported
                  // as ended.
                  if (isMainFrame && m_stage == Stage::Loading)
                      runWaitingScripts();
                  emit locationChanging(address, isMainFrame);
              });
}

void WebEnginePane::handleLoading(const QWebEngineLoadingInfo& loading)
{
    // In Requested, a report can still belong to the page before; in Running, the scripts have
    // been released already.
    if (m_stage != Stage::Loading)
        return;
    if (loading.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
        runWaitingScripts();
    else if (loading.status() == QWebEngineLoadingInfo::LoadFailedStatus)
        qCWarning(lcWebView) << "The page could not be loaded:" << loading.errorString();
}

void WebEnginePane::runWaitingScripts()
{
    m_stage = Stage::Running;
    // The queue is emptied before the first script runs, so a script added meanwhile is neither
    // lost nor run twice.
    for (const QString& script : std::exchange(m_waitingScripts, {}))
        QMetaObject::invokeMethod(m_page.get(), "run", Q_ARG(QString, script));
}

} // namespace platform
