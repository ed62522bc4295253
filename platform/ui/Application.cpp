#include "platform/ui/Application.h"

#include "platform/core/Error.h"
#include "platform/ui/Stage.h"

#include <QQuickWindow>

namespace platform {

Application::Application(ViewClass firstView)
    : m_firstView(std::move(firstView))
{
    declarePart("navigator", m_navigator, Need::Required);
    declarePart("popUpLayer", m_popUpLayer, Need::Required);
}

Application::~Application()
{
    // The window gets events while the items go, and must not hand them to what is left of this.
    stage().m_application = nullptr;
}

void Application::createChildren()
{
    SkinnableComponent::createChildren();
    if (m_firstView)
        m_navigator->pushView(m_firstView);
}

void Application::keyPressEvent(QKeyEvent* event)
{
    const bool isBackKey = event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape;
    event->setAccepted(isBackKey);
    if (isBackKey && !event->isAutoRepeat() && !m_popUpLayer->topModal())
        guarded([this] { m_navigator->handleBackKey(); });
}

bool Application::filterInput(QInputEvent& event)
{
    const QEvent::Type type = event.type();

    // Input in mid-slide is meant for the screen that is arriving, at the place where it will rest.
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin || type == QEvent::KeyPress)
        m_navigator->endTransition();

    // Qt would go on delivering keys to a control that has been hidden.
    while (type == QEvent::KeyPress && window()->activeFocusItem()
           && !window()->activeFocusItem()->isVisible())
        window()->activeFocusItem()->setFocus(false);

    return m_popUpLayer->filterInput(event);
}

} // namespace platform
