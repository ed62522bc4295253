/*
 * Runs the choice of a benefit type from a toggle to the action that reports it. A click reaches
 * handleToggle, which closes what was open and calls openSpinner; that fills the list, and
 * handleDone later raises the selected type. The open or closed skin state is derived in orient
 * from the last handled toggle and whether it is selected, so a rotation of the stage can simply
 * run it again. Retirement skips the list and raises its type at once.
 */
#include "app/view/components/BenefitProvidersHomeView.h"

#include "platform/core/Error.h"
#include "platform/ui/Stage.h"
#include "platform/ui/navigation/View.h"

namespace app {

using namespace platform;

namespace {

constexpr auto RETIREMENT_TOGGLE = "tbtnRetirementBenefits";

// The keys serve twice, as the names of the skin parts declared in the constructor and as the way
// from a clicked toggle to its group.
const QMap<QString, QString>& groupsByToggle()
{
    static const QMap<QString, QString> groups{
        {"tbtnHealthBenefits", BenefitTypeVO::OVERALLGROUP_HEALTH},
        {RETIREMENT_TOGGLE, BenefitTypeVO::OVERALLGROUP_RETIREMENT},
        {"tbtnLifeDisabilityBenefits", BenefitTypeVO::OVERALLGROUP_LIFE_INSURANCE_AND_DISABILITY},
        {"tbtnOtherBenefits", BenefitTypeVO::OVERALLGROUP_OTHER},
    };
    return groups;
}

} // namespace

BenefitProvidersHomeView::BenefitProvidersHomeView(QQuickItem* parent)
    : ValueChangingDynamicView(parent)
{
    declarePart("lblTitle", m_lblTitle);
    declarePart("lblMarket", m_lblMarket);
    declarePart("lblSelectedMarket", m_lblSelectedMarket);
    // The index operator creates the entry, and std::map keeps its address as more are added, so
    // the references passed on stay valid.
    for (const QString& toggleId : groupsByToggle().keys())
        declarePart(toggleId, m_toggles[toggleId]);
    declarePart("grpSpinnerListContainer", m_grpSpinnerListContainer);
    declarePart("slstProviderSelector", m_slstProviderSelector);
    declarePart("btnDone", m_btnDone);
    declarePart("btnBenefitProvidersInfo", m_btnBenefitProvidersInfo);

    connect(&stage(), &Stage::orientationChanged, this, &BenefitProvidersHomeView::orient);
}

void BenefitProvidersHomeView::setMarketVO(std::optional<MarketVO> market)
{
    m_market.assign(std::move(market));
    invalidateProperties();
}

void BenefitProvidersHomeView::openSpinner(const QString& toggleId)
{
    // Must come first, because trigger() and triggerHoldsSpinnerOpen() look up the toggle by this
    // id.
    updateAndNotify(this, m_spinnerListTrigger, toggleId,
                    &BenefitProvidersHomeView::spinnerListTriggerChanged);
    if (!m_catalogue)
        return;

    QList<BenefitTypeVO> types = typesOf(groupsByToggle().value(toggleId));
    // No list opens here, and if the catalogue has no retirement type nothing is raised.
    if (toggleId == RETIREMENT_TOGGLE) {
        if (!types.isEmpty())
            raiseChoice(types.first());
    } else if (m_slstProviderSelector) {
        // This row has a label but no id, which is how handleDone tells it from a real type. Three
        // types give four rows.
        types.prepend({.label = "[Select one]"});
        m_slstProviderSelector->setDataProvider(types);
        // If the click has deselected the toggle this is false, and orient then sets the closed
        // state.
        m_isSpinnerListOpen = triggerHoldsSpinnerOpen();
        orient();
    }
}

void BenefitProvidersHomeView::orient()
{
    const auto openState =
        stage().isPortrait() ? STATE_BENEFIT_OPEN_PORTRAIT : STATE_BENEFIT_OPEN_LANDSCAPE;
    setSkinState(triggerHoldsSpinnerOpen() ? openState : STATE_BENEFIT_CLOSE);
}

void BenefitProvidersHomeView::selectNewMarket()
{
    guarded([this] { raiseActionEvent(SELECT_NEW_MARKET, false); });
}

void BenefitProvidersHomeView::manageEventListeners(bool adding, QObject* part)
{
    ValueChangingDynamicView::manageEventListeners(adding, part);
    if (!adding)
        return;
    // Toggles are recognised by their class, so one handler serves them all and tells them apart
    // by id.
    if (part == m_btnDone)
        connect(m_btnDone, &ButtonBase::clicked, this, &BenefitProvidersHomeView::handleDone);
    else if (auto* toggle = qobject_cast<ToggleButton*>(part))
        connect(toggle, &ButtonBase::clicked, this, [this, toggle] { handleToggle(toggle->id()); });
}

void BenefitProvidersHomeView::commitProperties()
{
    ValueChangingDynamicView::commitProperties();
    if (m_market.takeChange() && *m_market)
        setPartProperty(m_lblSelectedMarket, "text", m_market->value().label);
}

void BenefitProvidersHomeView::handleToggle(const QString& toggleId)
{
    // closeSpinner still sees the old trigger here and deselects it. A different toggle stays
    // selected and opens in the later call; a second click on the same one finds it deselected, so
    // the list stays closed.
    if (m_isSpinnerListOpen) {
        closeSpinner();
        callLaterWhileShown(this, [this, toggleId] { openSpinner(toggleId); });
        return;
    }

    // A choice without providers has left its toggle selected.
    if (toggleId != m_spinnerListTrigger)
        closeSpinner();
    openSpinner(toggleId);
}

void BenefitProvidersHomeView::handleDone()
{
    // Without a spinner or a selected row, Done has no effect and the list stays as it is.
    const auto type = m_slstProviderSelector ? m_slstProviderSelector->selectedItem<BenefitTypeVO>()
                                             : std::nullopt;
    if (!type)
        return;

    m_isSpinnerListOpen = false;
    // A real type is raised without closing the spinner, so its toggle stays selected. As the flag
    // above is already cleared, the next toggle click takes the direct path in handleToggle.
    if (!type->id.isEmpty()) {
        raiseChoice(*type);
        return;
    }
    // Keyboard focus goes back to the toggle that opened the list, but only if Done holds it.
    if (trigger() && m_btnDone->hasActiveFocus())
        trigger()->forceActiveFocus(Qt::TabFocusReason);
    closeSpinner();
}

void BenefitProvidersHomeView::closeSpinner()
{
    // Has to run before openSpinner stores a new trigger, or it would deselect the toggle just
    // clicked.
    if (ToggleButton* toggle = trigger())
        toggle->setSelected(false);
    setSkinState(STATE_BENEFIT_CLOSE);

    // The skin must see it close, also when it opens again before the next frame is drawn.
    validateNow();
}

void BenefitProvidersHomeView::setSkinState(const QString& state)
{
    m_skinState = state;
    invalidateSkinState();
}

void BenefitProvidersHomeView::raiseChoice(const BenefitTypeVO& type)
{
    raiseActionEvent(DONE_CLICKED, false, QVariant::fromValue(type));
}

ToggleButton* BenefitProvidersHomeView::trigger() const
{
    return qobject_cast<ToggleButton*>(skinPart(m_spinnerListTrigger));
}

bool BenefitProvidersHomeView::triggerHoldsSpinnerOpen() const
{
    // Retirement is excluded even while its toggle is selected, since it has no list to show.
    return m_spinnerListTrigger != RETIREMENT_TOGGLE && trigger() && trigger()->isSelected();
}

QList<BenefitTypeVO> BenefitProvidersHomeView::typesOf(const QString& group) const
{
    // Needs a catalogue, which openSpinner checks for before calling. The filter works on a copy,
    // so the catalogue keeps its types.
    QList<BenefitTypeVO> types = m_catalogue->benefitTypes;
    types.removeIf([&](const BenefitTypeVO& type) { return type.overallGroup != group; });
    return types;
}

} // namespace app
