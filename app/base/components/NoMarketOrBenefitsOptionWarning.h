#pragma once

#include "app/base/components/ConfirmationPanel.h"
#include "app/base/constants/ApplicationNonLocaleConstants.h"

namespace app {

/// Takes the inbox's place while the firm knows no market or no retirement option for the user.
class NoMarketOrBenefitsOptionWarning : public app::ConfirmationPanel {
    Q_OBJECT
    QML_ELEMENT
    /// The app's fixed text for this case, for the skin to show.
    Q_PROPERTY(QString notice READ notice CONSTANT)

public:
    using ConfirmationPanel::ConfirmationPanel;

    static QString notice()
    {
        return ApplicationNonLocaleConstants::NO_MARKET_OR_RET_OPTION_WARNING;
    }
};

} // namespace app
