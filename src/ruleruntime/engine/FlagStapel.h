#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace tabrelrules_30_0 {

/// One bit for each position of an index vector, set where a partial run leaves the position free, so that a range
/// may be limited to the data there. Empty in a full run, in which every position is free.
class FlagStapel {
public:
    FlagStapel() = default;
    explicit FlagStapel(std::vector<bool> bits) : bits_(std::move(bits)) {}

    bool istNichtLeer() const { return !bits_.empty(); }
    /// The last bit stands for the row, wherever that is, and so counts as set here.
    bool istGesetztAb(std::size_t position) const { return position + 1 >= bits_.size() || bits_[position]; }
    bool istLetztesGesetzt() const { return bits_.empty() || bits_.back(); }

    void loesche(std::size_t position) { bits_.at(position) = false; }
    void loescheLetztes() { loesche(bits_.size() - 1); }

private:
    std::vector<bool> bits_;
};

}  // namespace tabrelrules_30_0
