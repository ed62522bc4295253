/*
 * Converts a share to a percentage before the inherited number format writes it, and passes a
 * value that is no number on unchanged.
 */
#include "kit/formatter/PercentageFormatter.h"

#include "kit/util/NumberUtils.h"
#include "platform/text/Conversions.h"

#include <cmath>

namespace kit {

QString PercentageFormatter::format(const QVariant& value)
{
    setValue(value);
    const double share = platform::toNumber(value);
    return formatter.format(std::isnan(share) ? value : NumberUtils::numberToPercent(share));
}

} // namespace kit
