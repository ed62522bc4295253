#pragma once

#include "platform/ui/SkinnableComponent.h"
#include "platform/ui/navigation/ViewNavigator.h"
#include "platform/ui/popup/PopUpLayer.h"

namespace platform {

/// The root of the item tree, where every bubbling event ends: a view navigator under a pop-up
/// layer. A Stage shows it.
class Application : public platform::SkinnableComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ApplicationBase)
    QML_UNCREATABLE("The stage shows the one application.")

public:
    explicit Application(ViewClass firstView = {});
    ~Application() override;

    /// Both exist once the stage shows the application.
    ViewNavigator& navigator() const { return *m_navigator; }
    PopUpLayer& popUpLayer() const { return *m_popUpLayer; }

protected:
    /// The application has its size and its first view.
    virtual void addedToStage() {}
    /// The last step before the first frame.
    virtual void applicationComplete() {}

    void createChildren() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class Stage;

    /// Sees the window's input before any item does. Returns true to swallow it.
    bool filterInput(QInputEvent& event);

    ViewClass m_firstView;
    QPointer<ViewNavigator> m_navigator;
    QPointer<PopUpLayer> m_popUpLayer;
};

} // namespace platform
