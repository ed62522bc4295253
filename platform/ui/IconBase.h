#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace platform {

/// Draws a compiled-in SVG drawing at the item's size, in `color` unless that is transparent, and
/// without a shader. The QML type Icon stands on it.
class IconBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit IconBase(QQuickItem* parent = nullptr);

    const QUrl& source() const { return m_source; }
    void setSource(const QUrl& source);
    const QColor& color() const { return m_color; }
    void setColor(const QColor& color);

    /// The drawing at that size in pixels, tinted unless `tint` is transparent; null when it
    /// cannot be read. Drawings are kept for the next icon that asks for the same.
    static QImage draw(const QUrl& source, const QSize& size, const QColor& tint);

signals:
    void sourceChanged();
    void colorChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QUrl m_source;
    QColor m_color = Qt::transparent;
    QImage m_image;
    bool m_isImageNew = false;
};

} // namespace platform
