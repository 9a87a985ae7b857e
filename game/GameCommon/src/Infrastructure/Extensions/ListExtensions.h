#pragma once

#include <iterator>
#include <ranges>

#include "engine/core/Random.h"

namespace quillon::ListExtensions {

/// In place and unbiased. Unlike `std::shuffle`, it gives one seed the same order with every standard library.
template <std::ranges::random_access_range List>
void Shuffle(List& list, Random& rng) {
    const auto first = std::ranges::begin(list);
    for (auto count = static_cast<int>(std::ranges::size(list)); count > 1; --count) {
        std::ranges::iter_swap(first + rng.Range(0, count), first + (count - 1));
    }
}

}  // namespace quillon::ListExtensions
