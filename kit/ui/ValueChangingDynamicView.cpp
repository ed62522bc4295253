#include "kit/ui/ValueChangingDynamicView.h"

#include "kit/event/GlobalBaseEvent.h"
#include "kit/event/ValidationEvent.h"
#include "kit/interfaces/IValueChangingControl.h"
#include "kit/ui/ViewEvents.h"
#include "platform/event/EventDispatcher.h"

using namespace platform;

namespace kit {

namespace {
/// Ahead of the listeners that screens and mediators put on the same part.
constexpr int RELAY_PRIORITY = 1000;
} // namespace

ValueChangingDynamicView::ValueChangingDynamicView(QQuickItem* parent)
    : MediatedComponent(-1, parent)
{
    connect(this, &Component::updateComplete, this, &ValueChangingDynamicView::becomeReady,
            Qt::SingleShotConnection);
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

void ValueChangingDynamicView::manageEventListeners(bool adding, QObject* part)
{
    if (!adding || !qobject_cast<IValueChangingControl*>(part))
        return;

    addEventListener(part, GlobalBaseEvent::VALUE_CHANGED, this,
                     &ValueChangingDynamicView::raiseUpdateEvent, RELAY_PRIORITY);
    const auto validate = [this](Event& event) { doValidation(event.target()->objectName()); };
    addEventListener(part, ValidationEvent::VALIDATE_CONTROL, this, validate, RELAY_PRIORITY);
}

void ValueChangingDynamicView::raiseUpdateEvent(Event& valueChanged)
{
    ViewEvents::raiseUpdateEvent(*this, valueChanged);
}

void ValueChangingDynamicView::partAdded(const QString& name, QObject* part)
{
    manageEventListeners(true, part);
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

void ValueChangingDynamicView::becomeReady()
{
    m_isViewReady = true;
    dispatchEvent(this, Event(INITIALISE_VIEW_DATA));
}

} // namespace kit
