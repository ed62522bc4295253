#include "kit/ui/NavigationViewBase.h"

#include "kit/event/ValidationEvent.h"
#include "platform/event/EventDispatcher.h"

#include <QQmlListReference>

namespace kit {

NavigationViewBase::NavigationViewBase(QQuickItem* parent)
    : MediatedComponent(0, parent)
{
}

void NavigationViewBase::setNvo(NavigationVOBase* nvo)
{
    m_nvo = nvo;
    invalidateProperties();
    emit nvoChanged();
}

QString NavigationViewBase::page() const
{
    return m_nvo ? getViewStateFromNavState(m_nvo->state()) : QString();
}

void NavigationViewBase::updatePage(const QString& navigationState)
{
    const QString name = getViewStateFromNavState(navigationState);
    const QQmlListReference states(this, "states");
    for (qsizetype index = 0; !name.isEmpty() && index < states.count(); ++index) {
        if (states.at(index)->property("name") == name)
            setState(name);
    }
}

QString NavigationViewBase::getViewStateFromNavState(const QString& navigationState) const
{
    return navigationState.section('/', -1);
}

void NavigationViewBase::validateView(const ValidationEvent* event)
{
    const bool wasValid = std::exchange(m_isValid, doValidation());
    if (!event || wasValid != m_isValid)
        platform::dispatchEvent(this, ValidationEvent(ValidationEvent::VALIDATE_VIEW, true, true));
}

} // namespace kit
