#include "lib/KeyChecks.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "util/Strings.h"

namespace zorv::host {
namespace {

constexpr unsigned sequenceTag = 0x30;
constexpr unsigned constructedBit = 0x20;
/// With all of these bits set, more bytes of the tag follow. No key has such a tag.
constexpr unsigned tagNumberBits = 0x1F;
/// From here on, the first byte of a length counts the bytes of the length proper.
constexpr std::size_t longLength = 0x80;

struct Element {
    unsigned tag;
    std::string_view content;
};

unsigned takeByte(std::string_view& bytes) {
    const auto byte = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    return byte;
}

/// Cuts the first element off the bytes. Its length must be definite, in its shortest form, and within the bytes.
std::optional<Element> takeElement(std::string_view& bytes) {
    if (bytes.size() < 2) return std::nullopt;
    const unsigned tag = takeByte(bytes);
    if (tag == 0 || (tag & tagNumberBits) == tagNumberBits) return std::nullopt;

    std::size_t length = takeByte(bytes);
    if (length >= longLength) {
        std::size_t count = length - longLength;
        if (count > sizeof(length) || count > bytes.size() || bytes.starts_with('\0')) return std::nullopt;
        for (length = 0; count > 0; --count) length = length << 8 | takeByte(bytes);
        if (length < longLength) return std::nullopt;
    }
    if (length > bytes.size()) return std::nullopt;

    const Element element = {tag, bytes.substr(0, length)};
    bytes.remove_prefix(length);
    return element;
}

bool isDerSequence(std::string_view bytes) {
    const std::optional<Element> outer = takeElement(bytes);
    if (!outer || outer->tag != sequenceTag || !bytes.empty()) return false;

    // No recursion: the key comes from outside and may nest as deeply as it is long.
    std::vector<std::string_view> unread = {outer->content};
    while (!unread.empty()) {
        if (unread.back().empty()) {
            unread.pop_back();
            continue;
        }
        const std::optional<Element> element = takeElement(unread.back());
        if (!element) return false;
        if ((element->tag & constructedBit) != 0) unread.push_back(element->content);
    }
    return true;
}

}  // namespace

ReturnCode PublicKeyChecker::check(std::string_view key) const {
    return isDerSequence(key) ? ReturnCode::ok : ReturnCode::invalidPublicKey;
}

bool Hersteller::pruefe(HerstellerPruefung /*pruefung*/) const {
    return id_.size() == 5 && util::isDigits(id_);
}

}  // namespace zorv::host
