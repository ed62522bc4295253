#include "platform/ui/popup/Callout.h"

#include "platform/core/Tracked.h"
#include "platform/ui/Stage.h"

#include <algorithm>

namespace platform {

namespace {

/// The room for the arrow, and its least distance from a corner.
constexpr qreal GAP = 12;
constexpr qreal CORNER = 24;

/// The call-out and its anchor along one axis of the window.
struct Axis {
    qreal anchorStart;
    qreal anchorEnd;
    qreal length;
    qreal windowLength;
    qreal margin;

    std::optional<qreal> startAt(const QString& position) const
    {
        const QHash<QString, qreal> starts{
            {"before", anchorStart - GAP - length},
            {"start", anchorStart},
            {"middle", (anchorStart + anchorEnd - length) / 2},
            {"end", anchorEnd - length},
            {"after", anchorEnd + GAP},
        };
        return starts.contains(position) ? std::optional(starts[position]) : std::nullopt;
    }

    qreal insideWindow(qreal start) const
    {
        return std::max(margin, std::min(start, windowLength - margin - length));
    }

    bool isClearOfAnchor(qreal start) const
    {
        return start >= anchorEnd || start + length <= anchorStart;
    }

    /// Without a position: on a side that has room, if one is wanted, and else in the middle.
    qreal place(const QString& position, bool wantsSide) const
    {
        if (const auto start = startAt(position))
            return insideWindow(*start);
        for (const char* side : {"after", "before"}) {
            if (const qreal start = *startAt(side); wantsSide && start == insideWindow(start))
                return start;
        }
        return insideWindow(*startAt("middle"));
    }

    /// Counted from `start`: the edge that faces the anchor, or else the place across from it.
    qreal arrow(qreal start) const
    {
        if (isClearOfAnchor(start))
            return start >= anchorEnd ? 0 : length;
        return std::max(CORNER, std::min((anchorStart + anchorEnd) / 2 - start, length - CORNER));
    }
};

} // namespace

Callout::Callout(QObject* parent)
    : PopUpContainer(parent)
{
    m_windowMargin = 8;
    connect(this, &Callout::positionChanged, this, &Callout::invalidateProperties);
}

void Callout::openAt(QQuickItem& anchor, bool modal)
{
    m_anchor = &anchor;
    open(modal);
    // The anchor moves with any item around it, and each such move draws a frame.
    connect(window(), &QQuickWindow::afterAnimating, this, &Callout::updatePopUpPosition,
            Qt::UniqueConnection);
}

void Callout::updatePopUpPosition()
{
    if (!m_anchor || !isOpen())
        return;

    const QRectF anchor = m_anchor->mapRectToScene(m_anchor->boundingRect());
    const QSizeF window = stage().size();
    const Axis across{anchor.left(), anchor.right(), width(), window.width(), m_windowMargin};
    const Axis down{anchor.top(), anchor.bottom(), height(), window.height(), m_windowMargin};

    const bool isSideways = horizontalPosition == "before" || horizontalPosition == "after";
    const qreal top = down.place(verticalPosition, !isSideways);
    qreal left = across.place(horizontalPosition, !down.isClearOfAnchor(top));
    // With no room beside the anchor it covers it, and then stands centred like a dialog.
    if (!down.isClearOfAnchor(top) && !across.isClearOfAnchor(left)
        && !across.startAt(horizontalPosition))
        left = across.insideWindow((window.width() - width()) / 2);
    setPosition(QPointF(left, top).toPoint());

    const bool canPoint = down.isClearOfAnchor(top) != across.isClearOfAnchor(left);
    updateAndNotify(this, m_arrowPosition,
                    canPoint ? QPointF(across.arrow(left), down.arrow(top)) : QPointF(),
                    &Callout::arrowPositionChanged);
}

void Callout::componentComplete()
{
    // It is declared in a skin, but is on the display only while it is open.
    setParentItem(nullptr);
    PopUpContainer::componentComplete();
}

void Callout::updateDisplayList(const QSizeF& size)
{
    PopUpContainer::updateDisplayList(size);
    updatePopUpPosition();
}

} // namespace platform
