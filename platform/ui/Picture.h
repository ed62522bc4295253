#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {

/// Fills itself with a bitmap: a still that stands in for live items during a slide.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Picture(QQuickItem* parent = nullptr);

    /// What the window shows where the item is; null while the window is not shown.
    static QImage snapshot(const QQuickItem& item);

    const QImage& source() const { return m_source; }
    /// The picture is visible only while it has a source.
    void setSource(QImage source);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    QImage m_source;
    bool m_isSourceNew = false;
};

/// The node that draws `image` over the whole of `item`, made anew or kept from `oldNode`. Its
/// texture is made again only when `isImageNew`. None for a null image.
QSGNode* imageNode(QQuickItem& item, QSGNode* oldNode, const QImage& image, bool isImageNew);

} // namespace platform
