#pragma once

namespace kit {

/// The names of the kit's notifications.
struct Notifications {
    // Start-up and view mediators
    static constexpr auto STARTUP = "STARTUP";
    static constexpr auto REGISTER_VIEW_MEDIATOR = "REGISTER_VIEW_MEDIATOR";
    static constexpr auto REMOVE_VIEW_MEDIATOR = "REMOVE_VIEW_MEDIATOR";

    // Analytics, e-mail, printing and other services of the shell
    static constexpr auto SET_GOOGLE_ANALYTICS = "setGoogleAnalytics";
    static constexpr auto TOGGLE_SERVICE_BUSY_INDICATOR = "toggleServiceBusyIndicator";
    static constexpr auto STATE_CHANGE_TRANSITION_FINISHED = "stateChangeTransitionFinished";
    static constexpr auto BV_API_CALL_FAILED = "bvAPICallFailed";
    static constexpr auto SHOW_MESSAGE = "SHOW_MESSAGE";
    static constexpr auto SEND_EMAIL = "sendEmail";
    static constexpr auto SHOW_EMAIL_POPUP = "showEmailPopup";
    static constexpr auto HIDE_EMAIL_POPUP = "hideEmailPopup";
    static constexpr auto SEND_EMAIL_SUCCESS = "sendEmailSuccess";
    static constexpr auto SEND_EMAIL_FAILED = "sendEmailFailed";
    static constexpr auto RESTORE_APP_STATE = "RESTORE_APP_STATE";
    static constexpr auto PRINT_TO_PRINTER = "PRINT_TO_PRINTER";
    static constexpr auto PRINT_TO_PDF = "PRINT_TO_PDF";
    static constexpr auto SAVEAS_CANCELLED = "SAVEAS_CANCELLED";

    // Calculator data
    static constexpr auto INITIALISE = "initialise";
    static constexpr auto INITIALISED = "initialised";
    static constexpr auto INITIALISE_FAILED = "initialiseFailed";
    static constexpr auto UPDATE = "update";
    static constexpr auto UPDATED = "updated";
    static constexpr auto RECALCULATE = "recalculate";
    static constexpr auto RECALCULATED = "recalculated";
    static constexpr auto RETRIEVE_CONTENT_DATA = "retrieveContentData";
    static constexpr auto RETRIEVED_CONTENT_DATA = "retrievedContentData";
    static constexpr auto RETRIEVED_CONTENT_DATA_FAILED = "retrievedContentDataFailed";
    static constexpr auto RETRIEVE_APP_DATA = "retrieveAppData";
    static constexpr auto RETRIEVED_APP_DATA = "retrievedAppData";
    static constexpr auto RETRIEVED_APP_DATA_FAILED = "retrievedAppDataFailed";
    static constexpr auto RETRIEVE_CALCULATE_DATA = "retrieveCalculateData";
    static constexpr auto RETRIEVED_CALCULATE_DATA = "retrievedCalculateData";
    static constexpr auto RETRIEVE_CALCULATE_DATA_FAILED = "retrieveCalculateDataFailed";
    static constexpr auto RETRIEVE_CALCULATE_DATA_SECURITY_FAILED =
        "retrieveCalculateDataSecurityFailed";
    static constexpr auto RETRIEVE_CALCULATE_DATA_JSON_PARSING_FAILED =
        "retrieveCalculateDataJsonParsingFailed";
    static constexpr auto RETRIEVE_CP_DATA = "retrieveCpData";
    static constexpr auto RETRIEVED_CP_DATA = "retrievedCpData";
    static constexpr auto RETRIEVED_CP_DATA_FAILED = "retrievedCpDataFailed";
    static constexpr auto RETRIEVE_FUND_DATA = "retrieveFundData";
    static constexpr auto RETRIEVED_FUND_DATA = "retrievedFundData";
    static constexpr auto RETRIEVED_FUND_DATA_FAILED = "retrievedFundDataFailed";
    static constexpr auto RETRIEVE_STATIC_DATA = "retrieveStaticData";
    static constexpr auto RETRIEVED_STATIC_DATA = "retrievedStaticData";
    static constexpr auto RETRIEVED_STATIC_DATA_FAILED = "retrievedStaticDataFailed";
    static constexpr auto RETRIEVED_MEMBER_DATA = "retrieveMemberData";
    static constexpr auto RETRIEVED_CONTENTS_DATA = "retrieveContentsData";
    static constexpr auto RETRIEVED_RETPLANNER_DATA = "retrieveRetplannerData";
    static constexpr auto LIST_SAVE = "LIST_SAVE";
    static constexpr auto LIST_SAVED = "LIST_SAVED";
    static constexpr auto LIST_SAVE_FAILED = "LIST_SAVE_FAILED";

    // User data and accounts
    static constexpr auto USERDATA_SAVE_PROMPT = "USERDATA_SAVE_PROMPT";
    static constexpr auto USERDATA_SAVE = "USERDATA_SAVE";
    static constexpr auto USERDATA_SAVED = "USERDATA_SAVED";
    static constexpr auto USERDATA_SAVE_FAILED = "USERDATA_SAVE_FAILED";
    static constexpr auto USERDATA_RETRIEVE_PROMPT = "USERDATA_RETRIEVE_PROMPT";
    static constexpr auto USERDATA_RETRIEVE = "USERDATA_RETRIEVE";
    static constexpr auto USERDATA_RETRIEVED = "USERDATA_RETRIEVED";
    static constexpr auto USERDATA_RETRIEVE_FAILED = "USERDATA_RETRIEVE_FAILED";
    static constexpr auto USERINFO_RETRIEVE = "USERINFO_RETRIEVE";
    static constexpr auto USERINFO_RETRIEVED = "USERINFO_RETRIEVED";
    static constexpr auto USERINFO_RETRIEVE_FAILED = "USERINFO_RETRIEVE_FAILED";
    static constexpr auto USERINFO_DELETE = "USERINFO_DELETE";
    static constexpr auto USERINFO_DELETED = "USERINFO_DELETED";
    static constexpr auto USERINFO_DELETE_FAILED = "USERINFO_DELETE_FAILED";
    static constexpr auto LOGIN = "LOGIN";
    static constexpr auto LOGIN_PROMPT = "LOGIN_PROMPT";
    static constexpr auto LOGIN_COMPLETED = "LOGIN_COMPLETED";
    static constexpr auto LOGIN_FAILED = "LOGIN_FAILED";
    static constexpr auto LOGOUT = "LOGOUT";
    static constexpr auto LOGOUT_COMPLETED = "LOGOUT_COMPLETED";
    static constexpr auto LOGOUT_FAILED = "LOGOUT_FAILED";
    static constexpr auto REGISTER_PROMPT = "REGISTER_PROMPT";
    static constexpr auto REGISTER_CANCEL = "REGISTER_CANCEL";
    static constexpr auto REGISTER = "REGISTER";
    static constexpr auto REGISTER_COMPLETED = "REGISTER_COMPLETED";
    static constexpr auto REGISTER_FAILED = "REGISTER_FAILED";
    static constexpr auto PASSWORD_RESET = "PASSWORD_RESET";
    static constexpr auto PASSWORD_RESET_COMPLETED = "PASSWORD_RESET_COMPLETED";
    static constexpr auto PASSWORD_RESET_FAILED = "PASSWORD_RESET_FAILED";
};

} // namespace kit
