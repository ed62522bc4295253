/*
 * Links a control's record to an enumeration by its qualified name and serves the choices and
 * labels from it. Setting the name looks the enumeration up once and keeps a pointer; later reads
 * go through that pointer and not through the name. A failed lookup ends in one of two errors,
 * depending on whether the name is a known enumeration without a list of choices.
 */
#include "kit/vo/cp/DataProviderControlVO.h"

#include "kit/enum/Enums.h"
#include "platform/core/Error.h"

namespace kit {

namespace {

const EnumClass& enumerationNamed(const QString& name)
{
    // Names that exist but offer no list. They serve only to choose the error text; the lookup
    // itself never consults them.
    static const QStringList withoutProvider{
        "com.bv.base.enum.FormatType",   "com.bv.base.enum.IncrementType",
        "com.bv.base.enum.Person",       "com.bv.base.enum.PopUpTipPosition",
        "com.bv.base.enum.PropertyType",
    };

    if (const EnumClass* enumeration = EnumClass::find(name))
        return *enumeration;
    // An unknown name, such as a misspelled one, ends here. A name from the list above gets the
    // longer message below.
    if (!withoutProvider.contains(name))
        throw platform::Error(QString("There is no class named %1.").arg(name));
    throw platform::Error(
        QString("\n\nDynamically instantiating an enum object and getting the dataProvider from "
                "that dynamically instantiated object is not allowed.\nPlease check if %1 is an "
                "IEnum and it implements IEnum's get dataProvider method.\n\n")
            .arg(name));
}

} // namespace

void DataProviderControlVO::setDataProviderQName(const QString& qualifiedName)
{
    m_dataProviderQName = qualifiedName;
    // An Error leaves the function before the assignment and before the signal. The address is
    // kept, so the enumeration must outlive the record.
    if (!qualifiedName.isEmpty())
        m_enumeration = &enumerationNamed(qualifiedName);
    // Sent even if the name is the same as before, since nothing is compared. It also tells
    // listeners of dataProvider to read it again.
    emit dataProviderQNameChanged();
}

QVariantList DataProviderControlVO::dataProvider() const
{
    // Makes an instance for each read just to ask it for its list, so a caller that needs the list
    // repeatedly should keep it.
    return m_enumeration ? m_enumeration->create()->dataProvider() : QVariantList();
}

QString DataProviderControlVO::getEnumLabel(const QVariant& value) const
{
    return m_enumeration ? m_enumeration->getLabel(value) : QString();
}

QStringList DataProviderControlVO::userProperties() const
{
    return ControlVOBase::userProperties() << "dataProviderQName";
}

} // namespace kit
