#pragma once

#include <QObject>
#include <QRectF>

namespace platform {

/// An embedded page. It stays on the page that it was told to load: each navigation that the page
/// starts is cancelled and reported.
class WebView : public QObject {
    Q_OBJECT

public:
    static constexpr auto SCRIPT_SCHEME = "javascript:";

    using QObject::QObject;

    /// Loads a page or, for an address of SCRIPT_SCHEME, runs the script in the loaded page.
    virtual void loadURL(const QString& address) = 0;

signals:
    /// The address is percent-encoded.
    void locationChanging(const QString& address, bool isMainFrame);
};

/// The place where an application shows web views.
class WebStage {
public:
    virtual ~WebStage() = default;

    /// The view ends with the stage at the latest; the caller may delete it sooner.
    virtual WebView* createWebView(const QRectF& viewport) = 0;
};

} // namespace platform
