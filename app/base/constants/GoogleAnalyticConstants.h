#pragma once

#include "app/base/utils/AppSettings.h"

namespace app {

/// A page that the analytics service knows. What is reported is its name().
class AnalyticsPage {
public:
    constexpr explicit AnalyticsPage(const char* part)
        : m_part(part)
    {
    }
    Q_DISABLE_COPY_MOVE(AnalyticsPage)

    /// Begins with the configured device, as in "/android/Home".
    QString name() const { return QString("/%1/%2").arg(AppSettings::current().device, m_part); }

private:
    const char* m_part;
};

/// The pages that are reported, and the actions with which a screen asks for a report.
struct GoogleAnalyticConstants {
    static constexpr AnalyticsPage INFORMATION{"Information"};
    static constexpr AnalyticsPage REGISTRATION{"Registration"};
    static constexpr AnalyticsPage REGISTRATION_CONFIRMATION{"RegistrationConfirmation"};
    static constexpr AnalyticsPage MARKET_SELECTION{"MarketSelection"};
    static constexpr AnalyticsPage MARKET_CONFIRMATION{"MarketConfirmation"};
    static constexpr AnalyticsPage HOME{"Home"};
    static constexpr AnalyticsPage MESSAGE{"Message"};
    static constexpr AnalyticsPage BENEFIT_PROVIDERS{"BenefitProviders"};
    static constexpr AnalyticsPage BENEFITS_SELECTION{"BenefitsSelection"};
    static constexpr AnalyticsPage BENEFIT_PROVIDERS_DETAIL{"BenefitProvidersDetail"};
    static constexpr AnalyticsPage USE_OSTREL_VELDER{"UseOstrelVelder"};
    static constexpr AnalyticsPage HELP{"Help"};
    static constexpr AnalyticsPage HELP_DETAILS{"HelpDetails"};
    static constexpr AnalyticsPage NO_MARKET_OR_RET_OPTIONS_WARNINGS{
        "NoMarketOrRetirementOptionWarning"};

    static constexpr auto INFORMATION_SHOWN = "informationShown";
    static constexpr auto REGISTRATION_CONFIRMATION_SHOWN = "registrationConfirmationShown";
    static constexpr auto MARKET_CONFIRMATION_SHOWN = "markeConfirmationShown";
};

} // namespace app
