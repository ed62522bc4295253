/*
 * Keeps the settings that value controls share and announces their changes by signal. The value
 * itself belongs to the subclass, so the two reset methods reach it by its property name through
 * the Qt meta-object. A subclass reports an edit through dispatchValueChanged() and ends a
 * validation with raiseValidateControl(). Writes from QML to the two bundle settings go through
 * guarded() before they reach the ordinary setters.
 */
#include "kit/ui/components/ValueControl.h"

#include "kit/event/GlobalBaseEvent.h"
#include "kit/event/ValidationEvent.h"
#include "kit/formatter/NullFormatter.h"
#include "platform/core/Error.h"
#include "platform/core/Tracked.h"
#include "platform/event/EventDispatcher.h"
#include "platform/text/Conversions.h"

using namespace platform;

namespace kit {

namespace {
constexpr auto VALUE = "value";
}

ValueControl::ValueControl(QQuickItem* parent)
    : SkinnableComponent(parent)
    , m_formatter(std::make_shared<NullFormatter>())
{
}

void ValueControl::setIndex(int index)
{
    m_index = index;
    emit indexChanged();
}

void ValueControl::setVariableName(const QString& name)
{
    m_variableName = name;
    emit variableNameChanged();
}

void ValueControl::setBaseValue(const QVariant& value)
{
    m_baseValue = value;
    emit baseValueChanged();
}

// Reads through the meta-object because this class has no value of its own. If the object has no
// property of that name, property() returns an invalid variant, and the base value becomes none.
void ValueControl::resetBase()
{
    setBaseValue(property(VALUE));
}

void ValueControl::resetToBase()
{
    // Qt would turn none into 0 for a number.
    const bool holdsNumber = metaObject()->property(metaObject()->indexOfProperty(VALUE)).metaType()
        == QMetaType::fromType<double>();
    setProperty(VALUE, holdsNumber ? toNumber(m_baseValue) : m_baseValue);
}

void ValueControl::setRequired(bool required)
{
    updateAndNotify(this, m_required, required, &ValueControl::requiredChanged);
}

void ValueControl::setValid(bool valid)
{
    updateAndNotify(this, m_valid, valid, &ValueControl::isValidChanged);
}

void ValueControl::setFormatter(std::shared_ptr<IFormatter> formatter)
{
    if (!formatter)
        formatter = std::make_shared<NullFormatter>();
    updateAndNotify(this, m_formatter, std::move(formatter), &ValueControl::formatterChanged);
}

// Asks the virtual valueChangeFlag() and not the field, so a subclass can decide whether the event
// is due. raiseValueChanged() makes no such test.
void ValueControl::dispatchValueChanged()
{
    if (valueChangeFlag())
        raiseValueChanged();
}

void ValueControl::setBundleName(const QString& name)
{
    m_localization.setBundleName(name);
    emit settingsChanged();
}

void ValueControl::setBundlePropertiesChain(const QString& chain)
{
    m_localization.setChain(chain);
    emit settingsChanged();
}

void ValueControl::raiseValueChanged()
{
    dispatchEvent(this, GlobalBaseEvent(GlobalBaseEvent::VALUE_CHANGED));
}

void ValueControl::raiseValidateControl()
{
    dispatchEvent(this, ValidationEvent(ValidationEvent::VALIDATE_CONTROL));
}

void ValueControl::writeBundleName(const QString& name)
{
    guarded([&] { setBundleName(name); });
}

void ValueControl::writeBundlePropertiesChain(const QString& chain)
{
    guarded([&] { setBundlePropertiesChain(chain); });
}

} // namespace kit
