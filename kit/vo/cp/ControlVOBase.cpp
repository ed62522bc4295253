/*
 * Supplies the setters and property lists that the records of all controls build on. A format
 * chain is turned into a formatter here, and a record without a chain carries a NullFormatter, so
 * code that uses the formatter has an object from the start. Subclasses append their own names to
 * the two lists.
 */
#include "kit/vo/cp/ControlVOBase.h"

#include "kit/formatter/FormatterUtil.h"
#include "kit/formatter/NullFormatter.h"
#include "platform/core/Tracked.h"
#include "platform/text/Conversions.h"

using namespace platform;

namespace kit {

ControlVOBase::ControlVOBase(QObject* parent)
    : CalculatorVO(parent)
    , m_formatter(std::make_shared<NullFormatter>())
{
}

void ControlVOBase::setIndex(double index)
{
    // The cut goes toward zero: 2.7 is stored as 2. The comparison is then made between whole
    // numbers, so 2.7 after 2 is no change.
    updateAndNotify(this, m_index, toInt32(index), &ControlVOBase::indexChanged);
}

void ControlVOBase::setFormat(const QString& chain)
{
    // The text is stored before the chain is parsed, so a slot that runs on formatChanged still
    // finds the former formatter. Listeners that need the new one should wait for
    // formatterChanged.
    updateAndNotify(this, m_format, chain, &ControlVOBase::formatChanged);
    setFormatter(chain.isEmpty() ? std::make_shared<NullFormatter>()
                                 : FormatterUtil::parseFormatPropertyChain(chain));
}

void ControlVOBase::setFormatter(const std::shared_ptr<IFormatter>& formatter)
{
    // Compares pointers, not what the formatters do: another object of the same kind counts as a
    // new formatter.
    updateAndNotify(this, m_formatter, formatter, &ControlVOBase::formatterChanged);
}

QStringList ControlVOBase::userProperties() const
{
    // These strings are property names, which the compiler does not check, so a renamed Q_PROPERTY
    // must be renamed here too.
    return {"bundleName",
            "bundlePropertiesChain",
            "variableName",
            "index",
            "isValueChangedDispatcher",
            "required",
            "type",
            "format",
            "valueBindingPropertyChain"};
}

QStringList ControlVOBase::boundProperties() const
{
    // "custom" is bound though it is no user property, whereas "required", "formatter" and the
    // bundle names are left to the subclasses whose controls take them.
    return {"variableName", "index", "isValueChangedDispatcher", "custom"};
}

} // namespace kit
