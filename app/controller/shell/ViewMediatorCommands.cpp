#include "app/controller/shell/ViewMediatorCommands.h"

#include "app/view/ScreenMediators.h"
#include "platform/mvc/Mediator.h"

namespace app {

namespace {

constexpr int NO_INDEX = -1;
constexpr auto HOME_MEDIATOR = "HomeMediator1";

QString mediatorClassOf(const QObject& view)
{
    return view.property("mediator").toString();
}

QStringList companionsOf(const QString& mediatorName)
{
    static const QHash<QString, QStringList> companions{
        {"BenefitProvidersMediator1",
         {"BenefitProvidersHomeMediator1", "BenefitProvidersSelectorMediator1",
          "NavigationMediator2"}},
        {"MessageMediator1", {"NavigationMediator3"}},
        {"BenefitProvidersDetailMediator1", {"NavigationMediator4"}},
        {"HelpMediator1", {"NavigationMediator5"}},
        {"HelpDetailsMediator1", {"NavigationMediator6"}},
        {"UseOstrelVelderMediator1", {"NavigationMediator7"}},
    };
    return companions.value(mediatorName);
}

} // namespace

void ViewMediatorCommand::execute(const platform::Notification& notification)
{
    auto* view = notification.body.value<QObject*>();
    if (!view || mediatorClassOf(*view).isEmpty())
        return;

    const int index = view->property("index").toInt();
    const QString suffix = index == NO_INDEX ? QString() : QString::number(index);
    checkForMediator(*view, mediatorClassOf(*view) + suffix);
}

void RegisterViewMediatorCommand::checkForMediator(QObject& view, const QString& mediatorName)
{
    if (facade().hasMediator(mediatorName))
        return;
    if (auto mediator = createScreenMediator(mediatorClassOf(view), &view))
        facade().registerMediator(std::move(mediator));
}

void RemoveViewMediatorCommand::checkForMediator(QObject&, const QString& mediatorName)
{
    if (!facade().hasMediator(mediatorName) || mediatorName == HOME_MEDIATOR)
        return;
    facade().removeMediator(mediatorName);
    for (const QString& companion : companionsOf(mediatorName))
        facade().removeMediator(companion);
}

} // namespace app
