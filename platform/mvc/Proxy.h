#pragma once

#include "platform/mvc/Notifier.h"

namespace platform {

/// A named holder of model state. It answers through notifications and observes none.
class Proxy : public Notifier {
public:
    explicit Proxy(QString name = {}, QVariant data = {})
        : m_name(std::move(name))
        , m_data(std::move(data))
    {
    }

    const QString& proxyName() const { return m_name; }
    const QVariant& data() const { return m_data; }
    void setData(QVariant data) { m_data = std::move(data); }

    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    QString m_name;
    QVariant m_data;
};

} // namespace platform
