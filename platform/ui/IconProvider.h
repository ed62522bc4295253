#pragma once

#include <QQuickImageProvider>

namespace platform {

/// Draws a compiled-in SVG in one colour, without a shader, for the `Icon` type. An image's id is
/// the colour's hexadecimal digits (none keeps the drawing's own), "/" and the drawing's address.
class IconProvider final : public QQuickImageProvider {
public:
    static constexpr auto NAME = "icon";

    IconProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace platform
