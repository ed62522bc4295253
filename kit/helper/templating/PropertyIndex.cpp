#include "kit/helper/templating/PropertyIndex.h"

#include "kit/helper/templating/Budget.h"

#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QMetaProperty>
#include <QThread>

namespace kit::templating {

namespace {

/// Names gone through in the time of a step.
constexpr qsizetype NAMES_OF_A_STEP = 8;
/// What a name kept takes in memory, with its text and its place in a hash: some 126 bytes were
/// measured.
constexpr qsizetype NAME_BYTES = 128;

} // namespace

PropertyIndex::PropertyIndex(Budget& budget)
    : m_budget(budget)
    , m_held(budget)
{
}

PropertyIndex::~PropertyIndex()
{
    for (const Known& known : std::as_const(m_objects)) {
        if (known.object)
            known.object->removeEventFilter(this);
    }
}

std::optional<QVariant> PropertyIndex::member(QObject* object, const QString& name)
{
    const QMetaObject* meta = object->metaObject();
    if (const int index = declared(*meta).value(name, -1); index >= 0)
        return meta->property(index).read(object);
    // No event tells of a change without an application, nor to here from another thread.
    if (!QCoreApplication::instance() || object->thread() != thread()) {
        const QVariant value = object->property(qUtf8Printable(name));
        return value.isValid() ? std::optional(value) : std::nullopt;
    }

    Known& known = knownOf(object);
    const auto found = known.values.find(name);
    if (found == known.values.end())
        return std::nullopt;
    if (!*found)
        *found = object->property(qUtf8Printable(name));
    return **found;
}

const QHash<QString, int>& PropertyIndex::declared(const QMetaObject& type)
{
    const auto found = m_classes.constFind(&type);
    if (found != m_classes.cend())
        return *found;
    // Of two properties of the same name, a derived class's own comes later and wins.
    QHash<QString, int> properties;
    for (int index = 0; index < type.propertyCount(); ++index)
        properties.insert(QString::fromUtf8(type.property(index).name()), index);
    hold(properties.size());
    return *m_classes.insert(&type, properties);
}

void PropertyIndex::hold(qsizetype names)
{
    m_budget.spend(1 + names / NAMES_OF_A_STEP);
    m_held.resize(m_held.bytes() + names * NAME_BYTES);
}

PropertyIndex::Known& PropertyIndex::knownOf(QObject* object)
{
    Known& known = m_objects[object];
    // An object may have gone, and another taken its place.
    if (!known.object) {
        object->installEventFilter(this);
        known.object = object;
        known.values.clear();
        const QList<QByteArray> names = object->dynamicPropertyNames();
        hold(names.size());
        for (const QByteArray& name : names)
            known.values.insert(QString::fromUtf8(name), std::nullopt);
    }
    return known;
}

bool PropertyIndex::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange) {
        const auto found = m_objects.find(watched);
        if (found != m_objects.end() && found->object == watched) {
            const QByteArray name =
                static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
            // A property removed is no longer among the object's names.
            if (watched->dynamicPropertyNames().contains(name))
                found->values.insert(QString::fromUtf8(name), std::nullopt);
            else
                found->values.remove(QString::fromUtf8(name));
        }
    }
    return false;
}

} // namespace kit::templating
