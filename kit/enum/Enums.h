#pragma once

#include "kit/interfaces/IEnum.h"

#include <memory>

namespace kit {

/// Whether a calculation is for one person or for two.
struct IncludePartner : IEnum {
    static constexpr bool Single = false;
    static constexpr bool Couple = true;

    static QString getLabel(bool value, bool capitalised = true);
    static QVariantList getProvider();
    QVariantList dataProvider() const override { return getProvider(); }
};

/// How often something recurs, as the number of periods in a year.
struct Frequency : IEnum {
    static constexpr double WEEKLY = 52;
    static constexpr double FORTNIGHTLY = 26;
    static constexpr double MONTHLY = 12;
    static constexpr double YEARLY = 1;

    /// "week", "weeks", "Week" or "weekly", by the flags.
    static QString getLabel(int value, bool plural = false, bool capitalised = false,
                            bool adverb = false);
    static QVariantList getProvider(bool plural = false, bool capitalised = false,
                                    bool adverb = true);
    /// All members under their plain labels, whatever the arguments.
    static QVariantList getProviderByEnumData(const QVariantList& data, bool plural,
                                              bool capitalised);
    QVariantList dataProvider() const override { return getProvider(); }

    /// The member's position. For any other value, toIndex gives -1 and indexOf 0.
    static int toIndex(double value);
    static int indexOf(int value);
    /// The member that a name such as "monthly" stands for, or -1.
    static double fromString(const QString& text);
};

/// How money is invested, by rising risk.
struct InvestmentOption : IEnum {
    static constexpr int CASH = 0;
    static constexpr int CONSERVATIVE = 1;
    static constexpr int MODERATE = 2;
    static constexpr int BALANCED = 3;
    static constexpr int GROWTH = 4;
    static constexpr int HIGHGROWTH = 5;

    static QString getLabel(int value);
    static QVariantList getProvider();
    QVariantList dataProvider() const override { return getProvider(); }

    /// The member that has this label in any letter case, or -1.
    static int fromString(const QString& text);
};

/// A person's gender. Whatever does not stand for female reads as male.
struct Gender : IEnum {
    static constexpr int Male = 0;
    static constexpr int Female = 1;

    static QString getLabel(const QVariant& value);
    static QVariantList getProvider();
    QVariantList dataProvider() const override { return getProvider(); }

    /// These two convert from and to the codes "M" and "F".
    static int fromString(const QString& text);
    static QString toString(int value);
};

/// The answer to a yes-or-no question.
struct Confirmation : IEnum {
    static constexpr bool Yes = true;
    static constexpr bool No = false;

    static QString getLabel(bool value, bool capitalised = true);
    static QVariantList getProvider();
    QVariantList dataProvider() const override { return getProvider(); }
};

/// One of the enumerations above, as a calculator's data names it.
struct EnumClass {
    /// Null for a name that is none of theirs. Theirs read like "com.bv.base.enum.Gender".
    static const EnumClass* find(const QString& qualifiedName);

    QString name;
    std::unique_ptr<IEnum> (*create)();
    /// The class's getLabel with its default flags.
    QString (*getLabel)(const QVariant& value);
};

} // namespace kit
