/*
 * Moves the active view's items and an optional underlay into the current skin, and takes them out
 * when another view or underlay replaces them.
 */
#include "platform/ui/navigation/ActionBar.h"

#include "platform/core/Tracked.h"
#include "platform/ui/Picture.h"
#include "platform/ui/navigation/View.h"

namespace platform {

namespace {

void moveInto(QQuickItem* group, const QList<QPointer<QQuickItem>>& items)
{
    for (QQuickItem* item : items) {
        // The view owns the items and may have gone before the bar lets go of them; their pointers
        // are null then.
        if (item)
            item->setParentItem(group);
    }
}

} // namespace

ActionBar::ActionBar(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    declarePart("navigationGroup", m_navigationGroup, Need::Required);
    declarePart("actionGroup", m_actionGroup, Need::Required);
}

void ActionBar::showContentOf(const View& view)
{
    // The old items come out before the lists are overwritten, as nothing here would know them
    // afterwards and they would stay in the groups.
    moveInto(nullptr, m_navigationContent + m_actionContent);
    m_navigationContent = {view.navigationContent.begin(), view.navigationContent.end()};
    m_actionContent = {view.actionContent.begin(), view.actionContent.end()};
    placeContent();
    updateAndNotify(this, m_title, view.title, &ActionBar::titleChanged);
}

void ActionBar::setUnderlay(QQuickItem* item)
{
    moveInto(nullptr, {std::exchange(m_underlay, item)});
    placeContent();
}

QImage ActionBar::snapshot() const
{
    return Picture::snapshot(*this);
}

void ActionBar::attachSkin()
{
    // The base class goes first, since placeContent() needs the skin and its groups.
    SkinnableComponent::attachSkin();
    placeContent();
}

void ActionBar::placeContent()
{
    moveInto(m_navigationGroup, m_navigationContent);
    moveInto(m_actionGroup, m_actionContent);
    if (m_underlay && skin()) {
        m_underlay->setParentItem(skin());
        m_underlay->stackAfter(skin()->childItems().first());
    }
}

} // namespace platform
