#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <string_view>

/// How a value of any type reads as a number, a text or a truth value. An invalid QVariant, a null,
/// a plain pointer of any type that points nowhere and a smart pointer to no QObject all are
/// "none".
namespace platform {

bool isNone(const QVariant& value);
/// Whether the value is held as a number, of any width: an 8-bit one is no character. A text of
/// digits is not.
bool isNumber(const QVariant& value);
bool isText(const QVariant& value);
bool isBoolean(const QVariant& value);
/// Whether the value is a plain pointer, a QPointer or a shared or weak pointer to a QObject,
/// whether or not it points to one now. Constant time, and cheap: it reads the type's flags.
bool isObjectPointer(const QVariant& value);
/// The object that the value points to, through a plain pointer, a QPointer or a shared or weak
/// pointer; null for a value that is none of these.
QObject* objectIn(const QVariant& value);

/// A text must be a decimal or "0x" number as a whole, and a blank one is 0. A truth value is 0 or
/// 1, a date its milliseconds since the epoch. Everything else, none included, is not-a-number.
double toNumber(const QVariant& value);
/// The decimal number at the start of the text, or not-a-number.
double leadingNumber(QStringView text);
/// The number cut toward zero and wrapped into 32 bits; 0 for not-a-number and the infinities.
int toInt32(double number);
/// The value as a number, cut and wrapped in the same way.
int toInteger(const QVariant& value);

/// Room for the text of any number.
using NumberDigits = std::array<char, 32>;
/// The shortest text that reads back as the number: "5", "0.1", "1e+21", "NaN", "-Infinity".
QString numberText(double number);
/// The same, written into `digits` without taking memory.
std::string_view numberText(double number, NumberDigits& digits);
/// The plain text of the value: "null" for none, a list's items joined by commas.
QString toText(const QVariant& value);
/// The same, but "" for none.
QString toTextOrEmpty(const QVariant& value);

/// False for none, false, 0, not-a-number and the empty text.
bool isTruthy(const QVariant& value);
/// Equality under which a number equals a text that holds it.
bool looselyEqual(const QVariant& left, const QVariant& right);

/// The nearest whole number, with halves going up: 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double number);

} // namespace platform
