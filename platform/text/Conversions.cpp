/*
 * Converts loosely typed QVariant values to numbers, text and truth values, and compares them. The
 * type tests (isNone(), isNumber() and the like) come first, and the conversions choose their
 * route by them. Text becomes a number through decimalPrefix() and decimalValue(), either as a
 * whole or by its leading part. Numbers become text through numberText(), which lays out the
 * shortest digits by itself. What has no numeric meaning becomes NaN instead of an error.
 */
#include "platform/text/Conversions.h"

#include "platform/text/DateFormat.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

/// The longest decimal number at the start of the text.
QStringView decimalPrefix(QStringView text)
{
    // An exponent counts only if it has digits: "1e5x" gives "1e5", but "1e" gives "1". "5." and
    // ".5" are both taken, and "abc" gives an empty view.
    static const QRegularExpression decimal(
        R"(^[+-]?(Infinity|([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?))");
    return text.first(decimal.match(text).capturedLength());
}

// Expects what decimalPrefix() returned, so an empty view means that no number was found.
double decimalValue(QStringView decimal)
{
    if (decimal.isEmpty())
        return qQNaN();
    if (decimal.endsWith(u"Infinity"))
        return decimal.startsWith('-') ? -qInf() : qInf();
    return decimal.toDouble();
}

// The text must be a number from end to end: " 12 " is 12 and "12px" is NaN, as its prefix has 2
// of 4 characters. Blank text is 0. "0x1F" is 31, but a signed "-0x1F" is NaN, since only "-0"
// matches as a decimal.
double wholeTextNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        bool isHex = false;
        const double number = double(text.toULongLong(&isHex, 16));
        return isHex ? number : qQNaN();
    }
    return decimalPrefix(text).size() == text.size() ? decimalValue(text) : qQNaN();
}

/// A plain pointer of any type that points nowhere.
bool isNullPointer(const QVariant& value)
{
    return value.metaType().flags().testFlag(QMetaType::IsPointer)
        && !*static_cast<const void* const*>(value.constData());
}

} // namespace

bool isObjectPointer(const QVariant& value)
{
    // Covers plain pointers to QObject types as well as QSharedPointer, QWeakPointer and QPointer.
    constexpr QMetaType::TypeFlags POINTERS = QMetaType::PointerToQObject
        | QMetaType::SharedPointerToQObject | QMetaType::WeakPointerToQObject
        | QMetaType::TrackingPointerToQObject;
    return bool(value.metaType().flags() & POINTERS);
}

QObject* objectIn(const QVariant& value)
{
    return isObjectPointer(value) ? value.value<QObject*>() : nullptr;
}

// Besides an invalid variant and null pointers, this covers a tracking pointer whose object has
// since been destroyed, so the answer for one value can change over time.
bool isNone(const QVariant& value)
{
    return !value.isValid() || value.typeId() == QMetaType::Nullptr || isNullPointer(value)
        || (isObjectPointer(value) && !objectIn(value));
}

// Booleans are left out on purpose of the callers, which test isBoolean() where they want them to
// count as 0 or 1.
bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

bool isBoolean(const QVariant& value)
{
    return value.typeId() == QMetaType::Bool;
}

// A date counts as its milliseconds since the epoch. An invalid date, a list, an object or no
// value at all is NaN.
double toNumber(const QVariant& value)
{
    if (isNumber(value) || isBoolean(value))
        return value.toDouble();
    if (isText(value))
        return wholeTextNumber(value.toString());
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid())
        return double(value.toDateTime().toMSecsSinceEpoch());
    return qQNaN();
}

// Unlike wholeTextNumber(), ignores what follows the number: "12px" is 12. Blank text is NaN here,
// not 0, and "0x1F" is 0.
double leadingNumber(QStringView text)
{
    return decimalValue(decimalPrefix(text.trimmed()));
}

// Drops the fraction and wraps around at 2^32: 4294967295 becomes -1 and 4294967297 becomes 1. The
// remainder is taken first because a large double would not fit into a qint64. NaN and the
// infinities give 0.
int toInt32(double number)
{
    constexpr double RANGE = 4294967296.0;
    return std::isfinite(number) ? int(qint64(std::fmod(number, RANGE))) : 0;
}

int toInteger(const QVariant& value)
{
    return toInt32(toNumber(value));
}

// The result points into `digits` or at a literal, so it must not be used after the caller's
// buffer is gone.
std::string_view numberText(double number, NumberDigits& digits)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    // Negative zero ends here too and so loses its sign.
    if (number == 0)
        return "0";

    // The shortest digits that read back as the number, with no locale to consult: much faster.
    // Fixed notation would give the exact binary value of a large whole number instead, as in
    // 18446744073709551616 for 2^64, where the shortest digits padded with zeros are wanted.
    NumberDigits scientific;
    // Skips the minus sign, which is written separately below.
    const char* const begin = scientific.data() + (number < 0 ? 1 : 0);
    const char* const end =
        std::to_chars(scientific.begin(), scientific.end(), number, std::chars_format::scientific)
            .ptr;
    const char* const e = std::find(begin, end, 'e');
    // The digits without their point; the point goes after the first n of them.
    NumberDigits significant;
    char* last = significant.begin();
    for (const char* digit = begin; digit != e; ++digit) {
        if (*digit != '.')
            *last++ = *digit;
    }
    const auto count = int(last - significant.begin());
    int exponent = 0;
    // std::from_chars() takes a minus sign but no plus, so a plus is stepped over.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    // The place of the point, counted from the first digit: 1234.5 is 1.2345e+03, so n is 4 and
    // the point follows "1234".
    const int n = exponent + 1;

    char* out = digits.begin();
    if (number < 0)
        *out++ = '-';
    const auto put = [&out](const char* from, const char* to) { out = std::copy(from, to, out); };
    // 0.000001 has n = -5 and is still written out, while 1e-7 has n = -6 and takes an exponent.
    // At the other end, 1e20 has n = 21 and 1e21 has n = 22.
    if (n < -5 || n > 21) {
        // An exponent has no leading zero and no zeros of the digits: 1.5e-7, 1e+21.
        put(significant.begin(), significant.begin() + 1);
        if (count > 1) {
            *out++ = '.';
            put(significant.begin() + 1, last);
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        out = std::to_chars(out, digits.end(), std::abs(exponent)).ptr;
    } else if (n >= count) {
        // A whole number, padded up to the point: 1500 has the digits "15" and n = 4, so two zeros
        // follow.
        put(significant.begin(), last);
        out = std::fill_n(out, n - count, '0');
    } else if (n > 0) {
        put(significant.begin(), significant.begin() + n);
        *out++ = '.';
        put(significant.begin() + n, last);
    } else {
        *out++ = '0';
        *out++ = '.';
        // For 0.00015 the digits are "15" and n is -3, so three zeros stand between the point and
        // the digits.
        out = std::fill_n(out, -n, '0');
        put(significant.begin(), last);
    }
    return {digits.data(), size_t(out - digits.data())};
}

QString numberText(double number)
{
    NumberDigits digits;
    const std::string_view text = numberText(number, digits);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString toText(const QVariant& value)
{
    if (isNone(value))
        return "null";
    if (isNumber(value))
        return numberText(value.toDouble());
    if (value.typeId() == QMetaType::QDateTime)
        return defaultDateText(value.toDateTime());
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        QStringList texts;
        // Items without a value leave a gap: 1, null and "a" give "1,,a". Nested lists are
        // flattened into the same commas.
        for (const QVariant& item : value.toList())
            texts.append(toTextOrEmpty(item));
        return texts.join(',');
    }
    return value.canConvert<QString>() ? value.toString() : "[object Object]";
}

QString toTextOrEmpty(const QVariant& value)
{
    return isNone(value) ? "" : toText(value);
}

// Zero, NaN, empty text and no value are false. The texts "0" and "false" are true, and so is an
// empty list.
bool isTruthy(const QVariant& value)
{
    if (isNumber(value) || isBoolean(value))
        return value.toDouble() != 0 && !std::isnan(value.toDouble());
    return isText(value) ? !value.toString().isEmpty() : !isNone(value);
}

bool looselyEqual(const QVariant& left, const QVariant& right)
{
    // No value equals only no value, not 0 or empty text. This has to come before the numeric
    // comparison.
    if (isNone(left) || isNone(right))
        return isNone(left) && isNone(right);
    // One number or boolean is enough to compare both sides as numbers: "5" equals 5, and true
    // equals "1". Text that is no number becomes NaN, which equals nothing.
    if (isNumber(left) || isNumber(right) || isBoolean(left) || isBoolean(right))
        return toNumber(left) == toNumber(right);
    // Compares the objects pointed to, so that different kinds of pointer to one object are equal.
    if (isObjectPointer(left) && isObjectPointer(right))
        return left.value<QObject*>() == right.value<QObject*>();
    return left == right;
}

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2. Comparing the fraction
// avoids adding 0.5 first, which would round 0.49999999999999994 up to 1.
double roundHalfUp(double number)
{
    const double below = std::floor(number);
    return number - below >= 0.5 ? below + 1 : below;
}

} // namespace platform
