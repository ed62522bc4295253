#pragma once

#include <QDateTime>
#include <QObject>

namespace kit {

/// One item of the action list that a calculator keeps for its user.
struct UserListItemVO {
    Q_GADGET
    Q_PROPERTY(int listId MEMBER listId)
    Q_PROPERTY(int appId MEMBER appId)
    Q_PROPERTY(QString actionHeader MEMBER actionHeader)
    Q_PROPERTY(QString actionDescription MEMBER actionDescription)
    Q_PROPERTY(QDateTime completedDate MEMBER completedDate)
    Q_PROPERTY(int points MEMBER points)
    Q_PROPERTY(int actionType MEMBER actionType)
    Q_PROPERTY(int listType MEMBER listType)
    Q_PROPERTY(int reminderType MEMBER reminderType)
    Q_PROPERTY(int reminderFrequencyType MEMBER reminderFrequencyType)
    Q_PROPERTY(int statusType MEMBER statusType)

public:
    bool operator==(const UserListItemVO&) const = default;

    int listId = 0;
    int appId = 0;
    QString actionHeader{};
    QString actionDescription{};
    QDateTime completedDate{}; ///< Invalid while the item is open.
    int points = 0;
    int actionType = 0;
    int listType = 0;
    int reminderType = 0;
    int reminderFrequencyType = 0;
    int statusType = 0;
};

} // namespace kit
