#pragma once

#include "platform/ui/navigation/View.h"

namespace platform {
class Event;
}

namespace kit {

/// The base of the views that the navigator pushes. It names the mediator of the content in its
/// skin, which is removed when the view leaves the display.
class MobileBaseView : public platform::View {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString mediator READ mediator CONSTANT)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)

public:
    explicit MobileBaseView(QString mediator = {}, int index = -1);

    const QString& mediator() const { return m_mediator; }
    int index() const { return m_index; }
    /// Announces every write, also of the same number.
    void setIndex(int index);

signals:
    void indexChanged();

protected:
    virtual void manageEventListeners(bool adding, QObject* part);
    virtual void raiseUpdateEvent(platform::Event& valueChanged);
    void raiseNavEvent(const QString& action, bool bubbles = true);
    void raiseActionEvent(const QString& action, bool bubbles = true, const QVariant& value = {});

    void partAdded(const QString& name, QObject* part) override;
    void partRemoved(const QString& name, QObject* part) override;

    QPointer<QQuickItem> m_contentGroup;

private:
    QString m_mediator;
    int m_index;
};

} // namespace kit
