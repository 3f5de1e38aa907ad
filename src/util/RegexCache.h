#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "util/Regex.h"

namespace zorv::util {

/// Compiles each pattern once. Safe on several threads. It never shrinks, so it is not for patterns from a declaration.
class RegexCache {
public:
    using Translation = std::string (*)(std::string_view pattern);

    RegexCache() = default;
    /// For patterns in another notation, which are translated only once, too.
    explicit RegexCache(Translation toRegex) : toRegex_(toRegex) {}

    /// Valid as long as the cache. Throws RegexError.
    const Regex& get(std::string_view pattern) {
        const std::lock_guard lock(mutex_);
        auto entry = regexes_.find(pattern);
        if (entry == regexes_.end()) entry = regexes_.emplace(pattern, Regex(toRegex_(pattern))).first;
        return entry->second;
    }

private:
    Translation toRegex_ = [](std::string_view pattern) { return std::string(pattern); };
    std::mutex mutex_;
    std::map<std::string, Regex, std::less<>> regexes_;
};

}  // namespace zorv::util
