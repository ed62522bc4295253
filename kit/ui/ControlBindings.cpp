#include "kit/ui/ControlBindings.h"

#include "kit/enum/Person.h"
#include "kit/vo/cp/ControlVOBase.h"
#include "platform/core/Binding.h"
#include "platform/core/Lists.h"
#include "platform/text/Conversions.h"

using namespace platform;

namespace kit::ControlBindings {

namespace {
constexpr auto VALUE = "value";
}

ControlVOBase* recordFor(const QObject& records, const QString& partName)
{
    QString key = partName;
    int partsPerson = -1;
    for (const int person : {Person::You, Person::Partner}) {
        const QString suffix = Person::getLabel(person);
        const qsizetype position = key.indexOf(suffix);
        if (position < 0)
            continue;
        key.remove(position, suffix.size());
        if (partsPerson < 0)
            partsPerson = person;
    }

    QVariant entry = records.property(qUtf8Printable(key));
    if (const auto list = listItems(entry))
        entry = list->value(partsPerson);
    return qobject_cast<ControlVOBase*>(entry.value<QObject*>());
}

void bindProperties(QObject& control, ControlVOBase& record)
{
    for (const QString& name : record.boundProperties()) {
        if (control.metaObject()->indexOfProperty(qUtf8Printable(name)) >= 0)
            Binding::bindProperty(&control, name.toUtf8(), &record, {name});
    }
}

void bindValue(QObject& control, QObject* model, const QStringList& chain)
{
    // Qt would turn none into 0 for a number, where the controls take not-a-number.
    const bool holdsNumber = control.property(VALUE).typeId() == QMetaType::Double;
    const auto write = [&control, holdsNumber](const QVariant& value) {
        control.setProperty(VALUE, holdsNumber ? toNumber(value) : value);
    };
    Binding::bindSetter(&control, write, model, chain);
}

} // namespace kit::ControlBindings
