#include "platform/text/Conversions.h"

#include "platform/text/DateFormat.h"

#include <QDateTime>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace platform {

namespace {

/// The longest decimal number at the start of the text.
QStringView decimalPrefix(QStringView text)
{
    static const QRegularExpression decimal(
        R"(^[+-]?(Infinity|([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?))");
    return text.first(decimal.match(text).capturedLength());
}

double decimalValue(QStringView decimal)
{
    if (decimal.isEmpty())
        return qQNaN();
    if (decimal.endsWith(u"Infinity"))
        return decimal.startsWith('-') ? -qInf() : qInf();
    return decimal.toDouble();
}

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
    constexpr QMetaType::TypeFlags POINTERS = QMetaType::PointerToQObject
        | QMetaType::SharedPointerToQObject | QMetaType::WeakPointerToQObject
        | QMetaType::TrackingPointerToQObject;
    return bool(value.metaType().flags() & POINTERS);
}

QObject* objectIn(const QVariant& value)
{
    return isObjectPointer(value) ? value.value<QObject*>() : nullptr;
}

bool isNone(const QVariant& value)
{
    return !value.isValid() || value.typeId() == QMetaType::Nullptr || isNullPointer(value)
        || (isObjectPointer(value) && !objectIn(value));
}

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

double leadingNumber(QStringView text)
{
    return decimalValue(decimalPrefix(text.trimmed()));
}

int toInt32(double number)
{
    constexpr double RANGE = 4294967296.0;
    return std::isfinite(number) ? int(qint64(std::fmod(number, RANGE))) : 0;
}

int toInteger(const QVariant& value)
{
    return toInt32(toNumber(value));
}

std::string_view numberText(double number, NumberDigits& digits)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    if (number == 0)
        return "0";

    // The shortest digits that read back as the number, with no locale to consult: much faster.
    const double magnitude = std::abs(number);
    const bool isFixed = magnitude >= 1e-6 && magnitude < 1e21;
    char* end = std::to_chars(digits.begin(), digits.end(), number,
                              isFixed ? std::chars_format::fixed : std::chars_format::scientific)
                    .ptr;
    // An exponent has no leading zero: 1.5e-7.
    if (char* exponent = std::find(digits.begin(), end, 'e'); !isFixed && exponent[2] == '0') {
        std::copy(exponent + 3, end, exponent + 2);
        --end;
    }
    return {digits.data(), size_t(end - digits.data())};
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

bool isTruthy(const QVariant& value)
{
    if (isNumber(value) || isBoolean(value))
        return value.toDouble() != 0 && !std::isnan(value.toDouble());
    return isText(value) ? !value.toString().isEmpty() : !isNone(value);
}

bool looselyEqual(const QVariant& left, const QVariant& right)
{
    if (isNone(left) || isNone(right))
        return isNone(left) && isNone(right);
    if (isNumber(left) || isNumber(right) || isBoolean(left) || isBoolean(right))
        return toNumber(left) == toNumber(right);
    if (isObjectPointer(left) && isObjectPointer(right))
        return left.value<QObject*>() == right.value<QObject*>();
    return left == right;
}

double roundHalfUp(double number)
{
    const double below = std::floor(number);
    return number - below >= 0.5 ? below + 1 : below;
}

} // namespace platform
