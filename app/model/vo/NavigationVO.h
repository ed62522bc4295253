#pragma once

#include "app/model/vo/DecisionTreeHistoryItemVO.h"
#include "kit/vo/NavigationVOBase.h"
#include "kit/vo/ScrollPositionVO.h"
#include "platform/core/ListModel.h"

#include <memory>

namespace app {

/// The app's navigation record: the state, and what a screen needs to come back as it was left.
/// It lives for one run and is never stored.
class NavigationVO : public kit::NavigationVOBase {
    Q_OBJECT
    Q_PROPERTY(bool isHome READ isHome NOTIFY screenFlagsChanged)
    Q_PROPERTY(bool isBenefitProvider READ isBenefitProvider NOTIFY screenFlagsChanged)
    Q_PROPERTY(bool isHelp READ isHelp NOTIFY screenFlagsChanged)
    Q_PROPERTY(bool isOstrelVelderInitialPopupShown READ isOstrelVelderInitialPopupShown NOTIFY
                   isOstrelVelderInitialPopupShownChanged)
    Q_PROPERTY(kit::ScrollPositionVO* scrollPositions READ scrollPositions CONSTANT)
    Q_PROPERTY(kit::ScrollPositionVO* scrollPositionsHelpList READ scrollPositionsHelpList CONSTANT)
    Q_PROPERTY(platform::ListModelBase* decisionTreeHistory READ decisionTreeHistory NOTIFY
                   decisionTreeHistoryChanged)

    // Switches for a screen to bind to. The app leaves them at their initial values.
    Q_PROPERTY(bool isNavigating MEMBER m_isNavigating NOTIFY switchChanged)
    Q_PROPERTY(bool isTransitioningEffectPlaying MEMBER m_isEffectPlaying NOTIFY switchChanged)
    Q_PROPERTY(bool preloadingEnabled MEMBER m_preloadingEnabled NOTIFY switchChanged)
    Q_PROPERTY(bool isPreloading MEMBER m_isPreloading NOTIFY switchChanged)
    Q_PROPERTY(QString preloadingCreationPolicy MEMBER m_preloadingPolicy NOTIFY switchChanged)
    Q_PROPERTY(bool homeEnabled MEMBER m_homeEnabled NOTIFY switchChanged)
    Q_PROPERTY(QString homeCreationPolicy MEMBER m_homePolicy NOTIFY switchChanged)
    Q_PROPERTY(bool messageEnabled MEMBER m_messageEnabled NOTIFY switchChanged)
    Q_PROPERTY(bool isMessage MEMBER m_isMessage NOTIFY switchChanged)
    Q_PROPERTY(QString messageCreationPolicy MEMBER m_messagePolicy NOTIFY switchChanged)
    Q_PROPERTY(bool ostrelVelderEnabled MEMBER m_ostrelVelderEnabled NOTIFY switchChanged)
    Q_PROPERTY(bool isOstrelVelder MEMBER m_isOstrelVelder NOTIFY switchChanged)
    Q_PROPERTY(bool ostrelVelderCreationPolicy MEMBER m_ostrelVelderPolicy NOTIFY switchChanged)
    Q_PROPERTY(bool benefitProvidersEnabled MEMBER m_providersEnabled NOTIFY switchChanged)
    Q_PROPERTY(bool benefitProvidersCreationPolicy MEMBER m_providersPolicy NOTIFY switchChanged)
    Q_PROPERTY(bool helpEnabled MEMBER m_helpEnabled NOTIFY switchChanged)
    Q_PROPERTY(bool helpCreationPolicy MEMBER m_helpPolicy NOTIFY switchChanged)

public:
    using History = platform::ListModel<DecisionTreeHistoryItemVO>;

    /// Which part of the app the state belongs to.
    struct ScreenFlags {
        bool isHome = false;
        bool isBenefitProvider = true;
        bool isHelp = true;

        bool operator==(const ScreenFlags&) const = default;
    };

    NavigationVO();

    bool isHome() const { return m_screenFlags.isHome; }
    bool isBenefitProvider() const { return m_screenFlags.isBenefitProvider; }
    bool isHelp() const { return m_screenFlags.isHelp; }
    void setScreenFlags(const ScreenFlags& flags);

    bool isOstrelVelderInitialPopupShown() const { return m_isInitialPopupShown; }
    void setIsOstrelVelderInitialPopupShown(bool isShown);

    /// Of the inbox and of the help list. Each is the same record for the whole run.
    kit::ScrollPositionVO* scrollPositions() { return &m_scrollPositions; }
    kit::ScrollPositionVO* scrollPositionsHelpList() { return &m_scrollPositionsHelpList; }

    /// The decision tree's screens that were visited, oldest first. The last is the one shown.
    History* decisionTreeHistory() const { return m_history.get(); }
    /// Puts a new list in the history's place, which holds the root screen alone.
    void resetDecisionTreeHistory();

signals:
    void screenFlagsChanged();
    void isOstrelVelderInitialPopupShownChanged();
    void decisionTreeHistoryChanged();
    void switchChanged();

private:
    static constexpr auto IMMEDIATE = "immediate";

    ScreenFlags m_screenFlags;
    bool m_isInitialPopupShown = false;
    kit::ScrollPositionVO m_scrollPositions{this};
    kit::ScrollPositionVO m_scrollPositionsHelpList{this};
    std::unique_ptr<History> m_history;

    bool m_isNavigating = false;
    bool m_isEffectPlaying = false;
    bool m_preloadingEnabled = true;
    bool m_isPreloading = false;
    QString m_preloadingPolicy = IMMEDIATE;
    bool m_homeEnabled = true;
    QString m_homePolicy = IMMEDIATE;
    bool m_messageEnabled = true;
    bool m_isMessage = false;
    QString m_messagePolicy = IMMEDIATE;
    bool m_ostrelVelderEnabled = true;
    bool m_isOstrelVelder = true;
    bool m_ostrelVelderPolicy = true;
    bool m_providersEnabled = true;
    bool m_providersPolicy = true;
    bool m_helpEnabled = true;
    bool m_helpPolicy = true;
};

} // namespace app
