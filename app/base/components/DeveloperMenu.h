#pragma once

#include "kit/ui/components/Button.h"
#include "platform/ui/controls/SpinnerList.h"

namespace app {

/// A choice of the developer's test actions, and a button that has the application run one.
class DeveloperMenu : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DeveloperMenu(QQuickItem* parent = nullptr);

protected:
    void partAdded(const QString& name, QObject* part) override;

private:
    void run();

    QPointer<platform::SpinnerList> m_slstMenu;
    QPointer<kit::Button> m_btnRun;
};

} // namespace app
