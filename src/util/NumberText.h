#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

/// Numbers as texts and back. A number text is an optional sign, digits and a decimal comma: "-1234,56".
/// Only decimalPoint() looks at the process locale.
namespace zorv::util {

std::string toString(short value);
std::string toString(unsigned short value);
std::string toString(int value);
std::string toString(unsigned int value);
std::string toString(long value);
std::string toString(unsigned long value);
std::string toString(long long value);
std::string toString(unsigned long long value);
std::string intToString(int value);

/// "true" or "false".
std::string toString(bool value);

/// General notation with 4 (float) or 13 (double) significant digits: "3,142", "1,235e+05".
std::string toString(float value);
std::string toString(double value);

/// The address in hexadecimal as a stream writes it: "0x1234".
std::string toString(const void* pointer);

/// Fixed notation with that many decimals: "2,50".
std::string formatFixed(double value, int decimals);

/// Formats as printf does and cuts the result at `maxLength`. Empty for a null format or a failure.
[[gnu::format(printf, 2, 3)]] std::string formatText(std::size_t maxLength, const char* format, ...);

/// The strict conversions throw boost::bad_lexical_cast unless the whole text is an optional sign and digits,
/// within 32 bits (also for `long`). The unsigned ones refuse a minus sign.
int toInt(std::string_view text);
long toLong(std::string_view text);
unsigned int toUnsignedInt(std::string_view text);
unsigned long toUnsignedLong(std::string_view text);

/// As toInt(), answering nothing where that throws.
std::optional<int> tryToInt(std::string_view text);

/// Strict, within 64 bits. A minus sign negates modulo 2^64.
std::uint64_t toUInt64(std::string_view text);

/// Strict, but with white space around the number, "," or "." before the decimals, and an optional exponent.
double toDouble(std::string_view text);
float toFloat(std::string_view text);

/// Strict: "true", "yes", "ja", "ok", "1" or "false", "no", "nein", "0", in either case.
bool toBool(std::string_view text);

/// The strict conversions, answering `fallback` where those throw.
int toIntWithDefault(std::string_view text, int fallback);
long toLongWithDefault(std::string_view text, long fallback);
unsigned int toUnsignedIntWithDefault(std::string_view text, unsigned int fallback);
unsigned long toUnsignedLongWithDefault(std::string_view text, unsigned long fallback);
std::uint64_t toUInt64WithDefault(std::string_view text, std::uint64_t fallback);
double toDoubleWithDefault(std::string_view text, double fallback);
float toFloatWithDefault(std::string_view text, float fallback);
bool toBoolWithDefault(std::string_view text, bool fallback);

/// Whether toBool() reads the text as true.
bool isTrue(std::string_view text);

/// The value of a number text, and 0 for any other text. Beyond its range a floating-point result is infinite;
/// the integer drops the decimals and stops at its limits.
double toDoubleLenient(std::string_view text);
float toFloatLenient(std::string_view text);
std::int64_t toInt64Lenient(std::string_view text);

/// The number at the start of the text as atoi and atol read it, 0 when there is none. Each stops at the limits of
/// its type, where the C library's are undefined.
int leadingInt(std::string_view text);
long leadingLong(std::string_view text);

/// The text without its sign and without white space around either.
std::string stripSign(std::string_view text);

/// As stripSign(), with "0" for an empty result.
std::string unsignedPart(std::string_view text);

/// Whether stripSign() leaves one or more digits and nothing else.
bool isInteger(std::string_view text);

/// Whether the text is not blank and stripSign() leaves only digits and at most one comma; "-" and "," pass.
bool isDecimal(std::string_view text);

/// Whether the text is decimal, with exactly two digits after its comma.
bool hasTwoDecimals(std::string_view text);

/// Drops white space and a plus sign: " + 5" gives "5", "" gives "0".
std::string normalizeInteger(std::string_view text);

/// Drops white space and a plus sign, and starts with a digit: "-,5" gives "-0,5". A blank text becomes empty.
std::string normalizeNumberText(std::string_view text);

/// Drops white space, a plus sign and leading zeros: " -012,30 " gives "-12,30". Checks nothing.
std::string normalizeDecimal(std::string_view text);

/// Pads the digits to `width`, behind a minus sign: "-5" and 3 give "-005".
std::string zeroPadNumber(std::string_view text, std::size_t width);

/// The decimal point of the process-wide locale.
std::string decimalPoint();

}  // namespace zorv::util
