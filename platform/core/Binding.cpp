/*
 * Follows a chain of names from a source object to a value, hands the value to a setter, and does
 * so again when a link changes. Each run drops the old connections, walks the chain from the start
 * while connecting to every object on it, and delivers the result last. The walk has to be
 * complete each time, because a change near the start can put other objects behind it.
 */
#include "platform/core/Binding.h"

#include "platform/core/Error.h"
#include "platform/core/ListModel.h"
#include "platform/core/Lists.h"
#include "platform/text/Conversions.h"

#include <QMetaProperty>

namespace platform {

QVariant readProperty(const QVariant& holder, const QString& name)
{
    // Objects come first, and their dynamic properties are found too.
    if (const QObject* object = objectIn(holder))
        return object->property(qUtf8Printable(name));
    const QMetaType type = holder.metaType();
    if (type.flags().testFlag(QMetaType::IsGadget)) {
        const QMetaObject* gadget = type.metaObject();
        const int index = gadget->indexOfProperty(qUtf8Printable(name));
        // A gadget has no dynamic properties, so an unknown name gives an invalid value.
        return index < 0 ? QVariant() : gadget->property(index).readOnGadget(holder.constData());
    }
    // A hash would be copied into a map for each name.
    if (type.id() == QMetaType::QVariantHash)
        return static_cast<const QVariantHash*>(holder.constData())->value(name);
    return holder.toMap().value(name);
}

Binding* Binding::bindProperty(QObject* target, const QByteArray& property, QObject* source,
                               const QStringList& chain)
{
    // The raw pointer to the target is enough, because the binding is the target's child and is
    // destroyed with it.
    const auto write = [target, property](const QVariant& value) {
        target->setProperty(property.constData(), value);
    };
    return bindSetter(target, write, source, chain);
}

Binding* Binding::bindSetter(QObject* target, Setter setter, QObject* source,
                             const QStringList& chain)
{
    // The target owns the new binding as its parent; callers may ignore the returned pointer.
    return new Binding(target, std::move(setter), source, chain);
}

Binding::Binding(QObject* target, Setter setter, QObject* source, QStringList chain)
    : QObject(target)
    , m_setter(std::move(setter))
    , m_source(source)
    , m_chain(std::move(chain))
{
    // The first value is delivered before the caller gets the binding back. With a null source the
    // setter is not called.
    evaluate();
}

void Binding::evaluate()
{
    // A target that writes back to the source must not start the binding again.
    if (m_evaluating || !m_source)
        return;

    // The list is emptied and its connections cut before the walk, or each run would add a second
    // set and objects no longer on the chain would still trigger it.
    for (const auto& connection : std::exchange(m_watches, {}))
        disconnect(connection);

    QVariant value = QVariant::fromValue(m_source.data());
    for (const QString& name : std::as_const(m_chain)) {
        // Connects before reading, and only to objects: a change inside a map or gadget is noticed
        // only through the object that holds it.
        if (auto* link = value.value<QObject*>())
            watch(link, name);

        bool isPosition = false;
        const int position = name.toInt(&isPosition);
        // For {"people", "1", "age"} the second step takes the item at position 1. If the value is
        // no list, "1" is looked up as an ordinary name, so maps with numeric keys work as well.
        const auto items = isPosition ? listItems(value) : std::nullopt;
        value = items ? items->value(position) : readProperty(value, name);
    }

    // The setter may destroy this binding, so it runs as a copy.
    const QPointer<Binding> self = this;
    // Set only around the setter. A change that the setter causes on the chain is therefore
    // ignored, not queued.
    m_evaluating = true;
    guarded(std::bind_front(m_setter, value));
    // After the setter has destroyed the binding, writing the member would touch freed memory.
    if (self)
        m_evaluating = false;
}

void Binding::watch(QObject* link, const QString& name)
{
    // The notify signal is known only as a QMetaMethod, and that form of connect needs the slot as
    // one too. The lookup by text works only while evaluate() is declared as a slot without
    // parameters.
    static const QMetaMethod slot =
        staticMetaObject.method(staticMetaObject.indexOfSlot("evaluate()"));

    const QMetaObject* type = link->metaObject();
    // An unknown name, such as a position in a list, has index -1 and gives an invalid property,
    // which reports no notify signal.
    const QMetaProperty property = type->property(type->indexOfProperty(qUtf8Printable(name)));
    if (property.hasNotifySignal())
        m_watches.append(connect(link, property.notifySignal(), this, slot));

    // A list's contents can change while the property that holds it stays the same, so its rows
    // are watched as well. An insertion at 0, for example, moves another item to position 1.
    if (const auto* list = qobject_cast<ListModelBase*>(link)) {
        m_watches << connect(list, &ListModelBase::modelReset, this, &Binding::evaluate)
                  << connect(list, &ListModelBase::rowsInserted, this, &Binding::evaluate)
                  << connect(list, &ListModelBase::rowsRemoved, this, &Binding::evaluate);
    }
}

} // namespace platform
