#pragma once

#include "kit/formatter/FormatterBase.h"
#include "platform/text/Conversions.h"

namespace kit {

/// Shows a value as its plain text. Every control starts with one.
class NullFormatter : public FormatterBase {
public:
    QString format(const QVariant& value) override
    {
        setValue(value);
        return platform::toText(value);
    }
};

} // namespace kit
