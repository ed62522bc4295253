/*
 * Gives slider tests a mouse whose press, moves and release are separate calls, each followed by a
 * frame. The last point is kept, so a release happens where the pointer was left.
 */
#pragma once

#include "kit/ui/KitStyles.h"
#include "kit/ui/controls/AdvancedHSlider.h"
#include "platform/event/EventDispatcher.h"
#include "tests/support/Workbench.h"

#include <QTest>

/// A workbench with the kit's skins, and a pointer that can stay down while time passes.
struct SliderBench : support::Workbench {
    SliderBench()
        : Workbench({kit::styleSheet()})
    {
    }

    /// Where the thumb's centre is at that value.
    static QPointF pointOf(const kit::AdvancedHSlider& slider, double value)
    {
        // The centre travels the track's width less one thumb. With a track of 200, a thumb of 20
        // and a range of 0 to 100, the value 25 lies at 10 + 0.25 * 180 = 55. The two bounds must
        // differ.
        const double share = (value - slider.minimum()) / (slider.maximum() - slider.minimum());
        const double thumb = slider.thumb()->width();
        return slider.track()->mapToScene(
            {thumb / 2 + share * (slider.track()->width() - thumb), slider.track()->height() / 2});
    }

    void press(const QPointF& point)
    {
        m_pointer = point.toPoint();
        QTest::mousePress(&stage.window(), Qt::LeftButton, {}, m_pointer);
        driver.frame();
    }

    void press(const QString& name) { press(driver.centerOf(*driver.find(name))); }

    void moveTo(const QPointF& point)
    {
        m_pointer = point.toPoint();
        QTest::mouseMove(&stage.window(), m_pointer);
        driver.frame();
    }

    void release()
    {
        QTest::mouseRelease(&stage.window(), Qt::LeftButton, {}, m_pointer);
        driver.frame();
    }

private:
    QPoint m_pointer;
};
