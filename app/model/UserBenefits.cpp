/*
 * Turns the UserBenefits object of a service reply into one notification per selection. Texts that
 * are missing become an empty variant, and codes that stand for numbers are converted first.
 */
#include "app/model/UserBenefits.h"

#include "app/base/constants/ApplicationNotifs.h"
#include "platform/mvc/Notifier.h"
#include "platform/text/Conversions.h"

#include <QJsonObject>

namespace app {

namespace {

QVariant textOrNone(const QJsonValue& value)
{
    // A missing key, a null or a number all give an invalid variant, which a listener can tell
    // from an empty text.
    return value.isString() ? value.toVariant() : QVariant();
}

double decimalNumber(const QJsonValue& value)
{
    return platform::leadingNumber(platform::toText(value.toVariant()));
}

} // namespace

void announceUserBenefits(const platform::Notifier& sender, const QJsonObject& reply)
{
    const QJsonValue benefits = reply["UserBenefits"];
    // Without the object nothing is sent; with it, a field that is absent is still announced, with
    // an empty value or whatever number the conversion gives.
    if (!benefits.isObject())
        return;

    sender.sendNotification(ApplicationNotifs::UPDATE_MARKET, textOrNone(benefits["Market"]));
    sender.sendNotification(ApplicationNotifs::UPDATE_RETIREMENT_GROUP,
                            textOrNone(benefits["RetirementOption"]));
    sender.sendNotification(ApplicationNotifs::UPDATE_RESTORATION,
                            decimalNumber(benefits["RestorationCode"]));
    sender.sendNotification(ApplicationNotifs::UPDATE_SERP,
                            decimalNumber(benefits["ExecSERPCode"]));
    // Sent as it came, so a number stays a number and a text stays a text.
    sender.sendNotification(ApplicationNotifs::UPDATE_OPTIONID,
                            benefits["MedicalPlanCode"].toVariant());
}

} // namespace app
