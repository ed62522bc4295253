#include "platform/ui/IconBase.h"

#include "platform/core/Tracked.h"
#include "platform/ui/Picture.h"

#include <QCache>
#include <QPainter>
#include <QQmlContext>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSvgRenderer>

namespace platform {

namespace {

/// In device pixels. A larger drawing, such as a bar's edge, is made anew at each width that the
/// window passes through.
constexpr int LONGEST_ICON_SIDE = 256;
/// All the app's icons in their colours and sizes.
constexpr qsizetype ICON_BYTES = 6 * 1024 * 1024;
/// A bar's edge in both orientations.
constexpr qsizetype LARGE_BYTES = 2 * 1024 * 1024;

/// Larger drawings are kept apart, so that a resize never pushes an icon out.
QCache<QString, QImage>& drawingsOf(const QSize& size)
{
    static QCache<QString, QImage> icons(ICON_BYTES);
    static QCache<QString, QImage> large(LARGE_BYTES);
    return std::max(size.width(), size.height()) > LONGEST_ICON_SIDE ? large : icons;
}

} // namespace

IconBase::IconBase(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void IconBase::setSource(const QUrl& source)
{
    if (updateAndNotify(this, m_source, source, &IconBase::sourceChanged))
        polish();
}

void IconBase::setColor(const QColor& color)
{
    if (updateAndNotify(this, m_color, color, &IconBase::colorChanged))
        polish();
}

QImage IconBase::draw(const QUrl& source, const QSize& size, const QColor& tint)
{
    QCache<QString, QImage>& drawings = drawingsOf(size);
    const QString key = QString("%1 %2x%3 %4")
                            .arg(source.toString())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(tint.alpha() > 0 ? tint.name(QColor::HexArgb) : "own");
    if (const QImage* drawn = drawings.object(key))
        return *drawn;

    if (size.isEmpty())
        return {};

    // A drawing that cannot be read is kept as none, and said once.
    QImage image;
    if (QSvgRenderer drawing(QQmlFile::urlToLocalFileOrQrc(source)); drawing.isValid()) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter);
        if (tint.alpha() > 0) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), tint);
        }
    }

    // The least used go first; a null drawing costs a byte, so that it is kept as well.
    drawings.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
    return image;
}

void IconBase::updatePolish()
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QSize pixels = (size() * ratio).toSize();
    // As with an image, an address is relative to the file that gives it.
    const QQmlContext* context = qmlContext(this);
    const QUrl source = context ? context->resolvedUrl(m_source) : m_source;
    m_image = m_source.isEmpty() ? QImage() : draw(source, pixels, m_color);
    m_isImageNew = true;
    update();
}

QSGNode* IconBase::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    return imageNode(*this, oldNode, m_image, std::exchange(m_isImageNew, false));
}

void IconBase::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void IconBase::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemSceneChange && data.window))
        polish();
}

} // namespace platform
