#pragma once

#include <QObject>
#include <QString>

namespace app {

/// A coverage level of the Mendrel medical plan. The amounts are shown, never computed with, and
/// the properties' names are the placeholders of the decision tree's texts.
struct MendrelLevelVO {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString A MEMBER A)
    Q_PROPERTY(QString aNonOstrel MEMBER aNonOstrel)
    Q_PROPERTY(QString B MEMBER B)
    Q_PROPERTY(QString urgentCare MEMBER urgentCare)
    Q_PROPERTY(QString urgentCareNonOstrel MEMBER urgentCareNonOstrel)
    Q_PROPERTY(QString eR MEMBER eR)
    Q_PROPERTY(bool isUrgentCareVisible MEMBER isUrgentCareVisible)

public:
    static constexpr auto OUT_OF_AREA_ID = "7";

    QString id{};
    QString level{}; ///< Its name.
    QString A = "0"; ///< Inpatient copay at an affiliated facility.
    QString aNonOstrel = "0"; ///< Copay for affiliated care that needs no precertification.
    QString B = "0"; ///< Copay for facility-based outpatient services.
    QString urgentCare = "0"; ///< Urgent-care copay.
    QString urgentCareNonOstrel = "0"; ///< Coinsurance at a network facility, in percent.
    QString eR = "0"; ///< Emergency-room copay.
    bool isUrgentCareVisible = false;

    bool operator==(const MendrelLevelVO&) const = default;
};

} // namespace app
