#pragma once

#include "app/base/components/UseOstrelVelderList.h"
#include "app/model/vo/CoverageRow.h"
#include "app/model/vo/DecisionTreeScreenVO.h"
#include "app/view/components/ScreenView.h"
#include "kit/ui/components/DynamicTextArea.h"
#include "kit/ui/popup/MobileAlert.h"
#include "platform/ui/Picture.h"

#include <memory>

namespace app {

/// Shows the decision tree, one of its screens at a time.
///
/// It changes screens in place, in two steps. First a still covers the content, so that the next
/// screen can be laid out unseen; then the still slides out and the content slides in.
class UseOstrelVelderView : public app::ScreenView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int screenId READ screenId NOTIFY decisionTreeScreenVOChanged)
    Q_PROPERTY(bool isAnswer READ isAnswer NOTIFY decisionTreeScreenVOChanged)
    Q_PROPERTY(QVariantList selectedMendrelLevels MEMBER m_selectedMendrelLevels NOTIFY
                   selectedMendrelLevelsChanged)

public:
    /// The rules of popupRuleDictionary().
    static constexpr auto POPUP1 = "popup1";
    static constexpr auto POPUP2 = "popup2";
    static constexpr auto POPUP3 = "popup3";

    /// Actions. The first carries a screen's id, the second a DecisionTreeLinkVO.
    static constexpr auto GOTO_MUST_PRECERTIFY_PAGE = "gotoMustPrecertify";
    static constexpr auto SELECTED_LINK_VO_CHANGED = "selectedLinkVOChanged";
    static constexpr auto BACK = "backToPreviousDecisionTreeHistory";
    static constexpr auto PRESENT_VIEW_IMAGE_PROXY_CHANGED = "presentViewImageProxyChanged";

    /// The two steps of a change.
    static constexpr auto PRESENT_VIEW_IMAGE_PROXY = "presentViewImageProxy";
    static constexpr auto NEXT_VIEW_IMAGE_PROXY = "nextViewImageProxy";

    /// Its directions. Only the first slides in from the right.
    static constexpr auto FORWARD_TRANSITION = "forwardTransition";
    static constexpr auto BACK_TRANSITION = "backTransition";
    static constexpr auto BACK_TRANSITION_WITH_APPENDED_HISTORY =
        "backTransitionWithAppendedHistory";
    static constexpr auto BACK_TRANSITION_TO_HOME = "backTransitionToHome";

    explicit UseOstrelVelderView(QQuickItem* parent = nullptr);

    /// The markets that get a notice, by their label without blanks and hyphens.
    static const QHash<QString, QString>& popupRuleDictionary();

    void setDecisionTreeScreenVO(std::shared_ptr<const DecisionTreeScreenVO> screen);
    int screenId() const;
    bool isAnswer() const;
    void setUseOstrelListDataProvider(QList<DecisionTreeLinkVO> links);
    void setSelectedMendrelLevels(const CoverageRow& row);

    void takeTransitionSnapShotProxy(const QString& step = PRESENT_VIEW_IMAGE_PROXY,
                                     const QString& direction = FORWARD_TRANSITION);
    /// From the first step until the slide has ended.
    bool isChangingScreen() const { return m_isChangingScreen; }

    /// There is one pop-up: a notice replaces whatever it shows.
    void openOstrelVelderPopUp(const QString& title = "", const QString& message = "",
                               const QString& cancelLabel = "Ok", bool isCloseButtonShown = false);

    void gotoBenefitProviders();
    void gotoMustPrecertify(int screenId);
    void backToPreviousDecisionTreeHistory();
    int precertifyPageDestinationScreenId() const { return m_precertifyScreenId; }

signals:
    void decisionTreeScreenVOChanged();
    void selectedMendrelLevelsChanged();

protected:
    void manageEventListeners(bool adding, QObject* part) override;
    void commitProperties() override;

private slots:
    void endSlide();

private:
    void coverContent();
    void slide(bool isForward);
    void followLink(const QString& href);
    void reportSelectedLink();

    platform::Tracked<std::shared_ptr<const DecisionTreeScreenVO>> m_screen;
    platform::Tracked<QList<DecisionTreeLinkVO>> m_links;
    QVariantList m_selectedMendrelLevels{QVariant::fromValue(CoverageRow())};
    int m_precertifyScreenId = -1;
    bool m_isChangingScreen = false;

    QPointer<QQuickItem> m_lblTitle;
    QPointer<kit::DynamicTextArea> m_dtxaContent;
    QPointer<kit::DynamicTextArea> m_dtxaFootnote;
    QPointer<UseOstrelVelderList> m_lstUseOstrelVelder;
    QPointer<kit::MobileAlert> m_ostrelVelderPopUp;
    QPointer<QQuickItem> m_coverageGrid;
    QPointer<platform::Picture> m_presentViewImageProxy;
    QPointer<QObject> m_showTargetTransition;
    QPointer<QObject> m_hideTargetTransition;
    QPointer<QObject> m_slideParallel;
};

} // namespace app
