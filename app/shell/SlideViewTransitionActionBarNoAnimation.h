#pragma once

#include "platform/ui/Picture.h"
#include "platform/ui/navigation/SlideViewTransition.h"

#include <QImage>

#include <memory>

namespace app {

/// The slide between two screens, in which the old action bar leaves as one picture and uncovers
/// the new one.
class SlideViewTransitionActionBarNoAnimation : public platform::SlideViewTransition {
public:
    static constexpr std::chrono::milliseconds DURATION{450};
    static constexpr auto POWER_EASER = QEasingCurve::InOutQuad;

    SlideViewTransitionActionBarNoAnimation();
    ~SlideViewTransitionActionBarNoAnimation() override;

    /// The bar as it looked before the move. Each transition uses its picture up.
    QImage previousActionBarBitmap;

protected:
    void createActionBarEffect(platform::ActionBar& actionBar) override;
    void cleanUp() override;

private:
    std::unique_ptr<platform::Picture> m_pictureLayer;
};

} // namespace app
