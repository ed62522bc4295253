#include "app/shell/SlideViewTransitionActionBarNoAnimation.h"

#include "app/shell/OstrelVelder.h"
#include "platform/ui/Stage.h"

#include <QPainter>
#include <QQuickPaintedItem>

namespace app {

namespace {

class PictureLayer final : public QQuickPaintedItem {
public:
    explicit PictureLayer(QImage picture)
        : m_picture(std::move(picture))
    {
    }

    void paint(QPainter* painter) override { painter->drawImage(boundingRect(), m_picture); }

private:
    QImage m_picture;
};

} // namespace

SlideViewTransitionActionBarNoAnimation::SlideViewTransitionActionBarNoAnimation()
{
    easer = POWER_EASER;
}

SlideViewTransitionActionBarNoAnimation::~SlideViewTransitionActionBarNoAnimation() = default;

void SlideViewTransitionActionBarNoAnimation::createActionBarEffect(platform::ActionBar& actionBar)
{
    SlideViewTransition::createActionBarEffect(actionBar);

    m_pictureLayer = std::make_unique<PictureLayer>(std::exchange(previousActionBarBitmap, {}));
    m_pictureLayer->setSize(actionBar.size());
    actionBar.setUnderlay(m_pictureLayer.get());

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
