/*
 * Lets the old action bar leave as one still picture while the base class carries out the rest of
 * the transition. The picture exists from the making of the bar's effect until clean-up.
 */
#include "app/shell/SlideViewTransitionActionBarNoAnimation.h"

#include "app/shell/OstrelVelder.h"
#include "platform/ui/Stage.h"

namespace app {

SlideViewTransitionActionBarNoAnimation::SlideViewTransitionActionBarNoAnimation()
{
    // The base class gets the same curve that the picture's own animation uses below, so that both
    // ease alike.
    easer = POWER_EASER;
}

SlideViewTransitionActionBarNoAnimation::~SlideViewTransitionActionBarNoAnimation() = default;

void SlideViewTransitionActionBarNoAnimation::createActionBarEffect(platform::ActionBar& actionBar)
{
    SlideViewTransition::createActionBarEffect(actionBar);

    m_pictureLayer = std::make_unique<platform::Picture>();
    m_pictureLayer->setSource(std::exchange(previousActionBarBitmap, {}));
    m_pictureLayer->setSize(actionBar.size());
    actionBar.setUnderlay(m_pictureLayer.get());

    // The picture travels by the application's width style, or by the bar's own width when that
    // style has no number.
    const qreal width = platform::stage()
                            .application()
                            ->numberStyle(OstrelVelder::MOBILE_APPLICATION_WIDTH)
                            .value_or(actionBar.width());
    animate(*m_pictureLayer, "x", 0, displacement(width), DURATION, POWER_EASER);
}

void SlideViewTransitionActionBarNoAnimation::cleanUp()
{
    m_pictureLayer.reset();
    SlideViewTransition::cleanUp();
}

} // namespace app
