/*
 * Fills the skin with a decision tree screen and its links, and turns clicks on them into actions,
 * navigation or opened sites. New data is only stored at first; commitProperties() writes it to
 * the parts. A change of screen runs through coverContent(), which announces that the still is up,
 * then slide(), then endSlide(), which puts the content back and reports the end. The still, the
 * content's x and m_isChangingScreen are shared by these three, so each step relies on the one
 * before.
 */
#include "app/view/components/UseOstrelVelderView.h"

#include "app/base/constants/Actions.h"
#include "app/base/enums/DecisionTreeScreenType.h"
#include "app/base/utils/AppSettings.h"
#include "app/shell/OstrelVelder.h"
#include "app/view/components/PopUpSizing.h"
#include "kit/event/AnimationEvent.h"
#include "platform/device/Runtime.h"
#include "platform/device/UrlOpener.h"
#include "platform/event/EventDispatcher.h"
#include "platform/ui/navigation/View.h"

#include <QRegularExpression>

using namespace platform;

namespace app {

namespace {

constexpr int PRECERTIFY_SCREEN_ID = 4;
// The x at which the live content waits behind the still. It has to exceed the view's width, or
// the content would show beside the still.
constexpr qreal OUT_OF_SIGHT = 4000;

/// Where a text leaves room for the coverage grid.
const QRegularExpression& gridRoom()
{
    // Six or more line breaks in a row match, in any letter case and with blanks between them;
    // five remain ordinary spacing. The match takes the whole run, so no break is left over at the
    // start of the footnote.
    static const QRegularExpression room(R"((?:<br\s*/?>\s*){6,})",
                                         QRegularExpression::CaseInsensitiveOption);
    return room;
}

void setPath(QObject* move, qreal from, qreal to)
{
    setPartProperty(move, "from", from);
    setPartProperty(move, "to", to);
}

} // namespace

UseOstrelVelderView::UseOstrelVelderView(QQuickItem* parent)
    : ScreenView(parent)
{
    declarePart("lblTitle", m_lblTitle);
    declarePart("dtxaContent", m_dtxaContent);
    declarePart("dtxaFootnote", m_dtxaFootnote);
    declarePart("lstUseOstrelVelder", m_lstUseOstrelVelder);
    declarePart("ostrelVelderPopUp", m_ostrelVelderPopUp);
    declarePart("datagrid_32_33", m_coverageGrid);
    declarePart("presentViewImageProxy", m_presentViewImageProxy);
    declarePart("showTargetTransition", m_showTargetTransition);
    declarePart("hideTargetTransition", m_hideTargetTransition);
    declarePart("slideParallel", m_slideParallel);
}

const QHash<QString, QString>& UseOstrelVelderView::popupRuleDictionary()
{
    static const QHash<QString, QString> rules{
        {"Alaska", POPUP1},
        {"CaliforniaRiverside", POPUP2},
        {"CaliforniaSanJose", POPUP2},
        {"CaliforniaThousandOaks", POPUP2},
        {"CaliforniaWestHills", POPUP2},
        {"Carolina", POPUP2},
        {"Colorado", POPUP2},
        {"FloridaGainesville", POPUP2},
        {"FloridaJacksonville", POPUP2},
        {"FloridaPanhandle", POPUP2},
        {"Nevada", POPUP2},
        {"KansasWichita", POPUP2},
        {"Utah", POPUP2},
    };
    return rules;
}

void UseOstrelVelderView::setDecisionTreeScreenVO(
    std::shared_ptr<const DecisionTreeScreenVO> screen)
{
    // The texts, and the signal for bindings to screenId and isAnswer, follow in
    // commitProperties().
    m_screen.assign(std::move(screen));
    invalidateProperties();
}

int UseOstrelVelderView::screenId() const
{
    return *m_screen ? (*m_screen)->id() : DecisionTreeLinkVO::NO_SCREEN;
}

bool UseOstrelVelderView::isAnswer() const
{
    return *m_screen && (*m_screen)->type() == DecisionTreeScreenType::ANSWER;
}

void UseOstrelVelderView::setUseOstrelListDataProvider(QList<DecisionTreeLinkVO> links)
{
    m_links.assign(std::move(links));
    invalidateProperties();
}

void UseOstrelVelderView::setSelectedMendrelLevels(const CoverageRow& row)
{
    // The row replaces the whole list, which starts out with one default row.
    m_selectedMendrelLevels = {QVariant::fromValue(row)};
    emit selectedMendrelLevelsChanged();
}

void UseOstrelVelderView::takeTransitionSnapShotProxy(const QString& step, const QString& direction)
{
    // A step of another name does nothing. Every direction but FORWARD_TRANSITION slides
    // backwards, so the back variants look alike here.
    if (step == PRESENT_VIEW_IMAGE_PROXY)
        coverContent();
    else if (step == NEXT_VIEW_IMAGE_PROXY)
        slide(direction == FORWARD_TRANSITION);
}

void UseOstrelVelderView::openOstrelVelderPopUp(const QString& title, const QString& message,
                                                const QString& cancelLabel, bool isCloseButtonShown)
{
    if (!m_ostrelVelderPopUp)
        return;
    fitWithinMargins(*m_ostrelVelderPopUp, size(), *this);
    m_ostrelVelderPopUp->setCancelLabel(cancelLabel);
    m_ostrelVelderPopUp->setCloseButtonShown(isCloseButtonShown);
    m_ostrelVelderPopUp->show(message, title);
}

void UseOstrelVelderView::gotoBenefitProviders()
{
    raiseNavEvent(Actions::GOTO_BENEFIT_PROVIDERS);
}

void UseOstrelVelderView::gotoMustPrecertify(int screenId)
{
    // Stored before the action goes out, so that a listener can already read it from
    // precertifyPageDestinationScreenId().
    m_precertifyScreenId = screenId;
    raiseActionEvent(GOTO_MUST_PRECERTIFY_PAGE, false, screenId);
}

void UseOstrelVelderView::backToPreviousDecisionTreeHistory()
{
    raiseActionEvent(BACK, false);
}

void UseOstrelVelderView::manageEventListeners(bool adding, QObject* part)
{
    ScreenView::manageEventListeners(adding, part);
    if (!adding)
        return;

    if (part == m_lstUseOstrelVelder) {
        addEventListener(part, UseOstrelVelderList::DECISION_TREE_LINK_VO_CHANGED, this,
                         &UseOstrelVelderView::reportSelectedLink);
    } else if (part == m_dtxaContent || part == m_dtxaFootnote) {
        connect(qobject_cast<kit::DynamicTextArea*>(part), &kit::DynamicTextArea::linkActivated,
                this, &UseOstrelVelderView::followLink);
    } else if (part == m_slideParallel) {
        // The part is known only as a QObject, so signal and slot are matched by name at run time.
        // endSlide() must therefore stay a slot, and renaming it would not fail to compile here.
        connect(part, SIGNAL(finished()), this, SLOT(endSlide()));
    }
}

void UseOstrelVelderView::commitProperties()
{
    ScreenView::commitProperties();
    if (m_links.takeChange() && m_lstUseOstrelVelder)
        m_lstUseOstrelVelder->setLinks(*m_links);

    if (m_screen.takeChange() && *m_screen) {
        const DecisionTreeScreenVO& screen = **m_screen;
        setPartProperty(m_lblTitle, "text", screen.header());
        // The grid stands in the text's room for it, and what follows goes below the grid.
        QString text = screen.content();
        QString footnote;
        if (QRegularExpressionMatch room; m_dtxaFootnote && text.contains(gridRoom(), &room)) {
            // The footnote is copied before the cut, because both offsets count in the uncut text.
            // With "ab", six breaks of four characters and "cd", the match runs from 2 to 26: the
            // footnote becomes "cd" and the text "ab". Without a match or a footnote part, the
            // text stays whole.
            footnote = text.mid(room.capturedEnd());
            text.truncate(room.capturedStart());
        }
        // A null text would leave the previous screen's in place.
        setPartProperty(m_dtxaContent, "htmlText", text.isEmpty() ? "" : text);
        setPartProperty(m_dtxaFootnote, "htmlText", footnote.isEmpty() ? "" : footnote);
        // Sent last, so that whatever reacts to the new screen finds its texts already in the
        // parts.
        emit decisionTreeScreenVOChanged();
    }
}

void UseOstrelVelderView::coverContent()
{
    m_isChangingScreen = true;
    if (m_presentViewImageProxy && m_contentGroup) {
        // The picture is taken while the content is still in place, and only then does the content
        // move away.
        m_presentViewImageProxy->setSource(Picture::snapshot(*m_contentGroup));
        m_presentViewImageProxy->setX(0);
        m_contentGroup->setX(OUT_OF_SIGHT);
    }
    // Raised even when there was nothing to cover, so that the change can go on. The delay keeps
    // listeners from running inside this call.
    callLaterWhileShown(this,
                        [this] { raiseActionEvent(PRESENT_VIEW_IMAGE_PROXY_CHANGED, false); });
}

void UseOstrelVelderView::slide(bool isForward)
{
    // The style's width counts, or the view's own if the style has none. At 400, forward moves the
    // content from 400 to 0 and the still from 0 to -400; backwards, they start at -400 and 0 and
    // end at 0 and 400.
    const qreal distance = numberStyle(OstrelVelder::MOBILE_APPLICATION_WIDTH).value_or(width())
        * (isForward ? 1 : -1);
    setPath(m_showTargetTransition, distance, 0);
    setPath(m_hideTargetTransition, 0, -distance);
    // Without an animation no finished signal would come, so the change is ended directly;
    // otherwise the content would stay out of sight and isChangingScreen() true.
    if (m_slideParallel)
        QMetaObject::invokeMethod(m_slideParallel, "restart");
    else
        endSlide();
}

void UseOstrelVelderView::endSlide()
{
    callLaterWhileShown(this, [this] {
        // After a change without an animation the content still stands at OUT_OF_SIGHT, so its
        // place is set here in any case. The flag falls before the event, so that a listener finds
        // the change over and can begin another.
        setPartProperty(m_contentGroup, "x", 0);
        if (m_presentViewImageProxy)
            m_presentViewImageProxy->setSource({});
        m_isChangingScreen = false;
        dispatchEvent(this, kit::AnimationEvent(kit::AnimationEvent::FINISHED_ANIMATION));
    });
}

void UseOstrelVelderView::followLink(const QString& href)
{
    // The whole address is compared, letter case and brackets included, so these strings must
    // match the links in the screens' texts exactly. Any other link does nothing.
    if (href == "event:[Benefit Providers]")
        gotoBenefitProviders();
    else if (href == "event:[must precertify]")
        gotoMustPrecertify(PRECERTIFY_SCREEN_ID);
    else if (href == "event:[Ostrel benefits site]")
        runtime().urlOpener().open(QUrl(AppSettings::current().benefitsSite));
    else if (href == "event:[CVS/caremark]")
        runtime().urlOpener().open(QUrl(AppSettings::current().pharmacyPortal));
}

void UseOstrelVelderView::reportSelectedLink()
{
    // A change that leaves no link selected raises no action.
    if (const auto& link = m_lstUseOstrelVelder->selectedDecisionTreeLinkVO())
        raiseActionEvent(SELECTED_LINK_VO_CHANGED, false, QVariant::fromValue(*link));
}

} // namespace app
