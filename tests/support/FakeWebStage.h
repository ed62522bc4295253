#pragma once

#include "platform/net/WebView.h"

#include <QPointer>
#include <QStringList>

namespace support {

/// Records what it is told to load. A test navigates by emitting its signal.
class FakeWebView final : public platform::WebView {
public:
    using WebView::WebView;

    void loadURL(const QString& address) override { loaded.append(address); }

    QRectF viewport;
    QStringList loaded;
};

class FakeWebStage final : public platform::WebStage {
public:
    platform::WebView* createWebView(const QRectF& viewport) override
    {
        view = new FakeWebView(&m_views);
        view->viewport = viewport;
        return view;
    }

    QPointer<FakeWebView> view; ///< The latest.

private:
    QObject m_views;
};

} // namespace support
