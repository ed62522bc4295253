#pragma once

#include <QObject>
#include <QString>

namespace app {

/// The region where an employee works, with the group keys that pick its providers.
struct MarketVO {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString medGroup MEMBER medGroup)
    Q_PROPERTY(QString dentalGroup MEMBER dentalGroup)
    Q_PROPERTY(QString eapGroup MEMBER eapGroup)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(QString vision MEMBER vision)

public:
    QString id{}; ///< Empty for the placeholder row.
    QString label{};
    QString medGroup{}; ///< Also serves every benefit type without a key of its own.
    QString dentalGroup{};
    QString eapGroup{};
    bool isSelected = false;
    QString vision{};

    bool operator==(const MarketVO&) const = default;
};

} // namespace app
