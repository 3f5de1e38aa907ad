#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorv::test {

using Lines = std::vector<std::string>;

inline bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// So many times the pattern, in which each "#" stands for the running number, from 0.
std::string repeat(int count, std::string_view pattern);

}  // namespace zorv::test
