#pragma once

#include "app/base/components/MessageList.h"
#include "app/base/components/NoMarketOrBenefitsOptionWarning.h"
#include "app/view/components/RegistrationView.h"
#include "app/view/components/ScreenView.h"
#include "kit/ui/components/Button.h"
#include "kit/ui/components/MobileScroller.h"
#include "kit/vo/ScrollPositionVO.h"
#include "platform/core/ListModel.h"
#include "platform/core/Tracked.h"

#include <QDateTime>

namespace app {

class MessageVO;

/// The first screen, which lives for the whole run. It shows one of three faces: the registration
/// form, a warning, or the inbox. A face's parts exist from the moment it is first chosen.
class HomeView : public app::ScreenView {
    Q_OBJECT
    QML_ELEMENT
    /// The face, which is the skin's state too.
    Q_PROPERTY(
        QString homeViewState READ homeViewState WRITE setHomeViewState NOTIFY homeViewStateChanged)
    /// The time of the newest message, for a developer's skin to show.
    Q_PROPERTY(QDateTime testLastMessageTime READ testLastMessageTime WRITE setTestLastMessageTime
                   NOTIFY testLastMessageTimeChanged)

public:
    static constexpr auto STATE_HOME = "homeState";
    static constexpr auto STATE_REGISTRATION = "registrationState";
    static constexpr auto STATE_NO_MARKET_OR_BENEFIT_OPTIONS = "noMarketOrBenefitOptionsState";
    static constexpr auto STATE_REGISTRATION_CONFIRM = "registrationConfirmState";

    /// The value of these two actions is a message's id.
    static constexpr auto MESSAGEID_CHANGE = "messageIDChange";
    static constexpr auto DELETEID_CHANGE = "deleteIDChange";
    static constexpr auto SHOW_EDITABLE_MESSAGES_LIST = "showEditableMessageList";
    static constexpr auto HIDE_EDITABLE_MESSAGES_LIST = "hideEditableMessageList";
    /// The action's value is the ScrollPositionVO.
    static constexpr auto UPDATE_SCROLL_POSITION = "updateScrollPosition";
    static constexpr auto GET_NEWMESSAGE_ONSWIPE = "getNewMessageOnSwipe";

    /// The tests that the developer's buttons ask for, with the action "Test".
    static constexpr auto TEST_RESET_REGISTRATION = "ResetRegistration";
    static constexpr auto TEST_GET_NEW_MESSAGES = "GetNewMessages";

    explicit HomeView(QQuickItem* parent = nullptr);
    ~HomeView() override;

    const QString& homeViewState() const { return m_homeViewState; }
    void setHomeViewState(const QString& face);
    RegistrationView* registrationView() const { return m_registrationView; }

    /// In the order of their arrival. The list shows the newest first.
    void setMessages(const QList<MessageVO*>& messages);

    /// The record itself is kept, and a long list returns to it after each reload.
    void setScrollPositionVO(kit::ScrollPositionVO* position) { m_scrollPosition = position; }
    /// Writes the list's present position into the record first.
    kit::ScrollPositionVO* scrollPositionVO();

    /// Opens the strip and asks for new messages, unless the strip is open already.
    void dispatchGetNewMessageService();
    bool isNewMessageStatusOpen() const { return m_isNewMessageStatusOpen; }
    void newMessageStatusOpenTransition();
    void newMessageStatusCloseTransition();
    /// Closes the strip at once.
    void hideNewMessageStatusOnAlertOpen();

    const QDateTime& testLastMessageTime() const { return m_testLastMessageTime; }
    void setTestLastMessageTime(const QDateTime& time);
    /// Does nothing in a skin without a trace area.
    void traceOutput(const QString& text = {}, bool append = true);

    /// The saved position is restored only to a list with more messages than this.
    int minimumScrollableItemsPortrait = 8;
    int minimumScrollableItemsLandscape = 5;

signals:
    void homeViewStateChanged();
    void testLastMessageTimeChanged();

protected:
    void manageEventListeners(bool adding, QObject* part) override;
    void commitProperties() override;
    QString getCurrentSkinState() override { return m_homeViewState; }

private:
    void listenToList();
    void showMessages();
    qreal positionAfterReload() const;
    /// Also while a pop-up has the keyboard's focus, which comes back to this control.
    QQuickItem* focusedControl() const;
    void setEditing(bool editing);
    void raiseTest(const QString& name);

    QString m_homeViewState = STATE_NORMAL;
    QDateTime m_testLastMessageTime;

    /// None until the inbox is first loaded.
    platform::Tracked<std::optional<QList<MessageVO*>>> m_messages;
    platform::ListModel<MessageVO*> m_shownMessages;
    QPointer<kit::ScrollPositionVO> m_scrollPosition;
    bool m_isNewMessageStatusOpen = false;

    QPointer<RegistrationView> m_registrationView;
    QPointer<NoMarketOrBenefitsOptionWarning> m_noMarketOrBenefitsOptionWarning;
    QPointer<QQuickItem> m_homeGroup;
    QPointer<QQuickItem> m_logoDisplay;
    QPointer<MessageList> m_lstMessages;
    QPointer<kit::MobileScroller> m_messageContainerScroller;
    QPointer<QQuickItem> m_newMessageStatusContainer;
    QPointer<QObject> m_newMessageStatusOpenTransitionImpl;
    QPointer<QObject> m_newMessageStatusCloseTransitionImpl;
    QPointer<kit::Button> m_btnEdit;
    QPointer<kit::Button> m_btnCancel;
    QPointer<kit::Button> m_btnRefresh;

    QPointer<QQuickItem> m_titleDisplay;
    QPointer<QQuickItem> m_accessoryTitleDisplay;
    QPointer<QObject> m_fadeIn;
    QPointer<QObject> m_fadeOut;
    QPointer<QQuickItem> m_txtaTraceOutput;
    QPointer<kit::Button> m_btnResetRegistration;
    QPointer<kit::Button> m_btnGetNewMessages;
};

} // namespace app
