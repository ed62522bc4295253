/*
 * Maps request notifications to commands and carries them out on the registration, message and
 * benefit proxies. Each command unpacks the body, and most of them check it before they touch a
 * proxy. The market and retirement group requests share one selection routine, and the two row
 * switches share one test for the number 1. Commands hold no state of their own, so what they
 * change lives on in the proxies.
 */
#include "app/controller/model/ModelCommands.h"

#include "app/base/constants/ApplicationNotifs.h"
#include "app/controller/model/ServiceFailedCommand.h"
#include "app/model/BenefitProxy.h"
#include "app/model/MessageProxy.h"
#include "app/model/RegistrationProxy.h"
#include "app/model/vo/MessageVO.h"
#include "app/model/vo/RegistrationVO.h"
#include "kit/vo/NameValuePairVO.h"
#include "platform/text/Conversions.h"

using platform::Notification;

namespace app {

namespace {

// Compared as text, since ids arrive as text. It is tested ahead of the lookup, so a record with
// this id could not be selected.
constexpr auto NO_SELECTION = "-1";

// Record is deduced from both the setter and the list, so pairing the market setter with the
// retirement groups does not compile. The setter takes an optional: nullopt clears the selection,
// and a found record replaces it. A body that is no text returns early, before toString could turn
// a number into an id.
template <typename Record>
void selectById(BenefitProxy& benefits, void (BenefitProxy::*select)(std::optional<Record>),
                const QList<Record>& records, const QVariant& id)
{
    if (!platform::isText(id))
        return;
    if (id.toString() == NO_SELECTION)
        (benefits.*select)(std::nullopt);
    else if (const auto record = findById(records, id.toString()))
        (benefits.*select)(record);
}

bool isNumberOne(const QVariant& code)
{
    return platform::isNumber(code) && code.toDouble() == 1;
}

} // namespace

void registerModelCommands(platform::Facade& facade)
{
    using Names = ApplicationNotifs;
    facade.registerCommand<RegisterDeviceCommand>(Names::REGISTER_WITH_RUX);
    facade.registerCommand<UpdateMessageCommand>(Names::UPDATE_MESSAGE);
    facade.registerCommand<AddMessageCommand>(Names::ADD_MESSAGE);
    facade.registerCommand<GetNewMessagesCommand>(Names::GET_NEW_MESSAGES);
    // A second name for the same command: this notification starts a fetch too, with the id that
    // RegistrationProxy holds by then.
    facade.registerCommand<GetNewMessagesCommand>(Names::REGISTERED_DEVICE);
    facade.registerCommand<UpdateMarketCommand>(Names::UPDATE_MARKET);
    facade.registerCommand<ChangeMarketCommand>(Names::CHANGE_MARKET);
    facade.registerCommand<UpdateRetirementGroupCommand>(Names::UPDATE_RETIREMENT_GROUP);
    facade.registerCommand<UpdateBenefitTypeCommand>(Names::UPDATE_BENEFIT_TYPE);
    facade.registerCommand<UpdateRestorationCommand>(Names::UPDATE_RESTORATION);
    facade.registerCommand<UpdateSERPCommand>(Names::UPDATE_SERP);
    facade.registerCommand<UpdateOptionIdCommand>(Names::UPDATE_OPTIONID);
    facade.registerCommand<ServiceFailedCommand>(Names::SHOW_SERVICE_FAILED_POPUP);
}

void RegisterDeviceCommand::execute(const Notification& notification)
{
    // The body carries a pointer, and value() gives null when it holds another type. The object
    // must still exist while this runs, because it is read through that pointer.
    if (const auto* vo = notification.body.value<RegistrationVO*>())
        proxy<RegistrationProxy>().registerDevice(*vo);
}

void UpdateMessageCommand::execute(const Notification& notification)
{
    // The pair is handed over unchecked, and a body of another type arrives as a
    // default-constructed pair.
    proxy<MessageProxy>().update(notification.body.value<kit::NameValuePairVO>());
}

void AddMessageCommand::execute(const Notification& notification)
{
    if (const auto* message = notification.body.value<MessageVO*>())
        proxy<MessageProxy>().addMessage(*message);
}

void GetNewMessagesCommand::execute(const Notification&)
{
    const QString registrationId = proxy<RegistrationProxy>().registrationId();
    // An empty id means that there is nothing to fetch for. This covers a request that comes
    // before the device has registered.
    if (registrationId.isEmpty()) {
        // No fetch will answer, so the strip that a swipe opened closes at once.
        sendNotification(ApplicationNotifs::GET_NEWMESSAGE_STATUS_CLOSE);
        return;
    }
    proxy<MessageProxy>().getNewMessages(registrationId);
}

void UpdateMarketCommand::execute(const Notification& notification)
{
    // One reference serves both the setter and the list, so the id is looked up in the catalogue
    // of the very proxy that gets changed.
    auto& benefits = proxy<BenefitProxy>();
    selectById(benefits, &BenefitProxy::setSelectedMarketVO, benefits.benefitVO().markets,
               notification.body);
}

void ChangeMarketCommand::execute(const Notification&)
{
    proxy<BenefitProxy>().resetMarket();
}

void UpdateRetirementGroupCommand::execute(const Notification& notification)
{
    auto& benefits = proxy<BenefitProxy>();
    selectById(benefits, &BenefitProxy::setSelectedRetirementGroupVO,
               benefits.benefitVO().retirementGroups, notification.body);
}

void UpdateBenefitTypeCommand::execute(const Notification& notification)
{
    // Without this test, value() would turn a body of another type into a default-constructed
    // BenefitTypeVO, and that would replace the current choice.
    if (notification.body.canConvert<BenefitTypeVO>())
        proxy<BenefitProxy>().setSelectedHealthBenefitTypeVO(
            notification.body.value<BenefitTypeVO>());
}

void UpdateRestorationCommand::execute(const Notification& notification)
{
    // The flag is assigned on each request, so a body that is missing or no number also switches a
    // shown row off.
    proxy<BenefitProxy>().isRestorationShown = isNumberOne(notification.body);
}

void UpdateSERPCommand::execute(const Notification& notification)
{
    proxy<BenefitProxy>().isSerpShown = isNumberOne(notification.body);
}

void UpdateOptionIdCommand::execute(const Notification& notification)
{
    const QString code = notification.body.toString();
    const bool isText = platform::isText(notification.body);
    // None and empty text leave the stored code as it is. All other bodies go on and store
    // something.
    if (platform::isNone(notification.body) || (isText && code.isEmpty()))
        return;

    auto& benefits = proxy<BenefitProxy>();
    // Only text is looked up. A text code that is a key of the map is stored as it is, while an
    // unknown text or a number such as 12 ends as OUT_OF_AREA_PLAN_CODE.
    const bool isKnown = isText && benefits.benefitVO().optionMendrelLevelMap.contains(code);
    benefits.updateMedicalPlanCode(isKnown ? code : BenefitProxy::OUT_OF_AREA_PLAN_CODE);
}

} // namespace app
