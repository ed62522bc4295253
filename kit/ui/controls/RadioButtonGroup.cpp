#include "kit/ui/controls/RadioButtonGroup.h"

#include "kit/enum/Person.h"
#include "kit/event/GlobalBaseEvent.h"
#include "kit/event/ValidationEvent.h"
#include "kit/util/StringUtil.h"
#include "platform/core/Binding.h"
#include "platform/core/CallLater.h"
#include "platform/core/Error.h"
#include "platform/core/Tracked.h"
#include "platform/event/EventDispatcher.h"
#include "platform/text/Conversions.h"
#include "platform/ui/controls/RadioButton.h"

using namespace platform;

namespace kit {

namespace {

QString textOf(const QVariant& item, const QString& field)
{
    return toTextOrEmpty(readProperty(item, field));
}

Error missingButton(const QObject& view, const QString& buttonId)
{
    const QString viewClass = QString(view.metaObject()->className()).section("::", -1);
    return Error(
        QString("Issue in [class %1]. An expected RadioButton ID( %2 ) is not found. Please check "
                "if your corresponding RadioButton for a given RadioButtonGroup is following the "
                "correct naming convention. \n"
                "This will result to a Binding issue if not resolved.\n\n"
                "Possible solutions:\n"
                "1. Rename the corresponding RadioButtons needed for this RadioButtonGroup. OR \n"
                "2.Override the automatic dataProvider logic by setting the "
                "isDataProviderDependent to false on the skin and manually setting values and "
                "labels to the corresponding RadioButton mapped to this RadioButtonGroup.\n\n")
            .arg(viewClass, buttonId));
}

} // namespace

RadioButtonGroup::RadioButtonGroup(QObject* parent)
    : RadioButtonGroupBase(parent)
{
    connect(this, &RadioButtonGroupBase::changed, this, [this] {
        if (parentComponent && !isNone(value()))
            dispatchValueChanged();
    });
}

/// Compared with the choice shown now, so that a write always leaves the group showing what it was
/// told, also after the user chose another button. A Boolean is shown only by that same Boolean,
/// any other value by one that loosely equals it, and none by none, which the item without data
/// shows.
void RadioButtonGroup::setValue(const QVariant& value)
{
    if (!parentComponent)
        return;
    const QVariant shown = selectedValue();
    const bool isShown = isBoolean(value) ? isBoolean(shown) && value.toBool() == shown.toBool()
                                          : looselyEqual(value, shown);
    // None still withdraws a value that waits for its button.
    if (isShown && !(isNone(value) && awaitsValue()))
        return;
    setSelectedValue(value);
}

void RadioButtonGroup::setDataProvider(const QVariantList& items)
{
    if (items.isSharedWith(m_dataProvider))
        return;
    m_dataProvider = items;
    if (parentComponent)
        callLater(this, [this] { setRadioButtons(); });
}

void RadioButtonGroup::setRadioButtons()
{
    if (!isDataProviderDependent || !parentComponent || m_variableName.isEmpty())
        return;

    // The choice is made once every button has its value, as a later item may be a better match.
    changeButtons([this] {
        m_buttonWithoutData.clear();
        for (const QVariant& item : QVariantList(m_dataProvider)) {
            const QString buttonId = buttonIdPrefix() + textOf(item, "label");
            if (!parentComponent->declaresPart(buttonId))
                throw missingButton(*parentComponent, buttonId);
            if (auto* button = qobject_cast<RadioButton*>(parentComponent->skinPart(buttonId)))
                fill(*button, item);
        }
    });
}

RadioButton* RadioButtonGroup::buttonOfNone() const
{
    return m_buttonWithoutData;
}

void RadioButtonGroup::dispatchValueChanged()
{
    if (valueChangeFlag())
        dispatchEvent(this, GlobalBaseEvent(GlobalBaseEvent::VALUE_CHANGED));
}

void RadioButtonGroup::setIndex(int index)
{
    m_index = index;
    emit indexChanged();
}

void RadioButtonGroup::setVariableName(const QString& name)
{
    m_variableName = name;
    emit variableNameChanged();
}

void RadioButtonGroup::doValidation()
{
    updateAndNotify(this, m_isValid, !required || !isNone(value()),
                    &RadioButtonGroup::isValidChanged);
    dispatchEvent(this, ValidationEvent(ValidationEvent::VALIDATE_CONTROL));
}

QString RadioButtonGroup::buttonIdPrefix() const
{
    QString path = m_variableName;
    for (const QString personSegment : {".0", ".1"}) {
        if (const qsizetype position = path.indexOf(personSegment); position >= 0)
            path.remove(position, personSegment.size());
    }
    return "rb" + StringUtil::capitalizeFirstCharacter(path.section('.', -1))
        + Person::getLabel(m_index);
}

void RadioButtonGroup::fill(RadioButton& button, const QVariant& item)
{
    const QString label = textOf(item, "label");
    if (!isRadioButtonLabeled) {
        button.setLabel("");
        if (button.accessibleName().isEmpty())
            button.setAccessibleName(label);
    } else if (button.label().isEmpty()) {
        button.setLabel(label);
    }
    if (isValueShownAsToolTip)
        button.setToolTip(textOf(item, "value"));

    const QVariant data = readProperty(item, "data");
    button.setValue(data);
    // The item without data stands for no value, and not for one that waits for its button.
    if (isNone(data))
        m_buttonWithoutData = &button;
    // Of equal items, the last is the choice.
    placeLast(button);
}

} // namespace kit
