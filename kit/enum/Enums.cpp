/*
 * Gives the enumerations their labels, their lists of choices and, for some, a way back from text
 * to member. The lists come from itemsOf(), which pairs each member with its label.
 * EnumClass::find() reaches an enumeration by name at run time: its table hides the differing
 * parameter types of the getLabel() functions behind one signature that takes a QVariant.
 */
#include "kit/enum/Enums.h"

#include "platform/text/Conversions.h"

#include <algorithm>

namespace kit {

namespace {

// Runs parallel to PERIOD_WORDS, so both must keep the same order: 26 is at position 1 here, and
// position 1 there is "Fortnight".
const QList<double> FREQUENCIES{Frequency::WEEKLY, Frequency::FORTNIGHTLY, Frequency::MONTHLY,
                                Frequency::YEARLY};
const QStringList PERIOD_WORDS{"Week", "Fortnight", "Month", "Year"};
// A label's position is its member's number: "Moderate" is at 2, the value of MODERATE.
const QStringList INVESTMENT_LABELS{"Cash",     "Conservative", "Moderate",
                                    "Balanced", "Growth",       "High Growth"};

QString cased(const QString& label, bool capitalised)
{
    return capitalised ? label : label.toLower();
}

template <typename T, typename Label>
QVariantList itemsOf(const QList<T>& members, Label labelOf)
{
    QVariantList items;
    for (const T& member : members)
        items.append(QVariantMap{{"label", labelOf(member)}, {"data", member}});
    return items;
}

/// `read` turns a value of any type into the one that the enumeration's labels go by.
template <typename Enum, auto read>
EnumClass enumClass(const QString& name)
{
    // `read` is a template argument, not a capture, so both lambdas convert to the plain function
    // pointers that EnumClass holds.
    return {"com.bv.base.enum." + name,
            []() -> std::unique_ptr<IEnum> { return std::make_unique<Enum>(); },
            [](const QVariant& value) { return Enum::getLabel(read(value)); }};
}

} // namespace

QString IncludePartner::getLabel(bool value, bool capitalised)
{
    return cased(value == Couple ? "Couple" : "Single", capitalised);
}

QVariantList IncludePartner::getProvider()
{
    return itemsOf<bool>({Single, Couple}, [](bool member) { return getLabel(member); });
}

QString Frequency::getLabel(int value, bool plural, bool capitalised, bool adverb)
{
    // An unknown value has index -1, for which value() returns empty text instead of failing.
    QString word = PERIOD_WORDS.value(toIndex(value));
    if (plural && !word.isEmpty())
        word += 's';
    // The ending is added after the casing, so 12 gives "monthly", or "Monthly" when capitalised.
    return cased(word, capitalised) + (adverb ? "ly" : "");
}

QVariantList Frequency::getProvider(bool plural, bool capitalised, bool adverb)
{
    return itemsOf(FREQUENCIES, [=](double member) {
        return getLabel(int(member), plural, capitalised, adverb);
    });
}

QVariantList Frequency::getProviderByEnumData(const QVariantList&, bool, bool)
{
    return getProvider(false, false, false);
}

int Frequency::toIndex(double value)
{
    // The comparison is exact: 12 is found at position 2, while 12.5 gives -1.
    return int(FREQUENCIES.indexOf(value));
}

int Frequency::indexOf(int value)
{
    // An unknown value thus shares position 0 with WEEKLY; use toIndex() to tell them apart.
    return std::max(toIndex(value), 0);
}

double Frequency::fromString(const QString& text)
{
    // Compares with the labels that getLabel() makes, so the words are kept in one place.
    // "Monthly" is lowered to "monthly" and finds 12; "months" finds nothing.
    const auto found = std::ranges::find(FREQUENCIES, text.toLower(), [](double member) {
        return getLabel(int(member), false, false, true);
    });
    return found == FREQUENCIES.end() ? -1 : *found;
}

QString InvestmentOption::getLabel(int value)
{
    return INVESTMENT_LABELS.value(value, "");
}

QVariantList InvestmentOption::getProvider()
{
    // The type is spelled out because a braced list does not let the compiler deduce it.
    return itemsOf<int>({CASH, CONSERVATIVE, MODERATE, BALANCED, GROWTH, HIGHGROWTH}, &getLabel);
}

int InvestmentOption::fromString(const QString& text)
{
    const auto found = std::ranges::find(INVESTMENT_LABELS, text.toUpper(),
                                         [](const QString& label) { return label.toUpper(); });
    // The distance from the start is the member's number, so "high growth" gives 5.
    return found == INVESTMENT_LABELS.end() ? -1 : int(found - INVESTMENT_LABELS.begin());
}

QString Gender::getLabel(const QVariant& value)
{
    return platform::toInteger(value) == Female ? "Female" : "Male";
}

QVariantList Gender::getProvider()
{
    return itemsOf<int>({Male, Female}, &getLabel);
}

int Gender::fromString(const QString& text)
{
    // Case does not matter: "f" is raised to "F" and matches.
    return text.toUpper() == toString(Female) ? Female : Male;
}

QString Gender::toString(int value)
{
    return value == Female ? "F" : "M";
}

QString Confirmation::getLabel(bool value, bool capitalised)
{
    return cased(value == Yes ? "Yes" : "No", capitalised);
}

QVariantList Confirmation::getProvider()
{
    return itemsOf<bool>({Yes, No}, [](bool member) { return getLabel(member); });
}

const EnumClass* EnumClass::find(const QString& qualifiedName)
{
    // Built on the first call and kept until the program ends, so the pointers handed out stay
    // valid.
    static const EnumClass classes[] = {
        enumClass<IncludePartner, platform::isTruthy>("IncludePartner"),
        enumClass<Frequency, platform::toInteger>("Frequency"),
        enumClass<InvestmentOption, platform::toInteger>("InvestmentOption"),
        enumClass<Gender, platform::toInteger>("Gender"),
        enumClass<Confirmation, platform::isTruthy>("Confirmation"),
    };
    // The whole name must match, prefix and letter case included.
    const EnumClass* found = std::ranges::find(classes, qualifiedName, &EnumClass::name);
    return found == std::end(classes) ? nullptr : found;
}

} // namespace kit
