#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {

/// The top of the accessibility tree. It offers only what the user can reach: nothing that is
/// hidden, on a screen that is leaving, or under a modal pop-up.
class AccessibleScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// When set, only this item and the siblings above it are offered.
    Q_PROPERTY(QQuickItem* modalItem MEMBER m_modalItem NOTIFY modalItemChanged)

public:
    using QQuickItem::QQuickItem;

    /// For this class, for screens, and for the controls and groups that name their `role`.
    static void installInterface();
    /// Gives an item made in C++ the `Accessible` attachment that QML items get from their skin.
    /// Qt's own interface looks for its parent among the items that have one.
    static void attachTo(QQuickItem& item);

    /// The topmost accessible items among those that the user can reach.
    QList<QQuickItem*> offeredItems() const;

signals:
    void modalItemChanged();

private:
    QPointer<QQuickItem> m_modalItem;
};

} // namespace platform
