#pragma once

#include <QObject>
#include <QString>

namespace app {

/// One provider row. An empty number, label or note hides its line; the notes are HTML.
struct BenefitProviderVO {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString overallGroup MEMBER overallGroup)
    Q_PROPERTY(QString group MEMBER group)
    Q_PROPERTY(QString healthBenefitType MEMBER healthBenefitType)
    Q_PROPERTY(QString provider MEMBER provider)
    Q_PROPERTY(QString phoneNumber MEMBER phoneNumber)
    Q_PROPERTY(QString siteLabel MEMBER siteLabel)
    Q_PROPERTY(QString memberSite MEMBER memberSite)
    Q_PROPERTY(QString directoryLabel MEMBER directoryLabel)
    Q_PROPERTY(QString providerDirectory MEMBER providerDirectory)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString providerNote MEMBER providerNote)
    Q_PROPERTY(QString phoneNote MEMBER phoneNote)

public:
    QString id{}; ///< Not unique.
    QString overallGroup{};
    QString group{}; ///< Empty for a row that every market and retirement group lists.
    QString healthBenefitType{}; ///< The id of a BenefitTypeVO.
    QString provider{};
    QString phoneNumber{};
    QString siteLabel{};
    QString memberSite{};
    QString directoryLabel{};
    QString providerDirectory{};
    QString note{};
    QString providerNote{};
    QString phoneNote{};

    bool operator==(const BenefitProviderVO&) const = default;
};

} // namespace app
