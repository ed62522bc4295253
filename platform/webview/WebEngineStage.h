#pragma once

#include "platform/net/WebView.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace platform {

/// Shows web views in a window, with Qt WebEngine. It is meant for an application's own pages only.
class WebEngineStage final : public WebStage {
public:
    /// Call it before the application object exists.
    static void prepare();

    /// The views are children of `container`, which must outlive the stage.
    explicit WebEngineStage(QQuickItem& container);

    /// Throws an Error when WebEngine's QML module is not installed.
    WebView* createWebView(const QRectF& viewport) override;

private:
    QQuickItem& m_container;
    QQmlEngine m_engine;
    QObject m_views; ///< Their owner, which ends them before the engine.
};

} // namespace platform
