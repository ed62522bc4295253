#pragma once

#include "kit/ui/MediatedComponent.h"
#include "kit/ui/ViewTracer.h"
#include "platform/core/Tracked.h"

#include <QJsonValue>

namespace platform {
class Event;
struct ResourceBundle;
} // namespace platform

namespace kit {

class ControlVOBase;

/// The base of a screen's content: the component that a mediator fills and listens to. It relays
/// the changes of the value controls among its parts as update events.
///
/// A calculator's screen can be driven by data: the view binds those controls to a model and to
/// their records, and takes its texts from a locale definition.
class ValueChangingDynamicView : public kit::MediatedComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString viewCreationPolicy READ viewCreationPolicy WRITE setViewCreationPolicy NOTIFY
                   viewCreationPolicyChanged)

public:
    /// Raised once, when the view has first been committed and laid out.
    static constexpr auto INITIALISE_VIEW_DATA = "initialiseViewData";
    static constexpr auto DEFERRED_VIEW_CREATED = "deferredViewCreated";
    /// Raised one frame after a locale definition has been applied.
    static constexpr auto UPDATED_DISPLAY_STATICCONTENT = "updatedDisplayStaticContent";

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

    /// Binds the named parts, or else all value controls that were not excluded, each to its record
    /// among the properties of `records` and to the model. A view with an index binds nothing.
    virtual void setupViewSkinPartsBinding(QObject* model, const QObject* records,
                                           const std::optional<QStringList>& partNames = {});
    virtual void setControlPropertiesBinding(QObject* control, ControlVOBase* record);
    virtual void setControlBindings(QObject* control, QObject* model, ControlVOBase* record,
                                    const QStringList& chain);
    virtual void setValueBinding(QObject* control, QObject* model, const QStringList& chain);
    /// Empties the names' entries in availableIValueChangingControlPartNames().
    virtual void excludeFromAutoBinding(const QStringList& partNames);

    const QJsonValue& localeDefinitionObject() const { return *m_localeDefinition; }
    /// The commit step applies it, and it is released one frame after that.
    void setLocaleDefinitionObject(const QJsonValue& definition);
    bool isLocaleDefinitionObjectProcessed() const { return m_isLocaleDefinitionProcessed; }
    /// Adds the definition's section for this view to the application's resources.
    virtual void updateViewLocale(const QJsonValue& definition);
    virtual void updateDisplayStaticContent(const platform::ResourceBundle* bundle);

    void resetViewPerformanceTestTimer() { m_tracer.restart(); }

    /// The name of the view's resource bundle, and of its section in a locale definition.
    QString viewBundleName;

signals:
    void viewCreationPolicyChanged();

protected:
    /// Where a subclass, after calling this, connects to its own parts. Whatever it connects or
    /// listens to on a part ends by itself when the part is removed.
    virtual void manageEventListeners(bool adding, QObject* part);
    virtual void raiseUpdateEvent(platform::Event& valueChanged);
    /// Called for each key of the view's bundle that is the name of one of its items.
    virtual void setControlStaticContent(const QString& /*name*/, QQuickItem* /*control*/) {}

    /// These keep the application's swipe gestures off while a thumb is held.
    virtual void onHSliderThumbPressed();
    virtual void onHSliderThumbReleased();
    virtual void onSuperSliderThumbPressed();
    virtual void onSuperSliderThumbReleased();

    /// These run only while the view is traced.
    virtual void preInitializeHandler();
    virtual void initializeHandler();
    virtual void creationCompleteHandler();

    void partAdded(const QString& name, QObject* part) override;
    void partRemoved(const QString& name, QObject* part) override;
    QString getCurrentSkinState() override;
    void attachSkin() override;
    void detachSkin() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(const QSizeF& size) override;

    bool m_isValid = true;

private:
    void becomeReady();

    QString m_viewCreationPolicy;
    QStringList m_valuePartNames;
    bool m_isViewReady = false;
    platform::Tracked<QJsonValue> m_localeDefinition;
    bool m_isLocaleDefinitionProcessed = false;
    ViewTracer m_tracer{this};
};

} // namespace kit
