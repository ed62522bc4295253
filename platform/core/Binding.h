#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace platform {

/// The property `name` of a QObject, a gadget or a map; invalid where there is none.
QVariant readProperty(const QVariant& holder, const QString& name);

/// A one-way binding over a chain of properties, such as {"people", "1", "age"}, where a number is
/// a position in a list. It delivers the value at once, and again whenever any link of the chain
/// changes. A broken chain gives an invalid value. It lasts until it, its target or its source is
/// destroyed.
class Binding : public QObject {
    Q_OBJECT

public:
    using Setter = std::function<void(const QVariant&)>;

    static Binding* bindProperty(QObject* target, const QByteArray& property, QObject* source,
                                 const QStringList& chain);
    static Binding* bindSetter(QObject* target, Setter setter, QObject* source,
                               const QStringList& chain);

private slots:
    void evaluate();

private:
    Binding(QObject* target, Setter setter, QObject* source, QStringList chain);

    void watch(QObject* link, const QString& name);

    Setter m_setter;
    QPointer<QObject> m_source;
    QStringList m_chain;
    QList<QMetaObject::Connection> m_watches;
    bool m_evaluating = false;
};

} // namespace platform
