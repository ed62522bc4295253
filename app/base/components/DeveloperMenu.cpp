/*
 * Fills a spinner with the test actions and, at a click on Run, hands the chosen one's action to
 * the application object. The skin supplies both controls, and partAdded() sets up each as it
 * arrives. The labels are for reading only; what reaches the application is the action string
 * beside them.
 */
#include "app/base/components/DeveloperMenu.h"

#include "app/base/constants/TestingConstants.h"
#include "app/shell/OstrelVelder.h"

namespace app {

namespace {

struct TestMenuItem {
    QString label;
    QString action;
};

QList<TestMenuItem> textMenuItems()
{
    // Builds the label from the action itself, so that the two cannot differ: "2." followed by the
    // action's own string. The entries written out in full have a label of their own wording.
    const auto named = [](const QString& number, const QString& action) {
        return TestMenuItem{number + action, action};
    };
    return {
        {"1.Get New Messages", TestingConstants::REFRESH_MESSAGES_LIST},
        named("2.", TestingConstants::INCREMENT_BADGE_COUNT),
        named("3.", TestingConstants::DECREMENT_BADGE_COUNT),
        named("4.", TestingConstants::RESET_BADGE_COUNT),
        named("5.", TestingConstants::GET_APNS_INFO),
        named("6.", TestingConstants::GET_REGS_INFO),
        {"7.Reset trace output", TestingConstants::RESET_TEST_CONSOLE},
    };
}

} // namespace

DeveloperMenu::DeveloperMenu(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    declarePart("slstMenu", m_slstMenu, Need::Required);
    declarePart("btnRun", m_btnRun, Need::Required);
}

void DeveloperMenu::partAdded(const QString&, QObject* part)
{
    // Tells the parts apart by pointer, which relies on the member being assigned before this
    // call.
    if (part == m_slstMenu) {
        m_slstMenu->setDataProvider(textMenuItems());
        // Run does nothing until a test has been chosen.
        m_slstMenu->setSelectedIndex(-1);
    } else if (part == m_btnRun) {
        connect(m_btnRun, &kit::Button::clicked, this, &DeveloperMenu::run);
    }
}

void DeveloperMenu::run()
{
    // With no selection there is no item, and the click has no effect.
    if (const auto item = m_slstMenu->selectedItem<TestMenuItem>())
        OstrelVelder::instance().raiseTestActionEvent(item->action);
}

} // namespace app
