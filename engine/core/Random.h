#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quillon {

/// The game's source of chance. One seed gives one sequence on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// A seed that differs from run to run.
    static std::uint64_t FreshSeed();

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);

    /// From 0 up to but not including 1.
    double Value();

    /// A version 4 identifier, such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
    std::string Guid();

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace quillon
