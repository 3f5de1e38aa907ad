#include "util/Strings.h"

#include <span>
#include <utility>

#include "util/Concat.h"
#include "util/Latin9.h"

namespace zorv::util {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr char noBreakSpace = '\xA0';

constexpr std::string_view byteOrderMarks[] = {
    "\xEF\xBB\xBF",      // UTF-8
    "\xFE\xFF",          // UTF-16, big-endian
    "\xFF\xFE",          // UTF-16, little-endian
    "\xF7\x64\x4C",      // UTF-1
    "+/v8",              // UTF-7
    "+/v9",              // UTF-7
    "+/v+",              // UTF-7
    "+/v/",              // UTF-7
    "\xDD\x73\x66\x73",  // UTF-EBCDIC
};

std::string_view withoutLeading(std::string_view text, std::string_view set) {
    return text.substr(std::min(text.find_first_not_of(set), text.size()));
}

std::string_view withoutTrailing(std::string_view text, std::string_view set) {
    const std::size_t last = text.find_last_not_of(set);
    return text.substr(0, last == npos ? 0 : last + 1);
}

/// Moves the 26 letters that begin with `from` onto those that begin with `to`.
std::string changeCase(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c <= from + ('Z' - 'A')) c = static_cast<char>(c - from + to);
    }
    return result;
}

template <typename Predicate>
std::string keepIf(std::string_view text, Predicate wanted) {
    std::string result(text);
    std::erase_if(result, [&wanted](char c) { return !wanted(c); });
    return result;
}

std::ptrdiff_t positionOrMinusOne(std::size_t position) {
    return position == npos ? -1 : static_cast<std::ptrdiff_t>(position);
}

std::size_t lengthBeyond(std::size_t length, std::size_t count) {
    return length - std::min(length, count);
}

}  // namespace

std::size_t findFirstInvalidChar(std::string_view text, bool allowLineBreaks) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool printable = !latin9::isControl(text[i]) && text[i] != noBreakSpace;
        if (!printable && !(allowLineBreaks && whitespace.find(text[i]) != npos)) return i;
    }
    return npos;
}

bool hasByteOrderMark(const char* text) {
    if (!text) return false;
    return std::ranges::any_of(byteOrderMarks,
                               [view = std::string_view(text)](auto mark) { return view.starts_with(mark); });
}

std::string_view trimView(std::string_view text, std::string_view set) {
    return withoutTrailing(withoutLeading(text, set), set);
}

std::string trim(std::string_view text, std::string_view set) {
    return std::string(trimView(text, set));
}

std::string trimLeft(std::string_view text, std::string_view set) {
    return std::string(withoutLeading(text, set));
}

std::string trimRight(std::string_view text, std::string_view set) {
    return std::string(withoutTrailing(text, set));
}

void trimInPlace(std::string& text, std::string_view set) {
    trimRightInPlace(text, set);
    trimLeftInPlace(text, set);
}

void trimLeftInPlace(std::string& text, std::string_view set) {
    text.erase(0, text.find_first_not_of(set));
}

void trimRightInPlace(std::string& text, std::string_view set) {
    text.resize(withoutTrailing(text, set).size());
}

std::string toLower(std::string_view text) {
    return changeCase(text, 'A', 'a');
}

std::string toLower(const char* text) {
    return text ? toLower(std::string_view(text)) : std::string();
}

std::string toUpper(std::string_view text) {
    return changeCase(text, 'a', 'A');
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    return toLower(a).compare(toLower(b));
}

bool equals(std::string_view text, const char* other) {
    return other != nullptr && text == other;
}

std::string left(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, count));
}

std::string right(std::string_view text, std::size_t count) {
    return dropLeft(text, lengthBeyond(text.size(), count));
}

std::string dropLeft(std::string_view text, std::size_t count) {
    return std::string(text.substr(std::min(count, text.size())));
}

std::string dropRight(std::string_view text, std::size_t count) {
    return left(text, lengthBeyond(text.size(), count));
}

std::string before(std::string_view text, std::string_view separator) {
    return left(text, text.find(separator));
}

std::string fromFirst(std::string_view text, std::string_view separator) {
    const std::size_t position = text.find(separator);
    return dropLeft(text, position == npos ? 0 : position);
}

std::string afterFirst(std::string_view text, std::string_view separator) {
    const std::size_t position = text.find(separator);
    return dropLeft(text, position == npos ? 0 : position + separator.size());
}

std::string beforeLast(std::string_view text, std::string_view separator) {
    return left(text, text.rfind(separator));
}

std::ptrdiff_t lastIndexOf(std::string_view text, std::string_view search) {
    return positionOrMinusOne(text.rfind(search));
}

std::ptrdiff_t findWithin(std::string_view text, std::string_view search, std::size_t count) {
    if (count == 0) return -1;
    const std::string_view window = text.substr(0, count);
    return positionOrMinusOne(window.substr(0, window.find('\0')).find(search));
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? std::string(text) : concat(prefix, text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? std::string(text) : concat(text, suffix);
}

std::string reverse(std::string_view text) {
    return {text.rbegin(), text.rend()};
}

std::string padLeft(std::string_view text, std::size_t width, char fill) {
    std::string result(lengthBeyond(width, text.size()), fill);
    result += text;
    return result;
}

std::string padRight(std::string_view text, std::size_t width, char fill) {
    std::string result(text);
    result.append(lengthBeyond(width, text.size()), fill);
    return result;
}

std::string cutBefore(std::string& text, char separator) {
    HeadAndTail pieces = splitAtFirst({&separator, 1}, text);
    text = std::move(pieces.tail);
    return std::move(pieces.head);
}

std::string cutAfterLast(std::string& text, char separator) {
    const std::size_t position = text.rfind(separator);
    if (position == npos) return std::exchange(text, {});
    std::string piece = text.substr(position + 1);
    text.resize(position);
    return piece;
}

std::string cutLeft(std::string& text, std::size_t count) {
    return left(std::exchange(text, dropLeft(text, count)), count);
}

std::string cutRight(std::string& text, std::size_t count) {
    return right(std::exchange(text, dropRight(text, count)), count);
}

HeadAndTail splitAtFirst(std::string_view separator, std::string_view text) {
    const std::size_t position = text.find(separator);
    if (position == npos) return {.head = std::string(text)};
    return {.head = left(text, position), .tail = dropLeft(text, position + separator.size())};
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    if (search.empty()) return std::string(text);
    std::string result;
    for (std::size_t position = text.find(search); position != npos; position = text.find(search)) {
        append(result, text.substr(0, position), replacement);
        text.remove_prefix(position + search.size());
    }
    result += text;
    return result;
}

std::string removeAll(std::string_view text, std::string_view search) {
    std::string result;
    for (const char c : text) {
        result += c;
        if (result.ends_with(search)) result.resize(result.size() - search.size());
    }
    return result;
}

std::string removeAllChar(std::string_view text, char c) {
    return removeChars(text, {&c, 1});
}

std::string removeChars(std::string_view text, std::string_view set) {
    return keepIf(text, [set](char c) { return set.find(c) == npos; });
}

std::string keepDigits(std::string_view text) {
    return keepIf(text, isDigit);
}

std::string keepAsciiAlnum(std::string_view text) {
    return keepIf(text, isAsciiAlnum);
}

std::string keepAlnumGerman(std::string_view text) {
    constexpr std::string_view germanLetters = "ÄÖÜäöüß"_l9;
    return keepIf(text, [germanLetters](char c) { return isAsciiAlnum(c) || germanLetters.find(c) != npos; });
}

int digitSum(std::string_view text) {
    int sum = 0;
    for (const char c : text) {
        if (isDigit(c)) sum += c - '0';
    }
    return sum;
}

std::vector<std::string> split(std::string_view text, std::string_view delimiters) {
    // find_first_of searches the delimiters once for each character of the text.
    const auto next = [&] {
        return delimiters.size() == 1 ? text.find(delimiters[0]) : text.find_first_of(delimiters);
    };
    std::vector<std::string> pieces;
    for (std::size_t end = next(); end != npos; end = next()) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string joinAlternatives(const std::vector<std::string>& items) {
    if (items.empty()) return "{ leer! }";
    if (items.size() == 1) return items.front();
    return concat(join(std::span(items).first(items.size() - 1), ", "), " oder ", items.back());
}

}  // namespace zorv::util
