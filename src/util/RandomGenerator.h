#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace zorv::util {

/// Random numbers and codes, for any number of threads at once. They can be predicted: not for secrets.
class RandomGenerator {
public:
    /// Without "0" and "O", which readers confuse.
    static constexpr std::string_view codeAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

    explicit RandomGenerator(std::uint32_t seed);

    /// A text of `length` characters that contains none of the excluded texts.
    /// Throws std::runtime_error when the exclusions seem to leave none possible.
    std::string createRandomString(std::size_t length, const std::set<std::string>& excluded = {});
    std::string createRandomString(std::size_t length, std::string_view alphabet,
                                   const std::set<std::string>& excluded);

    /// At least `min` and less than `max`. Throws std::range_error when there is no such number.
    int randomInt(int min, int max);

    /// From 0 to the largest int.
    int randomInt();

private:
    int draw(int lowest, int highest);

    std::mutex mutex_;
    std::mt19937 engine_;
};

/// The generator of this library, seeded on first use from the time and the process.
RandomGenerator& getRandomGenerator();

}  // namespace zorv::util
