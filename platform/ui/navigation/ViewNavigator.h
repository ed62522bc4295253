#pragma once

#include "platform/ui/navigation/ActionBar.h"
#include "platform/ui/navigation/SlideViewTransition.h"
#include "platform/ui/navigation/View.h"

#include <vector>

namespace platform {

/// A stack of views under one action bar. A view is made when it is first shown.
///
/// A move that arrives during a slide ends that slide first, so the old screen has always left the
/// display before the next but one is made.
class ViewNavigator : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ViewNavigator(QQuickItem* parent = nullptr);
    ~ViewNavigator() override;

    ActionBar& actionBar() const { return *m_actionBar; }
    View* activeView() const { return m_stack.empty() ? nullptr : m_stack.back().view.data(); }
    int length() const { return int(m_stack.size()); }
    bool isTransitioning() const { return m_transition != nullptr; }

    /// Without a transition, the views change at once. The first view is never popped.
    void pushView(ViewClass viewClass, SlideViewTransition* transition = nullptr);
    void popView(SlideViewTransition* transition = nullptr);
    void popToFirstView(SlideViewTransition* transition = nullptr);

    void endTransition();
    void handleBackKey();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void partAdded(const QString& name, QObject* part) override;

private:
    struct Entry {
        ViewClass viewClass;
        QPointer<View> view;
    };

    void popTo(int length, SlideViewTransition* transition);
    void showTop(View* outgoing, SlideViewTransition* transition);
    void finishMove();
    void resizeViews();

    std::vector<Entry> m_stack;
    QPointer<View> m_outgoing;
    QPointer<SlideViewTransition> m_transition;
    QPointer<ActionBar> m_actionBar;
    QPointer<QQuickItem> m_contentGroup;
};

} // namespace platform
