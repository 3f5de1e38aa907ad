#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace zorv::util {

/// A version of four numbers: major, minor, build and revision.
class ZorvVersion {
public:
    ZorvVersion() = default;
    explicit ZorvVersion(std::string_view text);
    ZorvVersion(std::int16_t majorNumber, std::int16_t minorNumber, std::int16_t build, std::int16_t revision);
    virtual ~ZorvVersion() = default;

    /// Reads the runs of digits, whatever separates them, and stops at a number above 65535.
    /// Missing numbers are 0. Returns isComplete().
    bool parse(std::string_view text);

    /// Whether this was read from a text with at least four numbers. Comparisons ignore it.
    bool isComplete() const { return complete_; }

    void setMajor(std::int16_t number) { parts_[0] = number; }
    void setMinor(std::int16_t number) { parts_[1] = number; }
    void setBuild(std::int16_t number) { parts_[2] = number; }
    void setRevision(std::int16_t number) { parts_[3] = number; }

    /// -1, 0 or 1.
    int compare(const ZorvVersion& other) const;
    bool operator==(const ZorvVersion& other) const { return compare(other) == 0; }
    std::strong_ordering operator<=>(const ZorvVersion& other) const { return compare(other) <=> 0; }

    /// "27, 4, 4, 0"; empty when all four numbers are 0.
    std::string toString() const;

private:
    bool complete_ = false;
    std::array<std::int16_t, 4> parts_{};
};

std::ostream& operator<<(std::ostream& stream, const ZorvVersion& version);

/// The version of the plug-in framework, which the host is told at registration. Static and followed by a zero.
constexpr std::string_view getFrameworkVersion() {
    return "26.0.0.0";
}

ZorvVersion createProductVersion();
ZorvVersion createFileVersion();

}  // namespace zorv::util
