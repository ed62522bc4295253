#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace platform {

/// A vertical list of rows over a model. Its skin derives from ListSkin and names the row.
class ListBase : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    /// How far the list is scrolled from its top. The skin reports it.
    Q_PROPERTY(qreal verticalScrollPosition MEMBER m_verticalScrollPosition NOTIFY
                   verticalScrollPositionChanged)

public:
    using SkinnableComponent::SkinnableComponent;

    /// An item model, or a list of values.
    const QVariant& dataProvider() const { return m_dataProvider; }
    void setDataProvider(const QVariant& dataProvider);

    qreal verticalScrollPosition() const { return m_verticalScrollPosition; }
    /// Goes no further than the rows do.
    void scrollTo(qreal position) { emit scrollRequested(position); }

    /// For the skin. Rows are made as they come into sight, but Tab and the screen reader must meet
    /// them in the order of their `index`.
    Q_INVOKABLE void orderRows(QQuickItem* container);

signals:
    void dataProviderChanged();
    void verticalScrollPositionChanged();
    void scrollRequested(qreal position);

private:
    QVariant m_dataProvider;
    qreal m_verticalScrollPosition = 0;
};

} // namespace platform
