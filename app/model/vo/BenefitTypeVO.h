#pragma once

#include <QObject>
#include <QString>

namespace app {

/// A kind of benefit, such as Dental, in one of the four overall groups.
struct BenefitTypeVO {
    Q_GADGET
    Q_PROPERTY(QString overallGroup MEMBER overallGroup)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString title MEMBER title)

public:
    static constexpr auto OVERALLGROUP_HEALTH = "Health";
    static constexpr auto OVERALLGROUP_RETIREMENT = "Retirement";
    static constexpr auto OVERALLGROUP_LIFE_INSURANCE_AND_DISABILITY = "LifeAndDisability";
    static constexpr auto OVERALLGROUP_OTHER = "Other";

    QString overallGroup{};
    QString id{};
    QString label{}; ///< Its entry in the chooser.
    QString title{}; ///< The title over its providers.

    bool operator==(const BenefitTypeVO&) const = default;
};

} // namespace app
