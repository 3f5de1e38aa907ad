#include "util/ZorvVersion.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "util/Concat.h"
#include "util/Strings.h"

namespace zorv::util {

ZorvVersion::ZorvVersion(std::string_view text) {
    parse(text);
}

ZorvVersion::ZorvVersion(std::int16_t majorNumber, std::int16_t minorNumber, std::int16_t build, std::int16_t revision)
    : parts_{majorNumber, minorNumber, build, revision} {}

bool ZorvVersion::parse(std::string_view text) {
    parts_ = {};
    complete_ = false;
    const char* next = text.data();
    const char* end = next + text.size();
    for (std::int16_t& part : parts_) {
        std::uint16_t number = 0;
        const auto result = std::from_chars(std::find_if(next, end, isDigit), end, number);
        if (result.ec != std::errc()) return false;
        part = static_cast<std::int16_t>(number);
        next = result.ptr;
    }
    complete_ = true;
    return true;
}

int ZorvVersion::compare(const ZorvVersion& other) const {
    if (parts_ == other.parts_) return 0;
    return parts_ < other.parts_ ? -1 : 1;
}

std::string ZorvVersion::toString() const {
    if (*this == ZorvVersion()) return {};
    return concat(parts_[0], ", ", parts_[1], ", ", parts_[2], ", ", parts_[3]);
}

std::ostream& operator<<(std::ostream& stream, const ZorvVersion& version) {
    return stream << version.toString();
}

ZorvVersion createProductVersion() {
    return ZorvVersion("27, 4, 4, 0");
}

ZorvVersion createFileVersion() {
    return ZorvVersion("2018, 2, 4, 0");
}

}  // namespace zorv::util
