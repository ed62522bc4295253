#include "app/view/components/HomeView.h"

#include "app/base/constants/TestingConstants.h"
#include "app/model/vo/MessageVO.h"
#include "kit/vo/NameValuePairVO.h"
#include "platform/event/EventDispatcher.h"
#include "platform/ui/Stage.h"

#include <QMultiMap>

using namespace platform;

namespace app {

namespace {

constexpr int MOST_MESSAGES_WITHOUT_SCROLLING = 2;

/// By whole seconds, which is all that the stored inbox keeps, so that a restart shows the same
/// order. Within a second, and among those without a date, the later arrival comes first.
QList<MessageVO*> newestFirst(const QList<MessageVO*>& arrivals)
{
    QMultiMap<qint64, MessageVO*> byAge;
    for (MessageVO* message : arrivals) {
        const QDateTime& date = message->date();
        byAge.insert(date.isValid() ? -date.toSecsSinceEpoch() : 0, message);
    }
    return byAge.values();
}

/// Calls "restart" or "stop" of an optional part that is an animation.
void control(QObject* animation, const char* operation)
{
    if (animation)
        QMetaObject::invokeMethod(animation, operation);
}

void offer(QQuickItem* button, bool offered)
{
    setPartProperty(button, "visible", offered);
    setPartProperty(button, "enabled", offered);
}

} // namespace

HomeView::HomeView(QQuickItem* parent)
    : ScreenView(parent)
{
    declarePart("registrationView", m_registrationView);
    declarePart("noMarketOrBenefitsOptionWarning", m_noMarketOrBenefitsOptionWarning);
    declarePart("homeGroup", m_homeGroup);
    declarePart("logoDisplay", m_logoDisplay);
    declarePart("lstMessages", m_lstMessages);
    declarePart("messageContainerScroller", m_messageContainerScroller);
    declarePart("newMessageStatusContainer", m_newMessageStatusContainer);
    declarePart("showNewMessageTransition", m_newMessageStatusOpenTransitionImpl);
    declarePart("closeNewMessageTransition", m_newMessageStatusCloseTransitionImpl);
    declarePart("btnEdit", m_btnEdit);
    declarePart("btnCancel", m_btnCancel);
    declarePart("btnRefresh", m_btnRefresh);

    declarePart("titleDisplay", m_titleDisplay);
    declarePart("accessoryTitleDisplay", m_accessoryTitleDisplay);
    declarePart("fadeIn", m_fadeIn);
    declarePart("fadeOut", m_fadeOut);
    declarePart("txtaTraceOutput", m_txtaTraceOutput);
    declarePart("btnResetRegistration", m_btnResetRegistration);
    declarePart("btnGetNewMessages", m_btnGetNewMessages);

    connect(&stage(), &Stage::orientationChanged, this,
            [this] { traceOutput(stage().isPortrait() ? "\nPortrait" : "\nLandscape"); });
}

HomeView::~HomeView()
{
    destroySkin();
}

void HomeView::setHomeViewState(const QString& face)
{
    if (updateAndNotify(this, m_homeViewState, face, &HomeView::homeViewStateChanged))
        invalidateSkinState();
}

void HomeView::setMessages(const QList<MessageVO*>& messages)
{
    m_messages.assign(newestFirst(messages));
    invalidateProperties();
}

kit::ScrollPositionVO* HomeView::scrollPositionVO()
{
    if (!m_scrollPosition)
        m_scrollPosition = new kit::ScrollPositionVO(this);
    if (const kit::MobileScroller* scroller = m_messageContainerScroller) {
        m_scrollPosition->setVerticalScrollPosition(scroller->verticalScrollPosition());
        m_scrollPosition->setHorizontalScrollPosition(scroller->horizontalScrollPosition());
    }
    return m_scrollPosition;
}

void HomeView::dispatchGetNewMessageService()
{
    if (std::exchange(m_isNewMessageStatusOpen, true))
        return;
    newMessageStatusOpenTransition();
    raiseActionEvent(GET_NEWMESSAGE_ONSWIPE);
}

void HomeView::newMessageStatusOpenTransition()
{
    control(m_newMessageStatusCloseTransitionImpl, "stop");
    control(m_newMessageStatusOpenTransitionImpl, "restart");
}

void HomeView::newMessageStatusCloseTransition()
{
    if (!std::exchange(m_isNewMessageStatusOpen, false))
        return;
    control(m_newMessageStatusOpenTransitionImpl, "stop");
    control(m_newMessageStatusCloseTransitionImpl, "restart");
}

void HomeView::hideNewMessageStatusOnAlertOpen()
{
    m_isNewMessageStatusOpen = false;
    control(m_newMessageStatusOpenTransitionImpl, "stop");
    control(m_newMessageStatusCloseTransitionImpl, "stop");
    setPartProperty(m_newMessageStatusContainer, "height", 0);
}

void HomeView::setTestLastMessageTime(const QDateTime& time)
{
    updateAndNotify(this, m_testLastMessageTime, time, &HomeView::testLastMessageTimeChanged);
}

void HomeView::traceOutput(const QString& text, bool append)
{
    if (!m_txtaTraceOutput)
        return;
    const QString earlier = append ? m_txtaTraceOutput->property("text").toString() : QString();
    m_txtaTraceOutput->setProperty("text", QString(earlier + text));
}

void HomeView::manageEventListeners(bool adding, QObject* part)
{
    ScreenView::manageEventListeners(adding, part);
    if (!adding)
        return;

    const auto onClick = [this, part](kit::Button* button, auto work) {
        if (button == part)
            connect(button, &kit::Button::clicked, this, work);
    };
    onClick(m_btnEdit, [this] { setEditing(true); });
    onClick(m_btnCancel, [this] { setEditing(false); });
    onClick(m_btnRefresh, [this] { dispatchGetNewMessageService(); });
    onClick(m_btnResetRegistration, [this] { raiseTest(TEST_RESET_REGISTRATION); });
    onClick(m_btnGetNewMessages, [this] { raiseTest(TEST_GET_NEW_MESSAGES); });

    if (part == m_lstMessages) {
        listenToList();
        // The inbox may have been loaded while another face showed.
        m_messages.markChanged();
        invalidateProperties();
    } else if (part == m_messageContainerScroller) {
        connect(m_messageContainerScroller, &kit::MobileScroller::verticalScrollPositionChanged,
                this, [this] {
                    raiseActionEvent(UPDATE_SCROLL_POSITION, false,
                                     QVariant::fromValue(scrollPositionVO()));
                });
    }
}

void HomeView::commitProperties()
{
    ScreenView::commitProperties();
    if (m_messages.takeChange() && *m_messages && m_lstMessages)
        showMessages();
}

void HomeView::listenToList()
{
    addEventListener(m_lstMessages, MessageList::SELECTED_MESSAGEID_CHANGED, this, [this](Event&) {
        raiseActionEvent(MESSAGEID_CHANGE, false, m_lstMessages->selectedMessageID());
    });
    addEventListener(m_lstMessages, MessageList::SELECTED_DELETEID_CHANGED, this, [this](Event&) {
        raiseActionEvent(DELETEID_CHANGE, false, m_lstMessages->selectedDeleteID());
    });
    connect(m_lstMessages, &MessageList::swiped, this, &HomeView::dispatchGetNewMessageService);
}

void HomeView::showMessages()
{
    const QList<MessageVO*>& messages = **m_messages;
    const bool scrolls = messages.size() > MOST_MESSAGES_WITHOUT_SCROLLING;
    // Read first: new rows start at the top, and that position is reported like any other.
    const qreal position = scrolls ? positionAfterReload() : 0;

    // The same messages keep their rows, and so the focus and the slide of the delete icons.
    const auto focus = m_lstMessages->rowFocusOf(focusedControl());
    MessageVO* focusedMessage = focus ? m_shownMessages.items().value(focus->row) : nullptr;
    const bool isRenewed = messages != m_shownMessages.items();
    if (isRenewed)
        m_shownMessages.setItems(messages);
    m_lstMessages->setDataProvider(QVariant::fromValue<QObject*>(&m_shownMessages));
    m_lstMessages->scrollTo(position);
    if (m_messageContainerScroller)
        m_messageContainerScroller->setScrollingEnabled(scrolls);

    // New rows would leave the keyboard's focus nowhere. A deleted message's row hands it to the
    // one that takes its place, or to the one before it when it was the last.
    if (isRenewed && focus && !messages.isEmpty()) {
        const qsizetype kept = messages.indexOf(focusedMessage);
        const qsizetype row =
            kept >= 0 ? kept : std::min(qsizetype(focus->row), messages.size() - 1);
        m_lstMessages->focusRow({int(row), focus->stop, focus->isShown});
    }
}

QQuickItem* HomeView::focusedControl() const
{
    QQuickItem* item = scopedFocusItem();
    while (item && item->isFocusScope() && item->scopedFocusItem())
        item = item->scopedFocusItem();
    return item;
}

qreal HomeView::positionAfterReload() const
{
    const int minimum =
        stage().isPortrait() ? minimumScrollableItemsPortrait : minimumScrollableItemsLandscape;
    return m_scrollPosition && (*m_messages)->size() > minimum
        ? m_scrollPosition->verticalScrollPosition()
        : m_lstMessages->verticalScrollPosition();
}

void HomeView::setEditing(bool editing)
{
    kit::Button* tapped = editing ? m_btnEdit : m_btnCancel;
    kit::Button* successor = editing ? m_btnCancel : m_btnEdit;
    offer(successor, true);
    if (successor && tapped->hasActiveFocus())
        successor->forceActiveFocus(Qt::TabFocusReason);
    offer(tapped, false);

    if (m_lstMessages)
        m_lstMessages->setListEditable(editing);
    raiseActionEvent(editing ? SHOW_EDITABLE_MESSAGES_LIST : HIDE_EDITABLE_MESSAGES_LIST, false);
}

void HomeView::raiseTest(const QString& name)
{
    raiseActionEvent(TestingConstants::TEST, false,
                     QVariant::fromValue(kit::NameValuePairVO(name)));
}

} // namespace app
