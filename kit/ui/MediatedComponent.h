#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace kit {

/// A view that gets a mediator of the class `mediator`, registered under that name and its `index`.
class MediatedComponent : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString mediator READ mediator WRITE setMediator NOTIFY mediatorChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)

public:
    const QString& mediator() const { return m_mediator; }
    void setMediator(const QString& mediator);

    int index() const { return m_index; }
    /// Announces every write, also of the same number.
    void setIndex(int index);

    virtual void raiseNavEvent(const QString& action, bool bubbles = true);

signals:
    void mediatorChanged();
    void indexChanged();

protected:
    MediatedComponent(int index, QQuickItem* parent);

    QPointer<QQuickItem> m_contentGroup;

private:
    QString m_mediator;
    int m_index;
};

} // namespace kit
