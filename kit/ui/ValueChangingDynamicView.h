#pragma once

#include "kit/ui/MediatedComponent.h"

namespace platform {
class Event;
}

namespace kit {

/// The base of a screen's content: the component that a mediator fills and listens to. It relays
/// the changes of the value controls among its parts as update events.
class ValueChangingDynamicView : public kit::MediatedComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString viewCreationPolicy READ viewCreationPolicy WRITE setViewCreationPolicy NOTIFY
                   viewCreationPolicyChanged)

public:
    /// Raised once, when the view has first been committed and laid out.
    static constexpr auto INITIALISE_VIEW_DATA = "initialiseViewData";
    static constexpr auto DEFERRED_VIEW_CREATED = "deferredViewCreated";

    /// The creation policies, which are skin states too.
    static constexpr auto POLICY_DEFERRED = "deferred";
    static constexpr auto POLICY_IMMEDIATE = "immediate";

    explicit ValueChangingDynamicView(QQuickItem* parent = nullptr);

    const QString& viewCreationPolicy() const { return m_viewCreationPolicy; }
    /// The empty text is ignored.
    void setViewCreationPolicy(const QString& policy);

    bool isViewReady() const { return m_isViewReady; }
    bool isValid() const { return m_isValid; }
    /// In the order added. A part that was added twice stands twice.
    const QStringList& availableIValueChangingControlPartNames() const { return m_valuePartNames; }

    /// Called with the id of a control that has validated itself.
    virtual void doValidation(const QString& /*partId*/ = {}) {}

    virtual void raiseActionEvent(const QString& action, bool bubbles = true,
                                  const QVariant& value = {});

signals:
    void viewCreationPolicyChanged();

protected:
    /// Where a subclass, after calling this, connects to its own parts. Whatever it connects or
    /// listens to on a part ends by itself when the part is removed.
    virtual void manageEventListeners(bool adding, QObject* part);
    virtual void raiseUpdateEvent(platform::Event& valueChanged);

    void partAdded(const QString& name, QObject* part) override;
    void partRemoved(const QString& name, QObject* part) override;
    QString getCurrentSkinState() override;

    bool m_isValid = true;

private:
    void becomeReady();

    QString m_viewCreationPolicy;
    QStringList m_valuePartNames;
    bool m_isViewReady = false;
};

} // namespace kit
