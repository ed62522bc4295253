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
    Q_PROPERTY(int applicationDPI READ applicationDPI CONSTANT)

public:
    explicit Application(ViewClass firstView = {});

    /// Both exist once the stage shows the application.
    ViewNavigator& navigator() const { return *m_navigator; }
    PopUpLayer& popUpLayer() const { return *m_popUpLayer; }

    /// The density class that skins choose artwork by. Qt scales for the screen itself.
    int applicationDPI() const { return m_applicationDPI; }
    void setApplicationDPI(int dpi) { m_applicationDPI = dpi; }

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
    int m_applicationDPI = 160;
    QPointer<ViewNavigator> m_navigator;
    QPointer<PopUpLayer> m_popUpLayer;
};

} // namespace platform
