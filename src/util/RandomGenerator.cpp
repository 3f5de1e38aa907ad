#include "util/RandomGenerator.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <stdexcept>

#include <unistd.h>

#include "util/Strings.h"
#include "util/ZorvDate.h"
#include "util/digest/MD5.h"

namespace zorv::util {
namespace {

constexpr int maxRejections = 100'000;

std::uint32_t createSeed() {
    const std::int64_t now = ZorvDate().getMilliseconds();
    const std::int32_t process[] = {getpid(), static_cast<std::int32_t>(std::clock()), std::rand(), std::rand(),
                                    std::rand()};
    digest::MD5 md5;
    md5.update(&now, 0, sizeof now);
    std::uint32_t seed = 0;
    std::memcpy(&seed, md5.digest(process, 0, sizeof process).data(), sizeof seed);
    return seed;
}

}  // namespace

RandomGenerator::RandomGenerator(std::uint32_t seed) : engine_(seed) {}

std::string RandomGenerator::createRandomString(std::size_t length, const std::set<std::string>& excluded) {
    return createRandomString(length, codeAlphabet, excluded);
}

std::string RandomGenerator::createRandomString(std::size_t length, std::string_view alphabet,
                                                const std::set<std::string>& excluded) {
    std::string text;
    for (int rejections = 0; rejections < maxRejections; ++rejections) {
        while (text.size() < length) {
            text += alphabet[static_cast<std::size_t>(randomInt(0, static_cast<int>(alphabet.size())))];
        }
        for (const std::string& unwanted : excluded) text = removeAll(text, unwanted);
        if (text.size() == length) return text;
    }
    throw std::runtime_error("Zufallstext kann nicht erzeugt werden: die Ausschluesse lassen keinen Text zu");
}

int RandomGenerator::randomInt(int min, int max) {
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    return draw(min, max - 1);
}

int RandomGenerator::randomInt() {
    return draw(0, std::numeric_limits<int>::max());
}

int RandomGenerator::draw(int lowest, int highest) {
    const std::lock_guard lock(mutex_);
    return std::uniform_int_distribution(lowest, highest)(engine_);
}

RandomGenerator& getRandomGenerator() {
    static RandomGenerator generator(createSeed());
    return generator;
}

}  // namespace zorv::util
