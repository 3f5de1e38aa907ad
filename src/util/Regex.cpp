#include "util/Regex.h"

#include <locale>

// The only file that includes Xpressive, which is slow to compile.
#include <boost/xpressive/xpressive_dynamic.hpp>

namespace zorv::util {

namespace xpressive = boost::xpressive;

struct Regex::Compiled {
    xpressive::cregex regex;

    bool match(std::string_view text, xpressive::cmatch& result) const {
        const char* const begin = text.empty() ? "" : text.data();
        return xpressive::regex_match(begin, begin + text.size(), result, regex);
    }
};

Regex::Regex(std::string_view pattern) {
    xpressive::cregex_compiler compiler;
    compiler.imbue(std::locale::classic());
    try {
        compiled_ = std::make_shared<Compiled>(Compiled{compiler.compile(pattern.begin(), pattern.end())});
    } catch (const xpressive::regex_error& error) {
        throw RegexError(error.what());
    }
}

bool Regex::matches(std::string_view text) const {
    xpressive::cmatch result;
    return compiled_->match(text, result);
}

std::optional<std::vector<std::string_view>> Regex::groups(std::string_view text) const {
    xpressive::cmatch result;
    if (!compiled_->match(text, result)) return std::nullopt;

    std::vector<std::string_view> captured;
    captured.reserve(result.size());
    for (std::size_t i = 1; i < result.size(); ++i) {
        captured.push_back(result[i].matched ? std::string_view(result[i].first, result[i].second) : "");
    }
    return captured;
}

}  // namespace zorv::util
