/*
 * Looks up a decision tree screen by the id in the notification's body and answers with a success
 * or a failure notification. Links go out as the proxy returns them. A screen's text is first
 * rendered with the coverage level that BenefitProxy holds at that moment.
 */
#include "app/controller/model/DecisionTreeCommands.h"

#include "app/base/constants/DecisionTreeNotifs.h"
#include "app/model/BenefitProxy.h"
#include "app/model/DecisionTreeProxy.h"
#include "kit/helper/MustacheScriptum.h"

namespace app {

namespace {

/// A body that is not an int gives 0, which no screen has.
int screenIdOf(const platform::Notification& notification)
{
    return notification.body.typeId() == QMetaType::Int ? notification.body.toInt() : 0;
}

/// A plan code without a level counts as out of area, so that no placeholder is ever shown.
QString withAmounts(const QString& content, const BenefitProxy& benefits)
{
    if (content.isEmpty())
        return content;
    // The level is looked up for each request, so a plan code that changes between two requests
    // shows in the second one.
    const auto level = findById(benefits.benefitVO().mendrelLevels, benefits.getMendrelLevelId());
    return kit::MustacheScriptum().render(content,
                                          QVariant::fromValue(level.value_or(MendrelLevelVO{})));
}

} // namespace

void DecisionTreeGetLinksCommand::execute(const platform::Notification& notification)
{
    if (const auto links = proxy<DecisionTreeProxy>().getLinks(screenIdOf(notification)))
        sendNotification(DecisionTreeNotifs::GET_LINKS_SUCCESS, *links);
    else
        sendNotification(DecisionTreeNotifs::GET_LINKS_FAILED);
}

void DecisionTreeGetScreenCommand::execute(const platform::Notification& notification)
{
    const auto* stored = proxy<DecisionTreeProxy>().getScreen(screenIdOf(notification));
    // The proxy gives a null pointer for an id that it does not have, 0 included, and the asker
    // then gets the failure.
    if (!stored) {
        sendNotification(DecisionTreeNotifs::GET_SCREEN_FAILED);
        return;
    }
    // The rendered text goes into a new screen object. The stored one keeps its placeholders,
    // without which a later request could not fill in another level's amounts.
    const QString content = withAmounts(stored->content(), proxy<BenefitProxy>());
    sendNotification(DecisionTreeNotifs::GET_SCREEN_SUCCESS,
                     std::make_shared<DecisionTreeScreenVO>(stored->id(), stored->type(),
                                                            stored->header(), content));
}

} // namespace app
