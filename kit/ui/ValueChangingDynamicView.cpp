#include "kit/ui/ValueChangingDynamicView.h"

#include "kit/event/GlobalBaseEvent.h"
#include "kit/event/PerformanceTestEvent.h"
#include "kit/event/ValidationEvent.h"
#include "kit/interfaces/IValueChangingControl.h"
#include "kit/ui/ControlBindings.h"
#include "kit/ui/LocaleDefinition.h"
#include "kit/ui/ViewEvents.h"
#include "kit/ui/controls/HSlider.h"
#include "kit/ui/controls/RadioButtonGroup.h"
#include "kit/ui/mobile/SuperHSlider.h"
#include "kit/vo/cp/ControlVOBase.h"
#include "platform/core/CallLater.h"
#include "platform/device/Runtime.h"
#include "platform/event/EventDispatcher.h"
#include "platform/ui/Application.h"
#include "platform/ui/Stage.h"

using namespace platform;

namespace kit {

namespace {

/// Ahead of the listeners that screens and mediators put on the same part.
constexpr int RELAY_PRIORITY = 1000;

void enableGestures(bool enabled)
{
    constexpr auto FLAG = "applicationIsGestureEnabled";
    Application* application = stage().application();
    if (application && application->property(FLAG).isValid())
        application->setProperty(FLAG, enabled);
}

} // namespace

ValueChangingDynamicView::ValueChangingDynamicView(QQuickItem* parent)
    : MediatedComponent(-1, parent)
{
    connect(this, &Component::updateComplete, this, &ValueChangingDynamicView::becomeReady,
            Qt::SingleShotConnection);
    if (!m_tracer.isOn())
        return;
    connect(this, &Component::preinitialized, this,
            &ValueChangingDynamicView::preInitializeHandler);
    connect(this, &Component::initialized, this, &ValueChangingDynamicView::initializeHandler);
    connect(this, &Component::creationComplete, this,
            &ValueChangingDynamicView::creationCompleteHandler);
}

void ValueChangingDynamicView::setViewCreationPolicy(const QString& policy)
{
    if (policy.isEmpty() || policy == m_viewCreationPolicy)
        return;
    m_viewCreationPolicy = policy;
    if (policy == POLICY_IMMEDIATE)
        dispatchEvent(this, Event(DEFERRED_VIEW_CREATED));
    invalidateSkinState();
    emit viewCreationPolicyChanged();
}

void ValueChangingDynamicView::raiseActionEvent(const QString& action, bool bubbles,
                                                const QVariant& value)
{
    ViewEvents::raiseActionEvent(*this, action, bubbles, value);
}

void ValueChangingDynamicView::setupViewSkinPartsBinding(
    QObject* model, const QObject* records, const std::optional<QStringList>& partNames)
{
    if (!model || !records || index() != -1)
        return;

    for (const QString& name : partNames.value_or(m_valuePartNames)) {
        QObject* part = skinPart(name);
        if (!qobject_cast<IValueChangingControl*>(part))
            continue;
        ControlVOBase* record = ControlBindings::recordFor(*records, name);
        if (record && !record->variableName().isEmpty())
            setControlBindings(part, model, record, record->variableName().split('.'));
    }
}

void ValueChangingDynamicView::setControlPropertiesBinding(QObject* control, ControlVOBase* record)
{
    if (control && record)
        ControlBindings::bindProperties(*control, *record);
}

void ValueChangingDynamicView::setControlBindings(QObject* control, QObject* model,
                                                  ControlVOBase* record, const QStringList& chain)
{
    if (!control || !model || !record)
        return;
    setControlPropertiesBinding(control, record);
    setValueBinding(control, model, chain);
}

void ValueChangingDynamicView::setValueBinding(QObject* control, QObject* model,
                                               const QStringList& chain)
{
    if (control)
        ControlBindings::bindValue(*control, model, chain);
}

void ValueChangingDynamicView::excludeFromAutoBinding(const QStringList& partNames)
{
    for (const QString& name : partNames) {
        if (const qsizetype position = m_valuePartNames.indexOf(name); position >= 0)
            m_valuePartNames[position].clear();
    }
}

void ValueChangingDynamicView::setLocaleDefinitionObject(const QJsonValue& definition)
{
    m_localeDefinition.assign(definition);
    invalidateProperties();
}

void ValueChangingDynamicView::updateViewLocale(const QJsonValue& definition)
{
    const auto bundle = LocaleDefinition::bundleOf(definition, viewBundleName);
    if (!bundle)
        return;

    runtime().resources().addResourceBundle(*bundle);
    runtime().resources().update();
    callLater(this, [this] {
        // A definition that has come meanwhile still waits for its commit.
        if (!m_localeDefinition.isChanged())
            m_localeDefinition = {};
    });
    updateDisplayStaticContent(&*bundle);
}

void ValueChangingDynamicView::updateDisplayStaticContent(const ResourceBundle* bundle)
{
    m_tracer.traceStep(PerformanceTestEvent::TRACE_VIEW_UPDATE_DISPLAYSTATICCONTENT);
    m_isLocaleDefinitionProcessed = true;
    if (!bundle)
        return;

    for (const QString& key : bundle->content.keys()) {
        QObject* member =
            declaresPart(key) ? skinPart(key) : property(qUtf8Printable(key)).value<QObject*>();
        if (auto* control = qobject_cast<QQuickItem*>(member))
            setControlStaticContent(key, control);
    }
    callLater(this, [this] { dispatchEvent(this, Event(UPDATED_DISPLAY_STATICCONTENT)); });
}

void ValueChangingDynamicView::manageEventListeners(bool adding, QObject* part)
{
    if (!adding || !qobject_cast<IValueChangingControl*>(part))
        return;

    addEventListener(part, GlobalBaseEvent::VALUE_CHANGED, this,
                     &ValueChangingDynamicView::raiseUpdateEvent, RELAY_PRIORITY);
    const auto validate = [this](Event& event) { doValidation(event.target()->objectName()); };
    addEventListener(part, ValidationEvent::VALIDATE_CONTROL, this, validate, RELAY_PRIORITY);

    const auto listen = [&](const QString& type, void (ValueChangingDynamicView::*handler)()) {
        addEventListener(part, type, this, handler, RELAY_PRIORITY);
    };
    if (qobject_cast<HSlider*>(part)) {
        listen(HSlider::SLIDER_THUMB_PRESSED, &ValueChangingDynamicView::onHSliderThumbPressed);
        listen(HSlider::SLIDER_THUMB_RELEASED, &ValueChangingDynamicView::onHSliderThumbReleased);
    } else if (qobject_cast<SuperHSlider*>(part)) {
        listen(SuperHSlider::SLIDER_THUMB_PRESSED,
               &ValueChangingDynamicView::onSuperSliderThumbPressed);
        listen(SuperHSlider::SLIDER_THUMB_RELEASED,
               &ValueChangingDynamicView::onSuperSliderThumbReleased);
    }
}

void ValueChangingDynamicView::raiseUpdateEvent(Event& valueChanged)
{
    ViewEvents::raiseUpdateEvent(*this, valueChanged);
}

void ValueChangingDynamicView::onHSliderThumbPressed()
{
    enableGestures(false);
}

void ValueChangingDynamicView::onHSliderThumbReleased()
{
    enableGestures(true);
}

void ValueChangingDynamicView::onSuperSliderThumbPressed()
{
    enableGestures(false);
}

void ValueChangingDynamicView::onSuperSliderThumbReleased()
{
    enableGestures(true);
}

void ValueChangingDynamicView::preInitializeHandler()
{
    m_tracer.traceStep(PerformanceTestEvent::TRACE_VIEW_PREINITIALISE);
}

void ValueChangingDynamicView::initializeHandler()
{
    m_tracer.traceStep(PerformanceTestEvent::TRACE_VIEW_INITIALISE);
}

void ValueChangingDynamicView::creationCompleteHandler()
{
    m_tracer.traceStep(PerformanceTestEvent::TRACE_VIEW_CREATION_COMPLETE);
}

void ValueChangingDynamicView::partAdded(const QString& name, QObject* part)
{
    m_tracer.tracePartAdded(name);
    manageEventListeners(true, part);
    if (auto* group = qobject_cast<RadioButtonGroup*>(part)) {
        group->setObjectName(name);
        group->parentComponent = this;
    }
    if (qobject_cast<IValueChangingControl*>(part))
        m_valuePartNames.append(name);
}

void ValueChangingDynamicView::partRemoved(const QString&, QObject* part)
{
    manageEventListeners(false, part);
}

QString ValueChangingDynamicView::getCurrentSkinState()
{
    const bool isPolicyState =
        m_viewCreationPolicy == POLICY_DEFERRED || m_viewCreationPolicy == POLICY_IMMEDIATE;
    return isEnabled() && isPolicyState ? m_viewCreationPolicy
                                        : MediatedComponent::getCurrentSkinState();
}

void ValueChangingDynamicView::attachSkin()
{
    MediatedComponent::attachSkin();
    m_tracer.traceStep(PerformanceTestEvent::TRACE_VIEW_ATTACHSKIN);
}

void ValueChangingDynamicView::detachSkin()
{
    MediatedComponent::detachSkin();
    m_tracer.traceStep(PerformanceTestEvent::TRACE_VIEW_DETACHSKIN);
}

void ValueChangingDynamicView::commitProperties()
{
    MediatedComponent::commitProperties();
    m_tracer.traceStep(PerformanceTestEvent::TRACE_VIEW_COMMITPROPERTIES);
    if (m_localeDefinition.takeChange())
        updateViewLocale(*m_localeDefinition);
}

void ValueChangingDynamicView::measure()
{
    m_tracer.traceStep(PerformanceTestEvent::TRACE_VIEW_MEASURE);
}

void ValueChangingDynamicView::updateDisplayList(const QSizeF&)
{
    m_tracer.traceStep(PerformanceTestEvent::TRACE_VIEW_UPDATEDISPLAYLIST);
}

void ValueChangingDynamicView::becomeReady()
{
    m_isViewReady = true;
    m_tracer.traceReady();
    dispatchEvent(this, Event(INITIALISE_VIEW_DATA));
}

} // namespace kit
