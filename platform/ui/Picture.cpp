/*
 * Draws a bitmap through a scene graph image node, and can cut such a bitmap out of the window's
 * current frame. setSource() marks the image as new; the next updatePaintNode() hands that mark on
 * once, and imageNode() then makes a texture, where otherwise it only fits the node to the item.
 */
#include "platform/ui/Picture.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace platform {

Picture::Picture(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

QImage Picture::snapshot(const QQuickItem& item)
{
    QQuickWindow* window = item.window();
    if (!window || !window->isExposed())
        return {};

    const QImage frame = window->grabWindow();
    // The frame is in device pixels. At ratio 2, an item of 100x50 at (10, 20) is cut out as
    // 200x100 at (20, 40).
    const qreal ratio = qreal(frame.width()) / window->width();
    const QRectF area = item.mapRectToScene(item.boundingRect());
    return frame.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect());
}

void Picture::setSource(QImage source)
{
    m_source = std::move(source);
    m_isSourceNew = true;
    setVisible(!m_source.isNull());
    update();
}

QSGNode* Picture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    return imageNode(*this, oldNode, m_source, std::exchange(m_isSourceNew, false));
}

QSGNode* imageNode(QQuickItem& item, QSGNode* oldNode, const QImage& image, bool isImageNew)
{
    // Owning the old node here deletes it when there is no image to draw.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    if (image.isNull())
        return nullptr;

    if (isImageNew || !node) {
        if (!node)
            node.reset(item.window()->createImageNode());
        node->setTexture(item.window()->createTextureFromImage(image));
        node->setOwnsTexture(true);
        node->setSourceRect(image.rect());
    }
    node->setRect(item.boundingRect());
    return node.release();
}

} // namespace platform
