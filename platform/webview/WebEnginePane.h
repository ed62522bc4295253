#pragma once

#include "platform/net/WebView.h"

#include <QQuickItem>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>

#include <memory>

namespace platform {

/// A web view on an item of Page.qml. It opens exactly the address that it is given, and so follows
/// no redirect. Scripts wait until the page is there to run them.
class WebEnginePane final : public WebView {
    Q_OBJECT

public:
    WebEnginePane(std::unique_ptr<QQuickItem> page, QObject* parent);
    ~WebEnginePane() override;

    void loadURL(const QString& address) override;

private slots:
    void handleNavigation(QWebEngineNavigationRequest* request);
    void handleLoading(const QWebEngineLoadingInfo& loading);

private:
    enum class Stage { Requested, Loading, Running };

    void runWaitingScripts();

    std::unique_ptr<QQuickItem> m_page;
    Stage m_stage = Stage::Loading;
    QStringList m_waitingScripts;
};

} // namespace platform
