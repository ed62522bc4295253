/*
 * Fetches, saves and deletes a user's stored input, and saves the user list one item at a time.
 * retrieve(), save() and remove() describe their receivers as Answers and leave the choice of
 * client to request(). The take methods turn an answer into one of the notifications in OUTCOMES.
 * The list has its own path: saveListItem() sends one item, and takeListResult() sends the next
 * after a success, with m_listIndex as the position and m_listSave as the number of the current
 * run.
 */
#include "kit/framework/calculator/UserDataExchange.h"

#include "kit/framework/Notifications.h"
#include "kit/framework/calculator/CalculatorClients.h"
#include "kit/service/CalculatorDataServiceMobile.h"
#include "kit/service/ServiceUtils.h"
#include "kit/util/PlatformUtil.h"
#include "kit/util/XMLSerialiser.h"
#include "kit/util/XmlUtils.h"
#include "kit/vo/CalculatorVO.h"
#include "platform/device/Runtime.h"

using namespace platform;

namespace kit {

namespace {

// Retrieving gives no refusalText: its answers end in takeInput(), which needs just `done`.
struct Outcomes {
    const char* done;
    const char* failed;
    const char* faultText;
    const char* refusalText = nullptr; ///< For a status other than 200.
};

/// In the order of UserDataExchange::Request.
constexpr Outcomes OUTCOMES[] = {
    {Notifications::USERDATA_RETRIEVED, Notifications::USERDATA_RETRIEVE_FAILED,
     "Failed to get user data. "},
    {Notifications::USERDATA_SAVED, Notifications::USERDATA_SAVE_FAILED,
     "Failed to save user data. ", "Failed to save user data."},
    {Notifications::USERINFO_DELETED, Notifications::USERINFO_DELETE_FAILED,
     "Failed to delete user data. ", "Failed to delete user data."},
    {Notifications::LIST_SAVED, Notifications::LIST_SAVE_FAILED, "Failed to save list data. ",
     "Failed to save user list."},
};

} // namespace

/// Where a request's answer goes, with either kind of client.
struct UserDataExchange::Answers {
    // Null when the response type is neither XML nor JSON; request() then sends nothing over HTTP.
    // The bridge uses `callbacks` instead and does not look at this handler.
    CalculatorClients::ResultHandler onResult;
    CalculatorClients::FaultHandler onFault;
    CallbackNames callbacks;
};

UserDataExchange::UserDataExchange(CalculatorProxy& proxy)
    : m_proxy(proxy)
{
}

void UserDataExchange::retrieve(const QString& profile)
{
    const auto onResult = CalculatorClients::byResponseType(
        m_proxy.serviceResponseDataType(), &CalculatorProxy::handleGetUserDataResultXML,
        &CalculatorProxy::handleGetUserDataResultJSON);
    const Answers answers{onResult, &CalculatorProxy::handleGetUserDataFault,
                          CalculatorClients::GET_USER_DATA};
    // Generic, since request() calls it either with the bridge client and callback names or with a
    // direct client and HttpHandlers. The call happens before request() returns, so capturing by
    // reference is enough.
    request(answers, [&](auto&& client, const auto& handlers) {
        client.getUserData(ServiceUtils::appID(), profile, handlers, ServiceUtils::versionID());
    });
}

void UserDataExchange::save(const QString& profile)
{
    // The record is serialised here, before a client is chosen, as two texts: the user's
    // properties and the results.
    const UserInput input{m_proxy.record().toXml("vo", PropertyType::USER),
                          m_proxy.record().toXml("vo", PropertyType::RESULT)};
    const Answers answers{&CalculatorProxy::handleSaveUserDataResult,
                          &CalculatorProxy::handleSaveUserDataFault,
                          CalculatorClients::SAVE_USER_DATA};
    request(answers, [&](auto&& client, const auto& handlers) {
        client.saveUserData(ServiceUtils::appID(), profile, input, handlers,
                            ServiceUtils::versionID());
    });
}

void UserDataExchange::remove(const QString& profile)
{
    const Answers answers{&CalculatorProxy::handleDeleteUserInfoResult,
                          &CalculatorProxy::handleDeleteUserInfoFault,
                          ServiceReply::DELETE_USER_INFO};
    request(answers, [&](auto&& client, const auto& handlers) {
        client.deleteUserInfo(ServiceUtils::appID(), profile, handlers);
    });
}

void UserDataExchange::saveList()
{
    // An empty list sends no request and no notification. The check also gives saveListItem() a
    // valid first index.
    if (m_proxy.record().userList()->count() == 0)
        return;
    m_listIndex = 0;
    // Makes answers to an earlier run stale. If run 1 is still waiting when saveList() is called
    // again, the number becomes 2, and the late answer, which carries 1, is dropped instead of
    // moving the new run's index.
    ++m_listSave;
    saveListItem();
}

void UserDataExchange::takeXml(const HttpResponse& response)
{
    if (const auto problem = ServiceReply::checkResult(response)) {
        runtime().busyCursor().remove();
        m_proxy.sendNotification(Notifications::USERDATA_RETRIEVE_FAILED, *problem);
        m_proxy.sendNotification(Notifications::USERDATA_RETRIEVE_FAILED,
                                 "User input element not found.");
    } else {
        takeXml(response.text());
    }
}

void UserDataExchange::takeXml(const QString& text)
{
    takeInput([&](CalculatorVO& record) {
        record.fromXml(XMLSerialiser::findRecord(XmlUtils::parse(text)), /*isUserData*/ true);
    });
}

void UserDataExchange::takeJson(const HttpResponse& response)
{
    takeInput([&](CalculatorVO& record) { record.fromJSON(response.text()); });
}

void UserDataExchange::takeStatus(Request request, int status)
{
    runtime().busyCursor().remove();
    const Outcomes& outcomes = OUTCOMES[int(request)];
    // A save answered with status 500, for example, sends USERDATA_SAVE_FAILED with "Failed to
    // save user data."
    if (status == CalculatorProxy::STATUS_SUCCESS)
        m_proxy.sendNotification(outcomes.done);
    else
        m_proxy.sendNotification(outcomes.failed, outcomes.refusalText);
}

void UserDataExchange::takeListResult(const HttpResponse& response)
{
    const bool isSaved = response.status == CalculatorProxy::STATUS_SUCCESS;
    // With three items, the first two successes raise the index to 1 and 2 and send the next item;
    // the third raises it to 3, and LIST_SAVED goes out once for the whole list. A refusal leaves
    // the index alone and ends the run, so the remaining items are not sent.
    if (isSaved && ++m_listIndex < m_proxy.record().userList()->count()) {
        runtime().busyCursor().remove();
        saveListItem();
    } else {
        takeStatus(Request::SaveList, response.status);
    }
}

void UserDataExchange::takeFault(Request request, const QString& text)
{
    runtime().busyCursor().remove();
    const Outcomes& outcomes = OUTCOMES[int(request)];
    m_proxy.sendNotification(outcomes.failed, outcomes.faultText + text);
}

/// Calls `send` with a new client of the kind that serves here, and the handlers for it.
template <typename Send>
void UserDataExchange::request(const Answers& answers, Send send)
{
    const CalculatorClients clients(m_proxy);
    if (clients.usesBridge()) {
        send(CalculatorDataServiceMobile(), clients.callbacks(answers.callbacks));
        runtime().busyCursor().show();
    } else if (PlatformUtil::isApplicationPlatformMobile()) {
        // Reached with the type "local" on a mobile platform, where any other type uses the
        // bridge. The fault handler is called later with NO_CLIENT.
        clients.failWithoutClient(answers.onFault);
    } else if (answers.onResult) {
        // The client is not null, because the bridge was ruled out above. It is destroyed once
        // `send` has returned.
        send(*clients.directClient(), clients.handlers(answers.onResult, answers.onFault));
        // The local client never answers, so nothing would remove a cursor shown for it.
        if (!clients.isLocal())
            runtime().busyCursor().show();
    }
}

void UserDataExchange::takeInput(const std::function<void(CalculatorVO&)>& fill)
{
    // Comes before the fill, so that the cursor goes even when applyInput() returns false;
    // USERDATA_RETRIEVED is then not sent.
    runtime().busyCursor().remove();
    if (m_proxy.applyInput(fill))
        m_proxy.sendNotification(OUTCOMES[int(Request::Retrieve)].done);
}

void UserDataExchange::saveListItem()
{
    const CalculatorClients clients(m_proxy);
    const auto client = clients.directClient();
    // The list has no route over the bridge: where requests would use it, the save ends with
    // NO_CLIENT.
    if (!client) {
        clients.failWithoutClient(&CalculatorProxy::handleSaveUserListFault);
        return;
    }

    // The run's number is captured by value and compared on arrival, while `this` must still exist
    // then.
    const auto onResult = [this, listSave = m_listSave](const HttpResponse& response) {
        if (listSave == m_listSave)
            m_proxy.handleSaveUserListResult(response);
    };
    const auto onFault = [this, listSave = m_listSave](const HttpFault& fault) {
        if (listSave == m_listSave)
            m_proxy.handleSaveUserListFault(fault.detail);
    };
    // The index is in range: saveList() starts at 0 with a list that is not empty, and
    // takeListResult() compares the raised index with the current count before it calls this
    // again.
    const UserListItemVO item = m_proxy.record().userList()->items().at(m_listIndex);
    client->saveUserList(ServiceUtils::appID(), item.listType, item.actionType, item.actionHeader,
                         item.actionDescription, {m_proxy.lifetime(), onResult, onFault});
}

} // namespace kit
