#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zorv::digest {

/// The message digest of RFC 1321, for one message: update() any number of times, then finalize() once.
/// It mixes bits well, but is no protection against forgery.
class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    virtual ~MD5() = default;

    /// Adds the `length` bytes that begin `offset` bytes into `data`.
    void update(const void* data, std::size_t offset, std::size_t length);

    /// The digest lives as long as this object.
    const Digest& finalize();

    /// update(), then finalize().
    const Digest& digest(const void* data, std::size_t offset, std::size_t length);

    /// -1, 0 or 1, as the finalized digests compare byte by byte.
    int compare(const MD5& other) const;

private:
    static constexpr std::size_t blockSize = 64;

    void add(std::uint8_t byte);
    void processBlock();

    std::uint64_t byteCount_ = 0;
    std::array<std::uint32_t, 4> state_ = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    std::array<std::uint8_t, blockSize> block_{};
    Digest digest_{};
};

}  // namespace zorv::digest
