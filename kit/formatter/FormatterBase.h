#pragma once

#include "kit/interfaces/IFormatter.h"

#include <optional>

namespace kit {

/// What the kit's formatters share: the remembered value, and settings from a chain.
class FormatterBase : public IFormatter {
public:
    /// Reads name=value pairs joined by ";". A number becomes a whole number, and "true" or "false"
    /// a truth value. Throws an Error that names a malformed pair.
    static QVariantMap readChain(const QString& chain);

    /// Applies every pair of the chain, or none if the chain is malformed.
    void parseFormatPropertyChain(const QString& chain);

    QVariant value() const override { return m_value; }
    void setValue(const QVariant& value) override { m_value = value; }

    /// The remembered value's text, whatever the argument.
    QString deformat(const QVariant&) override;

    void setDataProviderDictionary(const QVariantList&) override {}
    void setFormatProperty(const QString&, const QVariant&) override {}
    QVariant getFormatProperty(const QString&) const override { return {}; }

private:
    QVariant m_value;
};

} // namespace kit
