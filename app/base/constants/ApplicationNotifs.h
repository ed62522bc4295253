/*
 * Gathers the strings by which parts of the app address each other, grouped by subject. Some are
 * notifications in their own right; others are only the name inside a pair that a broader
 * notification carries, and the last group is neither. The constants are character pointers, so
 * compare them as strings: == between two of them compares addresses. Many values differ from
 * their constant's name, so search for both.
 */
#pragma once

namespace app {

/// The app's notification names. A request is a verb, and its answer the past tense. The facade
/// inherits them; they stand apart so that the model does not depend on it.
struct ApplicationNotifs {
    // Start-up
    static constexpr auto STARTUP = "startup";

    // Registration and push
    static constexpr auto REGISTER_WITH_RUX = "registerDevice";
    // The answer to "registerDevice". REGISTERED_DEVICE_CONFIRMED is a separate name, so an
    // observer of one does not hear the other.
    static constexpr auto REGISTERED_DEVICE = "registeredDevice";
    static constexpr auto REGISTERED_DEVICE_CONFIRMED = "registeredDeviceConfirmed";
    // Three outcomes follow: registered, registered with notifications off, and failed. An
    // observer that waits for the end of the request needs all three.
    static constexpr auto REGISTER_WITH_NOTIFICATION_SERVICE = "notificationServicesRegistration";
    static constexpr auto NOTIFICATION_SERVICES_REGISTERED = "notificationServicesRegistered";
    static constexpr auto NOTIFICATION_SERVICES_REGISTERED_NOTIF_OFF =
        "notificationServicesRegisteredNotifOff";
    static constexpr auto NOTIFICATION_SERVICES_REGISTRATION_FAILD =
        "notificationServicesRegistrationFaild";

    // Messages
    static constexpr auto UPDATE_MESSAGE = "updateMessage";
    // UPDATE_MESSAGE ends in this or in UPDATE_MESSAGE_FAIL. The kind of update is the name in the
    // request's pair, listed further down.
    static constexpr auto UPDATED_MESSAGE = "updatedMessage";
    static constexpr auto UPDATE_MESSAGE_FAIL = "updateMessageFail";
    // Reports a deletion. The requests are DELETE_MESSAGE_FROM_MESSAGE and
    // DELETE_MESSAGE_FROM_EDIT, which travel inside UPDATE_MESSAGE.
    static constexpr auto DELETED_MESSAGE = "deletedMessage";
    // One letter longer than DELETEID_CHANGE: this one is a notification, the other a name within
    // UPDATE_MESSAGE.
    static constexpr auto DELETEID_CHANGED = "deleteIDChanged";
    static constexpr auto VIEW_SELECTED_MESSAGE_DETAIL = "messageIDChangedAndViewMessageDetails";
    static constexpr auto NEW_MESSAGES_ADDED = "newMessagesAddedToExistingMessages";
    // Names no target state, unlike SHOW_EDITABLE_MESSAGES_LIST and HIDE_EDITABLE_MESSAGES_LIST.
    static constexpr auto TOGGLE_MESSAGE_EDITABLE_STATE = "toggleMessageEditableState";
    static constexpr auto GET_NEW_MESSAGES = "getNewMessages";
    // Only success has a notification here; GET_NEW_MESSAGES_FAIL is a name that
    // SHOW_WARNING_POPUP carries.
    static constexpr auto GET_NEW_MESSAGES_SUCCESS = "getNewMessagesSuccess";
    static constexpr auto REFRESH_UNREAD_MESSAGE_COUNT = "refreshUnreadMessageCount";
    static constexpr auto ADD_MESSAGE = "addMessage";
    static constexpr auto SAVED_MESSAGES = "successfullySavedMessagesLocally";
    // This and the BRUTEFORCE name are two distinct strings, so observing one does not cover the
    // other.
    static constexpr auto GET_NEWMESSAGE_STATUS_CLOSE = "getNewMessageStatusClose";
    static constexpr auto GET_NEWMESSAGE_STATUS_CLOSE_BRUTEFORCE =
        "getNewMessageStatusCloseBruteForce";
    static constexpr auto SHOW_EDIT_LIST = "showEditList";

    // Benefit selections
    static constexpr auto UPDATE_MARKET = "updateMarket";
    static constexpr auto UPDATED_MARKET = "updatedMarket";
    // A pair apart from UPDATE_MARKET and UPDATED_MARKET. Code that must follow both has to
    // observe both.
    static constexpr auto CHANGE_MARKET = "changeMarket";
    static constexpr auto CHANGED_MARKET = "changedMarket";
    static constexpr auto RESETTED_MARKET = "resettedMarket";
    static constexpr auto UPDATE_RETIREMENT_GROUP = "updateRetirementGroup";
    static constexpr auto UPDATED_RETIREMENT_GROUP = "updatedRetirementGroup";
    // The constant reads as a request, but its value is worded as an announcement that the reset
    // has taken place.
    static constexpr auto RESET_RETIREMENT_GROUP =
        "retirementGroupHasBeenResetAndLocalFileReferenceReset";
    static constexpr auto UPDATE_BENEFIT_TYPE = "updateSelectedBenefitTypeVO";
    static constexpr auto UPDATED_BENEFIT_TYPE = "updatedSelectedBenefitTypeVO";
    // This and UPDATE_SERP have no past-tense partner in this struct, unlike the benefit type and
    // the option ID.
    static constexpr auto UPDATE_RESTORATION = "updateRestoration";
    static constexpr auto UPDATE_SERP = "updateSERP";
    static constexpr auto UPDATE_OPTIONID = "updateOptionId";
    static constexpr auto UPDATED_OPTIONID = "updatedOptionId";

    // Pop-ups, screens and analytics
    static constexpr auto SHOW_WARNING_POPUP = "showWarningPopup";
    // A notification of its own, not a name within SHOW_WARNING_POPUP, despite the shared
    // beginning.
    static constexpr auto SHOW_WARNING_POPUP_NOBENEFITTYPES = "showWarningPopupNoBenefitTypes";
    static constexpr auto SHOW_SERVICE_FAILED_POPUP = "showServiceFailedPopup";
    static constexpr auto SHOW_DELETE_POPUP = "showDeletePopup";
    // No counterpart for hiding the indicator stands in this struct.
    static constexpr auto SHOW_BUSY_INDICATOR = "showBusyIndicator";
    static constexpr auto TRANSITIONED_HOME = "transitionedHome";
    static constexpr auto SHOW_SELECTED_QUESTION_DETAIL = "showSelectedQuestionDetail";
    static constexpr auto SET_GOOGLE_ANALYTICS = "setGoogleAnalytics";
    // The value says "BenefitsProvider" where the constant says BEN_OPT, so a search by one
    // wording misses the other.
    static constexpr auto SHOW_NO_MARKET_OR_BEN_OPT_WARNING =
        "showNoMarketOrBenefitsProviderWarning";
    static constexpr auto SHOW_STEP1_HELP = "showStep1Help";
    static constexpr auto REGISTER_HOME_VIEW_MEDIATOR = "registerHomeViewMediator";
    static constexpr auto REGISTER_REG_VIEW_MEDIATOR = "registerRegViewMediator";

    // Navigation
    static constexpr auto UPDATED_IS_OSTRELVELDERINITIALPOPUP_SHOWN =
        "updatedIsUseOstrelVelderInitialPopupShown";
    // The one notification for the history; the reset, append and remove requests below are names
    // within NavigationNotifs::UPDATE.
    static constexpr auto DECISION_TREE_HISTORY_UPDATED = "decisionTreeHistoryUpdated";

    // Names of the pair that SHOW_WARNING_POPUP carries
    static constexpr auto REGISTER_DEVICE_FAIL = "registerDeviceFail";
    // Observing this as a notification hears nothing of a pair: the observer must take
    // SHOW_WARNING_POPUP and look at the name inside.
    static constexpr auto GET_NEW_MESSAGES_FAIL = "getNewMessagesFail";

    // Names of the pair that UPDATE_MESSAGE carries
    static constexpr auto MESSAGEID_CHANGE = "messageIDChange";
    static constexpr auto DELETEID_CHANGE = "deleteIDChange";
    // Two names for deletion keep apart where it was asked for, the message itself or the edit
    // list.
    static constexpr auto DELETE_MESSAGE_FROM_MESSAGE = "deleteMessageFromMessage";
    static constexpr auto DELETE_MESSAGE_FROM_EDIT = "deleteMessageFromEdit";
    static constexpr auto SHOW_EDITABLE_MESSAGES_LIST = "showEditableMessagesList";
    static constexpr auto HIDE_EDITABLE_MESSAGES_LIST = "hideEditableMessageList";

    // Names of the pair that NavigationNotifs::UPDATE carries
    static constexpr auto UPDATE_SCROLL_POSITION = "updateScrollPosition";
    // Separate from UPDATE_SCROLL_POSITION, so that the help list's position is not taken for the
    // other one.
    static constexpr auto UPDATE_SCROLL_POSITION_HELPLIST = "updateScrollPositionHelpList";
    // The request; UPDATED_IS_OSTRELVELDERINITIALPOPUP_SHOWN above is the notification, one letter
    // longer.
    static constexpr auto UPDATE_IS_OSTRELVELDERINITIALPOPUP_SHOWN =
        "updateIsUseOstrelVelderInitialPopupShown";
    static constexpr auto DECISION_TREE_HISTORY_RESET = "decisionTreeHistoryReset";
    static constexpr auto DECISION_TREE_HISTORY_APPEND = "decisionTreeHistoryAppend";
    static constexpr auto DECISION_TREE_HISTORY_REMOVE = "decisionTreeHistoryRemove";

    // Values and actions that are no notifications
    static constexpr auto NULL_DEVICE_TOKEN = "NOT ENABLED";
    // Worded like the SHOW notifications above, but not one of them.
    static constexpr auto SHOW_REGISTRATION_WARNING = "showRegistrationWarning";
    static constexpr auto NEW_MESSAGE_ALERT = "newMessageAlert";
    static constexpr auto HOME_VIEW_SHOWN = "homeViewShown";
};

} // namespace app
