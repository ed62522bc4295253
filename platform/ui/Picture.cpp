#include "platform/ui/Picture.h"

#include <QPainter>
#include <QQuickWindow>

namespace platform {

QImage Picture::snapshot(const QQuickItem& item)
{
    QQuickWindow* window = item.window();
    if (!window || !window->isExposed())
        return {};

    const QImage frame = window->grabWindow();
    const qreal ratio = qreal(frame.width()) / window->width();
    const QRectF area = item.mapRectToScene(item.boundingRect());
    return frame.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect());
}

void Picture::setSource(QImage source)
{
    m_source = std::move(source);
    setVisible(!m_source.isNull());
    update();
}

void Picture::paint(QPainter* painter)
{
    painter->drawImage(boundingRect(), m_source);
}

} // namespace platform
