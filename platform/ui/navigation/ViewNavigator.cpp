/*
 * Keeps a stack of views and shows the top one. A push or pop changes the stack, showTop() brings
 * in the new top, and finishMove() disposes of the outgoing view, either at once or when the slide
 * ends. The outgoing view gets VIEW_DEACTIVATE and the incoming one ADDED_TO_STAGE before the
 * slide; REMOVED and VIEW_ACTIVATE follow it. A move first ends a running transition, because
 * m_outgoing has room for one view.
 */
#include "platform/ui/navigation/ViewNavigator.h"

#include "platform/event/EventDispatcher.h"
#include "platform/ui/AccessibleScope.h"

#include <algorithm>

namespace platform {

ViewNavigator::ViewNavigator(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    declarePart("actionBar", m_actionBar, Need::Required);
    declarePart("contentGroup", m_contentGroup, Need::Required);
}

ViewNavigator::~ViewNavigator()
{
    if (m_transition) {
        // Ending the transition emits finished(), which must no longer reach finishMove() on a
        // navigator that is being destroyed.
        m_transition->disconnect(this);
        m_transition->end();
    }
}

void ViewNavigator::pushView(ViewClass viewClass, SlideViewTransition* transition)
{
    endTransition();
    View* outgoing = activeView();
    m_stack.push_back({std::move(viewClass), {}});
    showTop(outgoing, transition);
}

void ViewNavigator::popView(SlideViewTransition* transition)
{
    popTo(length() - 1, transition);
}

void ViewNavigator::popToFirstView(SlideViewTransition* transition)
{
    popTo(1, transition);
}

void ViewNavigator::endTransition()
{
    if (m_transition)
        m_transition->end();
}

void ViewNavigator::handleBackKey()
{
    if (activeView() && dispatchEvent(activeView(), Event(View::BACK_KEY_PRESSED, false, true)))
        popView();
}

void ViewNavigator::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // The distance of a running slide was taken from the old width.
    endTransition();
    SkinnableComponent::geometryChange(newGeometry, oldGeometry);
}

void ViewNavigator::partAdded(const QString&, QObject* part)
{
    if (part == m_contentGroup) {
        connect(m_contentGroup, &QQuickItem::widthChanged, this, &ViewNavigator::resizeViews);
        connect(m_contentGroup, &QQuickItem::heightChanged, this, &ViewNavigator::resizeViews);
    }
}

void ViewNavigator::popTo(int length, SlideViewTransition* transition)
{
    endTransition();
    if (length < 1 || length >= this->length())
        return;

    View* outgoing = activeView();
    // Going from four views to one, the fourth leaves the stack but is not deleted, as it may
    // still have to slide out. The third and second are deleted, if they were kept.
    for (m_stack.pop_back(); this->length() > length; m_stack.pop_back()) {
        if (View* kept = m_stack.back().view)
            kept->deleteLater();
    }
    showTop(outgoing, transition);
}

void ViewNavigator::showTop(View* outgoing, SlideViewTransition* transition)
{
    m_outgoing = outgoing;
    if (outgoing) {
        outgoing->m_active = false;
        outgoing->m_displayLifetime = std::make_unique<QObject>();
        dispatchEvent(outgoing, Event(View::VIEW_DEACTIVATE));
    }

    Entry& top = m_stack.back();
    if (!top.view) {
        top.view = top.viewClass().release();
        top.view->setParent(m_contentGroup);
        top.view->setParentItem(m_contentGroup);
        AccessibleScope::attachTo(*top.view);
    }
    View& incoming = *top.view;
    incoming.m_active = true;
    incoming.setSize(m_contentGroup->size());
    // A kept view still lies where its last slide left it, outside the group.
    incoming.setX(0);
    incoming.setVisible(true);
    incoming.setFocus(true);
    incoming.initialize();
    // The bar copies the title and the content at this moment, so initialize() comes before it to
    // let the view fill them in.
    m_actionBar->showContentOf(incoming);
    dispatchEvent(&incoming, Event(View::ADDED_TO_STAGE));

    if (!outgoing || !transition) {
        finishMove();
        return;
    }
    m_transition = transition;
    // The connection serves one move, so the same transition can be passed again without running
    // finishMove() twice.
    connect(transition, &SlideViewTransition::finished, this, &ViewNavigator::finishMove,
            Qt::SingleShotConnection);
    transition->play(*outgoing, incoming, *m_actionBar);
}

void ViewNavigator::finishMove()
{
    m_transition.clear();
    if (View* outgoing = std::exchange(m_outgoing, nullptr)) {
        dispatchEvent(outgoing, Event(View::REMOVED, true));
        outgoing->setVisible(false);

        const auto entry = std::find_if(m_stack.rbegin(), m_stack.rend(),
                                        [&](const Entry& each) { return each.view == outgoing; });
        const bool isCovered = entry != m_stack.rend();
        // A popped view is no longer on the stack and goes whatever its policy.
        if (!isCovered || outgoing->destructionPolicy == View::DestructionPolicy::Auto) {
            // The deletion comes later, so the entry forgets the view now; showTop() then makes a
            // new one and does not show one about to go.
            if (isCovered)
                entry->view.clear();
            outgoing->deleteLater();
        }
    }
    dispatchEvent(activeView(), Event(View::VIEW_ACTIVATE));
}

void ViewNavigator::resizeViews()
{
    for (View* view : {activeView(), m_outgoing.data()}) {
        if (view)
            view->setSize(m_contentGroup->size());
    }
}

} // namespace platform
