#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Functions on texts of single bytes (ISO-8859-15). None depends on the process locale, and none fails:
/// a count beyond the end of a text means the whole text.
namespace zorv::util {

inline constexpr std::string_view whitespace = " \t\r\n";

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether the text is one or more digits and nothing else.
constexpr bool isDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

constexpr bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool isAsciiAlnum(char c) {
    return isAsciiLetter(c) || isDigit(c);
}

/// The position of the first control character or no-break space; npos when there is none.
/// With `allowLineBreaks`, TAB, LF and CR pass.
std::size_t findFirstInvalidChar(std::string_view text, bool allowLineBreaks);

/// Whether a C string, which may be null, begins with a byte-order mark.
bool hasByteOrderMark(const char* text);

/// The text without the characters of `set` at both ends.
std::string trim(std::string_view text, std::string_view set = whitespace);
std::string trimLeft(std::string_view text, std::string_view set = whitespace);
std::string trimRight(std::string_view text, std::string_view set = whitespace);
void trimInPlace(std::string& text, std::string_view set = whitespace);
void trimLeftInPlace(std::string& text, std::string_view set = whitespace);
void trimRightInPlace(std::string& text, std::string_view set = whitespace);

/// As trim(), without the copy: the result points into the text.
std::string_view trimView(std::string_view text, std::string_view set = whitespace);

/// Only the ASCII letters change their case. A null C string counts as empty.
std::string toLower(std::string_view text);
std::string toLower(const char* text);
std::string toUpper(std::string_view text);

/// Negative, zero or positive, as the texts compare in lower case.
int compareIgnoreCase(std::string_view a, std::string_view b);

/// Whether the text is that C string; a null pointer equals nothing.
bool equals(std::string_view text, const char* other);

std::string left(std::string_view text, std::size_t count);
std::string right(std::string_view text, std::size_t count);
std::string dropLeft(std::string_view text, std::size_t count);
std::string dropRight(std::string_view text, std::size_t count);

/// These four give the whole text when the separator does not occur. Only fromFirst() keeps the separator.
std::string before(std::string_view text, std::string_view separator);
std::string fromFirst(std::string_view text, std::string_view separator);
std::string afterFirst(std::string_view text, std::string_view separator);
std::string beforeLast(std::string_view text, std::string_view separator);

/// The position of the last occurrence, or -1.
std::ptrdiff_t lastIndexOf(std::string_view text, std::string_view search);

/// The position of the first occurrence within the first `count` characters and before any zero byte, or -1.
std::ptrdiff_t findWithin(std::string_view text, std::string_view search, std::size_t count);

constexpr bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

constexpr bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);
std::string reverse(std::string_view text);

/// Fills the text up to `width` characters; a longer one is not cut.
std::string padLeft(std::string_view text, std::size_t width, char fill);
std::string padRight(std::string_view text, std::size_t width, char fill);

/// The cut functions take a piece off the text and return it. The separator is dropped;
/// without one, the piece is the whole text.
std::string cutBefore(std::string& text, char separator);
std::string cutAfterLast(std::string& text, char separator);
std::string cutLeft(std::string& text, std::size_t count);
std::string cutRight(std::string& text, std::size_t count);

struct HeadAndTail {
    std::string head;
    std::string tail;
};

/// The texts before and after the first separator; without one, the head is the whole text.
HeadAndTail splitAtFirst(std::string_view separator, std::string_view text);

/// Replaces from left to right, never inside a replacement. An empty search text changes nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);

/// Also removes the occurrences that a removal forms. An empty search text changes nothing.
std::string removeAll(std::string_view text, std::string_view search);
std::string removeAllChar(std::string_view text, char c);
std::string removeChars(std::string_view text, std::string_view set);

std::string keepDigits(std::string_view text);
std::string keepAsciiAlnum(std::string_view text);

/// Keeps ASCII letters and digits, the umlauts and the sharp s.
std::string keepAlnumGerman(std::string_view text);

/// The sum of the digits; other characters are skipped.
int digitSum(std::string_view text);

/// The pieces between any of the delimiters. Empty pieces are kept, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view delimiters);

/// The pieces of any range of texts, with the separator between them.
template <typename Pieces = std::vector<std::string>>
std::string join(const Pieces& pieces, std::string_view separator) {
    std::string text;
    std::string_view gap;
    for (const auto& piece : pieces) {
        text += gap;
        text += piece;
        gap = separator;
    }
    return text;
}

/// "a, b oder c"; "{ leer! }" for no item.
std::string joinAlternatives(const std::vector<std::string>& items);

}  // namespace zorv::util
