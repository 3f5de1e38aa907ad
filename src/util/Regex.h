#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zorv::util {

/// A pattern that is no regular expression.
class RegexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A compiled regular expression over bytes, in the syntax of Boost.Xpressive and the classic locale.
/// Constant once built: copies share it, and any number of threads may match at once.
///
/// Repeating one character or set takes no stack, but each round of a repeated group does:
/// bound the length of an outside text before matching it against such a pattern.
class Regex {
public:
    /// Throws RegexError.
    explicit Regex(std::string_view pattern);

    /// Whether the whole text matches.
    bool matches(std::string_view text) const;

    /// The captured groups, from the first on, when the whole text matches. They point into the text.
    std::optional<std::vector<std::string_view>> groups(std::string_view text) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace zorv::util
