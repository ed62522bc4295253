#pragma once

#include "app/model/vo/BenefitVO.h"
#include "kit/ui/ValueChangingDynamicView.h"
#include "platform/core/Tracked.h"
#include "platform/ui/controls/SpinnerList.h"
#include "platform/ui/controls/ToggleButton.h"

#include <map>

namespace app {

/// Lets the employee choose a benefit type: a toggle for each overall group opens a spinner list of
/// its types. Retirement has a single type, which its toggle hands over at once.
class BenefitProvidersHomeView : public kit::ValueChangingDynamicView {
    Q_OBJECT
    QML_ELEMENT
    /// The id of the toggle that was handled last.
    Q_PROPERTY(QString spinnerListTrigger READ spinnerListTrigger NOTIFY spinnerListTriggerChanged)

public:
    static constexpr auto STATE_BENEFIT_OPEN_LANDSCAPE = "benefitOpenLandscape";
    static constexpr auto STATE_BENEFIT_OPEN_PORTRAIT = "benefitOpenPortrait";
    static constexpr auto STATE_BENEFIT_CLOSE = "benefitClose";

    /// The action's value is the BenefitTypeVO.
    static constexpr auto DONE_CLICKED = "doneClicked";
    static constexpr auto SELECT_NEW_MARKET = "selectNewMarket";

    explicit BenefitProvidersHomeView(QQuickItem* parent = nullptr);

    /// The catalogue must outlive the view. Without one the toggles offer nothing.
    void setBenefitVO(const BenefitVO* catalogue) { m_catalogue = catalogue; }
    /// With none, the market's label keeps its text.
    void setMarketVO(std::optional<MarketVO> market);

    const QString& spinnerListTrigger() const { return m_spinnerListTrigger; }
    bool isSpinnerListOpen() const { return m_isSpinnerListOpen; }

    /// Offers the types of that toggle's group, if the toggle is selected.
    void openSpinner(const QString& toggleId);
    /// Opens the spinner for the stage's shape while its toggle is selected, and else closes it.
    void orient();
    /// For a skin that lets the employee change the market.
    Q_INVOKABLE void selectNewMarket();

signals:
    void spinnerListTriggerChanged();

protected:
    void manageEventListeners(bool adding, QObject* part) override;
    void commitProperties() override;
    QString getCurrentSkinState() override { return m_skinState; }

private:
    void handleToggle(const QString& toggleId);
    void handleDone();
    void closeSpinner();
    void setSkinState(const QString& state);
    void raiseChoice(const BenefitTypeVO& type);
    platform::ToggleButton* trigger() const;
    bool triggerHoldsSpinnerOpen() const;
    QList<BenefitTypeVO> typesOf(const QString& group) const;

    const BenefitVO* m_catalogue = nullptr;
    platform::Tracked<std::optional<MarketVO>> m_market;
    QString m_spinnerListTrigger;
    bool m_isSpinnerListOpen = false;
    QString m_skinState = STATE_BENEFIT_CLOSE;

    std::map<QString, QPointer<platform::ToggleButton>> m_toggles;
    QPointer<QQuickItem> m_lblTitle;
    QPointer<QQuickItem> m_lblMarket;
    QPointer<QQuickItem> m_lblSelectedMarket;
    QPointer<QQuickItem> m_grpSpinnerListContainer;
    QPointer<platform::SpinnerList> m_slstProviderSelector;
    QPointer<platform::ButtonBase> m_btnDone;
    QPointer<platform::ButtonBase> m_btnBenefitProvidersInfo;
};

} // namespace app
