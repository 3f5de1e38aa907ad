#include "util/digest/MD5.h"

#include <bit>
#include <span>

namespace zorv::digest {
namespace {

constexpr std::size_t stepsPerRound = 16;

/// The whole part of 2^32 * |sin(i + 1)|.
constexpr std::uint32_t sines[] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};

struct Round {
    std::uint32_t (*mix)(std::uint32_t x, std::uint32_t y, std::uint32_t z);
    std::size_t firstWord;
    std::size_t wordStride;
    int rotations[4];
};

constexpr Round rounds[] = {
    {[](auto x, auto y, auto z) { return (x & y) | (~x & z); }, 0, 1, {7, 12, 17, 22}},
    {[](auto x, auto y, auto z) { return (x & z) | (y & ~z); }, 1, 5, {5, 9, 14, 20}},
    {[](auto x, auto y, auto z) { return x ^ y ^ z; }, 5, 3, {4, 11, 16, 23}},
    {[](auto x, auto y, auto z) { return y ^ (x | ~z); }, 0, 7, {6, 10, 15, 21}},
};

/// Counted from the lowest byte.
std::uint8_t byteOf(std::uint64_t number, std::size_t index) {
    return static_cast<std::uint8_t>(number >> 8 * index);
}

}  // namespace

void MD5::update(const void* data, std::size_t offset, std::size_t length) {
    for (const std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(data) + offset, length)) add(byte);
}

const MD5::Digest& MD5::finalize() {
    const std::uint64_t bitCount = byteCount_ * 8;
    add(0x80);
    while (byteCount_ % blockSize != blockSize - sizeof bitCount) add(0);
    for (std::size_t i = 0; i < sizeof bitCount; ++i) add(byteOf(bitCount, i));
    for (std::size_t i = 0; i < digest_.size(); ++i) digest_[i] = byteOf(state_[i / 4], i % 4);
    return digest_;
}

const MD5::Digest& MD5::digest(const void* data, std::size_t offset, std::size_t length) {
    update(data, offset, length);
    return finalize();
}

int MD5::compare(const MD5& other) const {
    if (digest_ == other.digest_) return 0;
    return digest_ < other.digest_ ? -1 : 1;
}

void MD5::add(std::uint8_t byte) {
    block_[byteCount_++ % blockSize] = byte;
    if (byteCount_ % blockSize == 0) processBlock();
}

void MD5::processBlock() {
    std::array<std::uint32_t, blockSize / 4> words{};
    for (std::size_t i = 0; i < blockSize; ++i) words[i / 4] |= std::uint32_t{block_[i]} << 8 * (i % 4);

    std::array<std::uint32_t, 4> registers = state_;
    for (std::size_t step = 0; step < std::size(sines); ++step) {
        const Round& round = rounds[step / stepsPerRound];
        const auto [a, b, c, d] = registers;
        const std::uint32_t word = words[(round.firstWord + round.wordStride * step) % words.size()];
        registers = {d, b + std::rotl(a + round.mix(b, c, d) + word + sines[step], round.rotations[step % 4]), b, c};
    }
    for (std::size_t i = 0; i < state_.size(); ++i) state_[i] += registers[i];
}

}  // namespace zorv::digest
