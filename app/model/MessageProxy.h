#pragma once

#include "app/model/InboxStore.h"
#include "kit/framework/CalculatorProxy.h"

#include <QDateTime>
#include <QObject>

#include <optional>

class QJsonArray;

namespace platform {
struct HttpFault;
struct HttpResponse;
} // namespace platform

namespace app {

struct MessageFields;
class MessageVO;

/// The inbox: keeps the messages and their marks, stores them, and fetches new ones.
///
/// Every MessageVO that it hands out lives as long as the proxy, a deleted one too, since a row or
/// a screen that is sliding away may show it for some frames more.
class MessageProxy : public kit::CalculatorProxy {
public:
    static constexpr auto NAME = "MessageProxy";
    static constexpr auto FETCH_FAIL_MESSAGE =
        "Failed to retrieve latest messages. Please try again later.";
    static constexpr auto SAVE_FAIL_MESSAGE =
        "The device's storage cannot be written, so the latest changes to your inbox may not be "
        "kept.";

    MessageProxy();

    void initialise(int /*startIndex*/ = 0) override {}
    /// Carries out the inbox action that the pair names.
    void update(const kit::NameValuePairVO& pair) override;

    /// In the order of their arrival.
    const QList<MessageVO*>& getMessages() const { return m_messages; }
    /// The first message of that id, or null.
    MessageVO* findMessage(const std::optional<QString>& id) const;
    MessageVO* getSelectedMessageVO() const { return findMessage(m_selectedMessageID); }

    int getUnreadmessageCount() const;
    void refreshUnreadMessageCount() const;

    /// The time of the newest message received, from which the next fetch asks.
    const std::optional<QDateTime>& lastGetTime() const { return m_lastGetTime; }
    void setLastGetTime(const QDateTime& time);

    void loadMessages();
    /// Deletes the files. The inbox in memory stays as it is.
    void resetMessages();

    /// Appends a copy, whether or not the inbox already holds its id.
    void addMessage(const MessageVO& message);
    /// Merges the entries of a reply. False when they are the service's report of an error.
    bool addMessages(const QJsonArray& entries);

    void getNewMessages(const QString& registrationId);

    /// Makes loading start a missing inbox with three test messages.
    void setIsEnvironmentDev(bool dev) { m_isEnvironmentDev = dev; }
    /// Makes each fetch invent two messages, and ask no server.
    void setIsLocalNewMessages(bool local) { m_isLocalNewMessages = local; }

private:
    void openMessage(const QString& id);
    void markForDeletion(const kit::NameValuePairVO& pair);
    void deleteMessage(std::optional<QString>& id);
    void setEditable(bool editable);

    void append(MessageFields fields);
    QDateTime guessLastGetTime() const;
    void raiseLastGetTime(const QDateTime& time);
    void saveMessages();
    void storeMessages();
    void storeLastGetTime();

    void handleReply(const platform::HttpResponse& response);
    void handleFault(const platform::HttpFault& fault);
    bool checkReply(const platform::HttpResponse& response) const;
    bool applyReply(const QByteArray& body);
    void addLocalMessages();
    void warn(const QString& text) const;

    QObject m_messageOwner;
    QList<MessageVO*> m_messages;
    std::optional<QDateTime> m_lastGetTime;
    std::optional<QString> m_selectedMessageID;
    std::optional<QString> m_selectedMessageIDForDeletion;

    InboxStore m_store;
    bool m_areMessagesStored = true;
    bool m_isLastGetTimeStored = true;
    bool m_hasWarnedOfStorage = false;

    bool m_isEnvironmentDev = false;
    bool m_isLocalNewMessages = false;
};

} // namespace app
