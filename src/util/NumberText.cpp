/*
 * Converts numbers to texts with a decimal comma and back, independently of the process locale
 * except in decimalPoint. Reading goes through small helpers that return an empty optional on
 * failure, and the public functions differ in how they treat that: the strict ones throw through
 * required, others return a fallback, and the lenient ones yield zero or a limit. The normalizing
 * functions rebuild a text from its minus sign and its magnitude, and the floating-point readers
 * rely on them too.
 */
#include "util/NumberText.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <locale>
#include <sstream>

#include "util/Concat.h"
#include "util/Strings.h"

namespace zorv::util {
namespace {

constexpr int floatDigits = 4;
constexpr int doubleDigits = 13;

/// What the C library skips before a number.
constexpr std::string_view cWhitespace = " \t\n\v\f\r";

/// Puts the calling thread's C library into the classic locale while it lives.
class ClassicLocaleScope {
public:
    // If newlocale fails, uselocale(nullptr) merely reports the current locale, so the destructor
    // restores what was already set. classic_ must be declared before previous_, because members
    // are initialized in declaration order.
    ClassicLocaleScope() : classic_(newlocale(LC_ALL_MASK, "C", nullptr)), previous_(uselocale(classic_)) {}
    ClassicLocaleScope(const ClassicLocaleScope&) = delete;
    ClassicLocaleScope& operator=(const ClassicLocaleScope&) = delete;

    ~ClassicLocaleScope() {
        // The thread has to leave the classic locale before that locale is freed.
        uselocale(previous_);
        if (classic_) freelocale(classic_);
    }

private:
    locale_t classic_;
    locale_t previous_;
};

std::string formatWithComma(double value, std::chars_format format, int precision) {
    // Fixed notation of the largest double needs 309 digits, a sign and a point. These 324
    // characters cover that, and the requested decimals are added on top.
    constexpr std::size_t longestWithoutDecimals = std::numeric_limits<double>::max_exponent10 + 16;
    std::string text(longestWithoutDecimals + static_cast<std::size_t>(std::max(precision, 0)), '\0');
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value, format, precision).ptr;
    return replaceAll({text.data(), end}, ".", ",");
}

std::string_view withoutSign(std::string_view text) {
    // Removes one sign at most, so "--5" keeps a minus and fails the digit checks that follow.
    return text.substr(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
}

std::string_view magnitudeOf(std::string_view text) {
    // The second trim handles white space between sign and number: " - 5 " gives "5".
    return trimView(withoutSign(trimView(text)));
}

std::string_view minusOf(std::string_view text) {
    // Looks only at the text, not the value, so "-0" keeps its minus sign.
    return trimView(text).starts_with('-') ? "-" : "";
}

template <typename Number>
std::optional<Number> readWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Both checks are needed: ec reports an empty or out-of-range number, ptr reports leftover
    // characters as in "12a".
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

template <typename Integer>
std::optional<Integer> readInteger(std::string_view text) {
    // from_chars knows no plus sign, so it is cut off below. Testing the digits first keeps "+-5"
    // from passing as -5. For unsigned types "-5" passes this test, but from_chars then refuses
    // the minus.
    if (!isDigits(withoutSign(text))) return std::nullopt;
    return readWhole<Integer>(text.substr(text.starts_with('+') ? 1 : 0));
}

std::optional<std::uint64_t> readUInt64(std::string_view text) {
    const auto magnitude = readWhole<std::uint64_t>(withoutSign(text));
    // Unsigned arithmetic wraps, so "-1" gives 18446744073709551615.
    return magnitude && text.starts_with('-') ? 0 - *magnitude : magnitude;
}

template <typename Real>
std::optional<Real> readReal(std::string_view text) {
    // "-,5" becomes "-0,5" and then "-0.5", which from_chars reads. "1.234,5" ends up with two
    // points and is refused, so thousands separators do not pass. Words such as "inf" get a "0" in
    // front and fail as well.
    return readWhole<Real>(replaceAll(normalizeNumberText(text), ",", "."));
}

std::optional<bool> readBool(std::string_view text) {
    // Only the case is evened out. White space is not trimmed, so " ja" is no bool.
    const std::string word = toLower(text);
    if (word == "true" || word == "yes" || word == "ja" || word == "ok" || word == "1") return true;
    if (word == "false" || word == "no" || word == "nein" || word == "0") return false;
    return std::nullopt;
}

template <typename Integer>
Integer readLeading(std::string_view text) {
    text = trimView(text, cWhitespace);
    const std::string_view rest = withoutSign(text);
    const auto digits = static_cast<std::size_t>(std::ranges::find_if_not(rest, isDigit) - rest.begin());
    if (digits == 0) return 0;
    using Limits = std::numeric_limits<Integer>;
    // The length covers the sign, if there is one, plus the digits: "-12abc" is cut to "-12". At
    // least one digit is present and the types used are signed, so reading can fail only by
    // overflow, and the sign then picks the limit.
    return readInteger<Integer>(text.substr(0, text.size() - rest.size() + digits))
        .value_or(text.starts_with('-') ? Limits::min() : Limits::max());
}

template <typename Value>
Value required(std::optional<Value> value) {
    // The exception is the one that boost::lexical_cast throws, so callers can catch both alike.
    if (!value) throw boost::bad_lexical_cast(typeid(std::string), typeid(Value));
    return *value;
}

}  // namespace

std::string toString(short value) {
    return std::to_string(value);
}

std::string toString(unsigned short value) {
    return std::to_string(value);
}

std::string toString(int value) {
    return std::to_string(value);
}

std::string toString(unsigned int value) {
    return std::to_string(value);
}

std::string toString(long value) {
    return std::to_string(value);
}

std::string toString(unsigned long value) {
    return std::to_string(value);
}

std::string toString(long long value) {
    return std::to_string(value);
}

std::string toString(unsigned long long value) {
    return std::to_string(value);
}

std::string intToString(int value) {
    return toString(value);
}

std::string toString(bool value) {
    return value ? "true" : "false";
}

std::string toString(float value) {
    // The float widens to double exactly, and rounding to four digits hides the tail that this
    // exposes: 0.1f gives "0,1".
    return formatWithComma(value, std::chars_format::general, floatDigits);
}

std::string toString(double value) {
    return formatWithComma(value, std::chars_format::general, doubleDigits);
}

std::string toString(const void* pointer) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << pointer;
    return std::move(text).str();
}

std::string formatFixed(double value, int decimals) {
    return formatWithComma(value, std::chars_format::fixed, decimals);
}

std::string formatText(std::size_t maxLength, const char* format, ...) {
    if (!format) return {};
    // Covers both passes below, so that the measured length and the written text use the same
    // decimal point.
    const ClassicLocaleScope classicLocale;
    std::va_list arguments;
    va_start(arguments, format);
    // This pass only measures. It uses up the argument list, which is why va_start is called again
    // before writing.
    const int fullLength = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (fullLength <= 0) return {};

    std::string text(std::min(maxLength, static_cast<std::size_t>(fullLength)), '\0');
    va_start(arguments, format);
    // The extra byte is the string's own terminator, where vsnprintf puts its closing zero. With a
    // smaller maxLength it cuts the text there: 3 turns "12345" into "123".
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

int toInt(std::string_view text) {
    return required(readInteger<std::int32_t>(text));
}

long toLong(std::string_view text) {
    // Going through toInt keeps the 32-bit range even where long is wider: "3000000000" throws.
    return toInt(text);
}

unsigned int toUnsignedInt(std::string_view text) {
    return required(readInteger<std::uint32_t>(text));
}

unsigned long toUnsignedLong(std::string_view text) {
    return toUnsignedInt(text);
}

std::optional<int> tryToInt(std::string_view text) {
    return readInteger<std::int32_t>(text);
}

std::uint64_t toUInt64(std::string_view text) {
    return required(readUInt64(text));
}

double toDouble(std::string_view text) {
    return required(readReal<double>(text));
}

float toFloat(std::string_view text) {
    return required(readReal<float>(text));
}

bool toBool(std::string_view text) {
    return required(readBool(text));
}

int toIntWithDefault(std::string_view text, int fallback) {
    return readInteger<std::int32_t>(text).value_or(fallback);
}

long toLongWithDefault(std::string_view text, long fallback) {
    const auto value = readInteger<std::int32_t>(text);
    // value_or would convert the fallback to 32 bits first. The conditional keeps its full long
    // value.
    return value ? *value : fallback;
}

unsigned int toUnsignedIntWithDefault(std::string_view text, unsigned int fallback) {
    return readInteger<std::uint32_t>(text).value_or(fallback);
}

unsigned long toUnsignedLongWithDefault(std::string_view text, unsigned long fallback) {
    const auto value = readInteger<std::uint32_t>(text);
    return value ? *value : fallback;
}

std::uint64_t toUInt64WithDefault(std::string_view text, std::uint64_t fallback) {
    return readUInt64(text).value_or(fallback);
}

double toDoubleWithDefault(std::string_view text, double fallback) {
    return readReal<double>(text).value_or(fallback);
}

float toFloatWithDefault(std::string_view text, float fallback) {
    return readReal<float>(text).value_or(fallback);
}

bool toBoolWithDefault(std::string_view text, bool fallback) {
    return readBool(text).value_or(fallback);
}

bool isTrue(std::string_view text) {
    return toBoolWithDefault(text, false);
}

double toDoubleLenient(std::string_view text) {
    // This check is stricter than readReal: "1e5" and "1.5" are no number texts here and give 0.
    if (!isDecimal(text)) return 0;
    if (const auto value = readReal<double>(text)) return *value;
    // Out of range: too large if it has whole digits, else too close to zero.
    const std::int64_t whole = toInt64Lenient(text);
    // toInt64Lenient stops at its limits but keeps the sign, so a minus and 400 nines give
    // negative infinity.
    return whole == 0 ? 0 : std::copysign(std::numeric_limits<double>::infinity(), static_cast<double>(whole));
}

float toFloatLenient(std::string_view text) {
    using Limits = std::numeric_limits<float>;
    const double value = toDoubleLenient(text);
    // Tested before the cast, because converting a double beyond the float range is undefined.
    if (std::abs(value) > Limits::max()) return value < 0 ? -Limits::infinity() : Limits::infinity();
    return static_cast<float>(value);
}

std::int64_t toInt64Lenient(std::string_view text) {
    // Normalizing closes the gap after a sign, and reading stops at the comma: "- 5,9" gives -5.
    return isDecimal(text) ? readLeading<std::int64_t>(normalizeInteger(text)) : 0;
}

int leadingInt(std::string_view text) {
    return readLeading<std::int32_t>(text);
}

long leadingLong(std::string_view text) {
    return readLeading<long>(text);
}

std::string stripSign(std::string_view text) {
    return std::string(magnitudeOf(text));
}

std::string unsignedPart(std::string_view text) {
    // Padding to width 1 changes only an empty magnitude, as in "" or "-".
    return padLeft(magnitudeOf(text), 1, '0');
}

bool isInteger(std::string_view text) {
    // More tolerant than toInt: "- 5" counts as an integer here, while toInt throws for it.
    return isDigits(magnitudeOf(text));
}

bool isDecimal(std::string_view text) {
    const std::string_view magnitude = magnitudeOf(text);
    return !trimView(text).empty() && std::ranges::count(magnitude, ',') <= 1 &&
           std::ranges::all_of(magnitude, [](char c) { return isDigit(c) || c == ','; });
}

bool hasTwoDecimals(std::string_view text) {
    text = trimView(text);
    // isDecimal allows a single comma, so a comma in third place from the end must have two digits
    // after it. The trim above makes that position count from the last digit.
    return isDecimal(text) && text.size() >= 3 && text[text.size() - 3] == ',';
}

std::string normalizeInteger(std::string_view text) {
    return concat(minusOf(text), unsignedPart(text));
}

std::string normalizeNumberText(std::string_view text) {
    if (trimView(text).empty()) return {};
    const std::string_view magnitude = magnitudeOf(text);
    // The "0" goes in front of anything that does not start with a digit, so "-" becomes "-0" and
    // "abc" becomes "0abc".
    return concat(minusOf(text), !magnitude.empty() && isDigit(magnitude.front()) ? "" : "0", magnitude);
}

std::string normalizeDecimal(std::string_view text) {
    const std::string magnitude = unsignedPart(text);
    const std::string significant = trimLeft(magnitude, "0");
    // One zero is put back when stripping leaves nothing or a bare comma: "000" gives "0" and
    // "00,5" gives "0,5". A text such as ",5" had no zero and stays as it is.
    const bool keepsZero = magnitude.starts_with('0') && (significant.empty() || significant.starts_with(','));
    return concat(minusOf(text), keepsZero ? "0" : "", significant);
}

std::string zeroPadNumber(std::string_view text, std::size_t width) {
    // The sign is added after padding, so it stands before the zeros and does not count toward the
    // width.
    return concat(minusOf(text), padLeft(unsignedPart(text), width, '0'));
}

std::string decimalPoint() {
    // std::locale() copies the global C++ locale, which ClassicLocaleScope does not affect.
    return {std::use_facet<std::numpunct<char>>(std::locale()).decimal_point()};
}

}  // namespace zorv::util
