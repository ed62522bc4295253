/*
 * Maps a mediator's class name to a small factory function, so a caller can create any listed
 * mediator from a string and a plain QObject. Both ways to fail, an unlisted name and a view of
 * the wrong class, end in a null pointer that the caller has to test for. The table and the
 * registered names share the NAME constants, while the view's index plays no part in the lookup.
 */
#include "app/view/ScreenMediators.h"

#include "app/view/BenefitProvidersDetailMediator.h"
#include "app/view/BenefitProvidersHomeMediator.h"
#include "app/view/BenefitProvidersMediator.h"
#include "app/view/BenefitProvidersSelectorMediator.h"
#include "app/view/HelpDetailsMediator.h"
#include "app/view/HelpMediator.h"
#include "app/view/HomeMediator.h"
#include "app/view/MarketSelectorMediator.h"
#include "app/view/MessageMediator.h"
#include "app/view/NavigationMediator.h"
#include "app/view/RegistrationMediator.h"
#include "app/view/UseOstrelVelderMediator.h"

namespace app {

namespace {

using Factory = std::unique_ptr<platform::Mediator> (*)(QObject*);

// The lambda captures nothing, so it converts to the plain function pointer that the table stores.
// The mediator takes its view by reference, so the cast must succeed first; a null view fails it
// too.
template <typename M>
std::pair<QString, Factory> entry()
{
    return {M::NAME, [](QObject* view) -> std::unique_ptr<platform::Mediator> {
                auto* typed = qobject_cast<typename M::ViewType*>(view);
                return typed ? std::make_unique<M>(*typed) : nullptr;
            }};
}

constexpr int NO_INDEX = -1;

} // namespace

QString mediatorNameOf(const QString& className, int index)
{
    // Index 2 turns "HelpMediator" into "HelpMediator2", and 0 still adds its digit.
    return index == NO_INDEX ? className : className + QString::number(index);
}

std::unique_ptr<platform::Mediator> createScreenMediator(const QString& className, QObject* view)
{
    // Built once, on the first call. A new mediator can be created by name only after it gets a
    // line here.
    static const QHash<QString, Factory> factories{
        entry<HomeMediator>(),
        entry<RegistrationMediator>(),
        entry<HelpMediator>(),
        entry<BenefitProvidersMediator>(),
        entry<BenefitProvidersHomeMediator>(),
        entry<UseOstrelVelderMediator>(),
        entry<MessageMediator>(),
        entry<NavigationMediator>(),
        entry<HelpDetailsMediator>(),
        entry<BenefitProvidersDetailMediator>(),
        entry<BenefitProvidersSelectorMediator>(),
        entry<MarketSelectorMediator>(),
    };
    // An unknown name yields a null function pointer, which must not be called.
    const Factory factory = factories.value(className);
    return factory ? factory(view) : nullptr;
}

} // namespace app
