#include "app/controller/shell/ViewMediatorCommands.h"

#include "app/view/ScreenMediators.h"
#include "platform/mvc/Mediator.h"
#include "platform/ui/navigation/View.h"

#include <QQuickItem>

namespace app {

namespace {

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

/// Whether the mediator serves the bridge or a part of it. One whose view has gone counts as
/// serving it, so that the bridge takes it along.
bool servesWithin(const platform::Mediator& mediator, const QObject& bridge)
{
    const auto* view = qobject_cast<const QQuickItem*>(mediator.viewComponent());
    const auto* area = qobject_cast<const QQuickItem*>(&bridge);
    return !mediator.viewComponent() || view == area || (area && view && area->isAncestorOf(view));
}

/// Whether the mediator's view has left the display, or gone, while the asking view is on it.
bool hasLeftFor(const platform::Mediator& mediator, const QObject& view)
{
    const QObject* served = mediator.viewComponent();
    return !served || (!platform::isShown(served) && platform::isShown(&view));
}

} // namespace

void ViewMediatorCommand::execute(const platform::Notification& notification)
{
    auto* view = notification.body.value<QObject*>();
    if (!view || mediatorClassOf(*view).isEmpty())
        return;
    checkForMediator(*view,
                     mediatorNameOf(mediatorClassOf(*view), view->property("index").toInt()));
}

/// Two bridges of one class overlap while one slides in over the other. The name then passes to
/// the arriving view, whose screen is the one that stays.
void RegisterViewMediatorCommand::checkForMediator(QObject& view, const QString& mediatorName)
{
    const platform::Mediator* registered = facade().retrieveMediator(mediatorName);
    if (registered && !hasLeftFor(*registered, view))
        return;
    auto mediator = createScreenMediator(mediatorClassOf(view), &view);
    if (!mediator)
        return;
    facade().removeMediator(mediatorName);
    facade().registerMediator(std::move(mediator));
}

/// Only what serves the departed bridge goes: a bridge of the same class that has arrived
/// meanwhile keeps its mediators.
void RemoveViewMediatorCommand::checkForMediator(QObject& bridge, const QString& mediatorName)
{
    if (!facade().hasMediator(mediatorName) || mediatorName == HOME_MEDIATOR)
        return;
    for (const QString& name : QStringList{mediatorName} + companionsOf(mediatorName)) {
        const platform::Mediator* registered = facade().retrieveMediator(name);
        if (registered && servesWithin(*registered, bridge))
            facade().removeMediator(name);
    }
}

} // namespace app
