/*
 * Runs a pop-up from opening to the end of its closing. close() only changes the state and stores
 * the commit flag; the pop-up stays in the layer until the skin reports a state reached, when
 * leaveIfClosed() removes it and passes the flag on. Size and centring are worked out afresh in
 * updateDisplayList() after each invalidation.
 */
#include "platform/ui/popup/PopUpContainer.h"

#include "platform/ui/Application.h"
#include "platform/ui/Stage.h"

namespace platform {

PopUpContainer::PopUpContainer(QObject* parent)
{
    setParent(parent);
    connect(this, &PopUpContainer::skinStateReached, this, &PopUpContainer::leaveIfClosed);
    connect(this, &QQuickItem::implicitWidthChanged, this, &PopUpContainer::invalidateProperties);
    connect(this, &QQuickItem::implicitHeightChanged, this, &PopUpContainer::invalidateProperties);
    connect(&stage(), &Stage::resized, this, &PopUpContainer::invalidateProperties);
}

void PopUpContainer::open(bool modal)
{
    if (m_open)
        return;
    // While the closing still plays, m_open is already false, so a reopening gets this far;
    // addPopUp() then ignores a pop-up that it still holds.
    stage().application()->popUpLayer().addPopUp(*this, modal);
    initialize();
    setOpen(true);
}

void PopUpContainer::close(bool commit)
{
    if (!m_open)
        return;
    m_commit = commit;
    setOpen(false);
}

void PopUpContainer::setCentered(bool centered)
{
    m_centered = centered;
    invalidateProperties();
}

void PopUpContainer::setPreferredSize(const QSizeF& size)
{
    m_preferredSize = size;
    invalidateProperties();
}

void PopUpContainer::setMaximumHeight(qreal height)
{
    m_maximumHeight = height;
    invalidateProperties();
}

QString PopUpContainer::getCurrentSkinState()
{
    if (m_open)
        return SkinnableComponent::getCurrentSkinState();
    return isEnabled() ? STATE_CLOSED : STATE_DISABLED_AND_CLOSED;
}

void PopUpContainer::updateDisplayList(const QSizeF&)
{
    const QSizeF window = stage().size();
    const auto fitted = [this](qreal preferred, qreal implicit, qreal available) {
        // With no preferred width, an implicit width of 500 in a window of 400 with a margin of 16
        // gives min(500, 368) = 368.
        return std::min(preferred < 0 ? implicit : preferred, available - 2 * m_windowMargin);
    };
    setWidth(fitted(m_preferredSize.width(), implicitWidth(), window.width()));
    setHeight(std::min(fitted(m_preferredSize.height(), implicitHeight(), window.height()),
                       m_maximumHeight));
    if (m_centered)
        setPosition(QPointF(window.width() - width(), window.height() - height()).toPoint() / 2);
}

void PopUpContainer::setOpen(bool open)
{
    m_open = open;
    invalidateSkinState();
    emit isOpenChanged();
}

void PopUpContainer::leaveIfClosed()
{
    auto* layer = qobject_cast<PopUpLayer*>(parentItem());
    // The state reached may be out of date, as when the pop-up was reopened or its enabled state
    // changed meanwhile.
    if (m_open || !layer || skin()->state() != getCurrentSkinState())
        return;
    // Leaving the layer clears the parent item, so a further report from the skin does not emit
    // closed() again.
    layer->removePopUp(*this);
    emit closed(m_commit);
}

} // namespace platform
