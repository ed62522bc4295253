#pragma once

#include <QList>
#include <QString>

namespace tools {

struct Message {
    QString id;
    QString title;
    QString content;
    QString date{}; ///< In UTC, as in "2012-07-25 11:23:48.007". Such texts sort by time.
    int eventId = 0; ///< Of the push event that announced it, or 0.
};

/// An employee's selections, by the ids and codes of the app's catalogue.
struct Benefits {
    static constexpr auto NONE = "-1";

    QString market;
    QString retirementOption;
    QString medicalPlanCode;
    bool hasRestorationPlan = false;
    bool hasExecutivePlan = false;
};

struct Employee {
    QString id;
    int monthOfBirth = 0;
    int yearOfBirth = 0;
    QString zipCode;
    QString description;
    Benefits benefits;
    QList<Message> messages; ///< What a newly registered device finds waiting, oldest first.
};

} // namespace tools
