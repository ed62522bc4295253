#pragma once

#include <QVariantList>

namespace kit {

/// The two persons of a calculation. Their labels end the names of the controls that come in pairs.
struct Person {
    static constexpr int You = 0;
    static constexpr int Partner = 1;

    /// The empty text for any other number.
    static QString getLabel(int person, bool capitalised = true);
    static QVariantList getProvider();
};

} // namespace kit
