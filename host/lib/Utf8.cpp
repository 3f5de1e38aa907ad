#include "lib/Utf8.h"

#include <algorithm>
#include <iterator>

#include <boost/locale/utf.hpp>

#include "util/Latin9.h"

namespace zorv::host {
namespace {

namespace utf = boost::locale::utf;
using Utf8 = utf::utf_traits<char>;

}  // namespace

std::u32string decodeLatin9(std::string_view latin9) {
    std::u32string letters;
    std::ranges::transform(latin9, std::back_inserter(letters), util::latin9::decode);
    return letters;
}

std::optional<std::u32string> decodeUtf8(std::string_view utf8) {
    std::u32string letters;
    for (const auto* next = utf8.begin(); next != utf8.end();) {
        const utf::code_point letter = Utf8::decode(next, utf8.end());
        if (letter == utf::illegal || letter == utf::incomplete) return std::nullopt;
        letters += static_cast<char32_t>(letter);
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view letters) {
    std::string utf8;
    for (const char32_t letter : letters) Utf8::encode(letter, std::back_inserter(utf8));
    return utf8;
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
    const std::optional<std::u32string> letters = decodeUtf8(utf8);
    if (!letters) return std::nullopt;
    std::string latin9;
    for (const char32_t letter : *letters) {
        const std::optional<char> byte = util::latin9::encode(letter);
        if (!byte) return std::nullopt;
        latin9 += *byte;
    }
    return latin9;
}

}  // namespace zorv::host
