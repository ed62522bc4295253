#pragma once

#include "app/view/components/mobileviewbridge/ViewBridge.h"

/// The seven screens' bridges. Each class name is also the selector of that bridge's styles.
namespace app {

/// Empty for a name that is no bridge's.
platform::ViewClass viewBridgeClass(const QString& className);

class HomeViewBridge : public ViewBridge {
    Q_OBJECT

public:
    HomeViewBridge();

    /// Chooses among four looks: by a navigation state, or by the home view's warning face.
    void setupActionBarStyle(const QString& state = {}) override;
};

class MessageViewBridge : public ViewBridge {
    Q_OBJECT

public:
    MessageViewBridge();

    /// The screen keeps the look of the one before it.
    void setupActionBarStyle(const QString& = {}) override {}
};

class UseOstrelVelderViewBridge : public ViewBridge {
    Q_OBJECT

public:
    UseOstrelVelderViewBridge();

    void toggleBackButton(bool shown);

protected:
    /// The button and the key both step back in the walk.
    void backButtonClicked() override;
    void backKeyPressed() override { backButtonClicked(); }
};

class BenefitProvidersViewBridge : public ViewBridge {
    Q_OBJECT

public:
    BenefitProvidersViewBridge();
};

class BenefitProvidersDetailViewBridge : public ViewBridge {
    Q_OBJECT

public:
    BenefitProvidersDetailViewBridge();
};

class HelpViewBridge : public ViewBridge {
    Q_OBJECT

public:
    HelpViewBridge();
};

class HelpDetailsViewBridge : public ViewBridge {
    Q_OBJECT

public:
    HelpDetailsViewBridge();
};

} // namespace app
