#pragma once

class QUrl;

namespace platform {

/// Hands an address to the device's browser, mail program or dialler.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// Refuses every scheme but tel, http, https and mailto, since an address may come from
    /// outside.
    bool open(const QUrl& url);

protected:
    virtual bool launch(const QUrl& url) = 0;
};

class DesktopUrlOpener final : public UrlOpener {
protected:
    bool launch(const QUrl& url) override;
};

} // namespace platform
