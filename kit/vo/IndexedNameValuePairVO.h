#pragma once

#include <QObject>
#include <QVariant>

namespace kit {

/// The payload of an update of one element of a repeated variable.
struct IndexedNameValuePairVO {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QVariant value MEMBER value)

public:
    bool operator==(const IndexedNameValuePairVO&) const = default;

    QString name{};
    int index = 0;
    QVariant value{};
};

} // namespace kit
