/*
 * Draws integers, fractions and identifiers from one 64-bit Mersenne Twister, so each call shifts
 * what later calls return.
 */
#include "engine/core/Random.h"

#include <random>

#include <fmt/format.h>

namespace quillon {

// The standard fixes this generator's output but not that of its distributions, so ranges are cut by hand.
struct Random::Generator {
    std::mt19937_64 next;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(std::mt19937_64(seed))) {}

Random::~Random() = default;

std::uint64_t Random::FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Counted in 64 bits, since the span from the lowest int to the highest overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator_->next() % count));
}

double Random::Value() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the result never rounds up to
    // 1.
    return static_cast<double>(generator_->next() >> 11) * 0x1p-53;
}

std::string Random::Guid() {
    const std::uint64_t high = generator_->next();
    const std::uint64_t low = generator_->next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       low >> 50 | 0x8000, low & 0xffff'ffff'ffff);
}

}  // namespace quillon
