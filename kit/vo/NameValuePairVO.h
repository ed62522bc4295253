#pragma once

#include "platform/mvc/Notification.h"

#include <QObject>

namespace kit {

/// The payload of a generic update: the name selects the operation, and the value is its data.
struct NameValuePairVO {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant value MEMBER value)

public:
    NameValuePairVO() = default;
    template <typename T = QVariant>
    explicit NameValuePairVO(QString name, const T& value = {})
        : name(std::move(name))
        , value(platform::toVariant(value))
    {
    }

    bool operator==(const NameValuePairVO&) const = default;

    QString name;
    QVariant value;
};

} // namespace kit
