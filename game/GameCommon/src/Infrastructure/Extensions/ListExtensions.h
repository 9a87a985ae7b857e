#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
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

/// By a key, with equals keeping their order. (`std::stable_sort` of this standard library trips the compiler's
/// deprecation warning.)
template <class List, class Key, class Order = std::less<>>
void StableSort(List& list, Key key, Order order = {}) {
    using Item = std::ranges::range_value_t<List>;
    std::multimap<std::decay_t<std::invoke_result_t<Key, Item>>, Item, Order> sorted(order);
    for (const Item& item : list) sorted.emplace(std::invoke(key, item), item);
    std::ranges::transform(sorted, list.begin(), [](const auto& entry) { return entry.second; });
}

}  // namespace quillon::ListExtensions
