/*
 * Renders an SVG from the compiled-in resources at the requested size, or its default size, and
 * recolours the drawn pixels if the id gives a valid colour.
 */
#include "platform/ui/IconProvider.h"

#include <QPainter>
#include <QSvgRenderer>

namespace platform {

IconProvider::IconProvider()
    : QQuickImageProvider(Image)
{
}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // The id "ff0000/qrc:/a.svg" gives the path ":/a.svg" and the tint "#ff0000".
    QSvgRenderer drawing(':' + QUrl(id.section('/', 1)).path());
    if (!drawing.isValid())
        return {};

    *size = requestedSize.isEmpty() ? drawing.defaultSize() : requestedSize;
    QImage image(*size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    drawing.render(&painter);
    if (const QColor tint('#' + id.section('/', 0, 0)); tint.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    return image;
}

} // namespace platform
