#pragma once

#include "app/model/vo/MendrelLevelVO.h"

namespace app {

/// A coverage level as the decision tree's grid shows it. The defaults stand for a plan without
/// one.
struct CoverageRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString urgentCare MEMBER urgentCare)
    Q_PROPERTY(QString urgentCareNonOstrel MEMBER urgentCareNonOstrel)
    Q_PROPERTY(QString eR MEMBER eR)

public:
    static CoverageRow of(const MendrelLevelVO& level)
    {
        return {level.id, level.level, '$' + level.urgentCare, level.urgentCareNonOstrel + '%',
                '$' + level.eR};
    }

    QString id = MendrelLevelVO::OUT_OF_AREA_ID;
    QString level = "Out-of-Area Plan";
    QString urgentCare = "$0";
    QString urgentCareNonOstrel = "$0";
    QString eR = "$0";
};

} // namespace app
