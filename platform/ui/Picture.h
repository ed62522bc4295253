#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace platform {

/// Fills itself with a bitmap: a still that stands in for live items during a slide.
class Picture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    /// What the window shows where the item is; null while the window is not shown.
    static QImage snapshot(const QQuickItem& item);

    const QImage& source() const { return m_source; }
    /// The picture is visible only while it has a source.
    void setSource(QImage source);

    void paint(QPainter* painter) override;

private:
    QImage m_source;
};

} // namespace platform
