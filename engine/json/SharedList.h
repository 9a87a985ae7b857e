#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

namespace quillon {

/// A list that all its copies share: a change made through one, even a const one, is seen by all.
/// Assigning points this one at another list. `*` and `->` give the whole vector.
template <class T>
class SharedList {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = iterator;

    SharedList() = default;
    SharedList(std::vector<T> items) : items_(std::make_shared<std::vector<T>>(std::move(items))) {}
    SharedList(std::initializer_list<T> items) : SharedList(std::vector<T>(items)) {}

    // No moves: there is always a list.
    SharedList(const SharedList&) = default;
    SharedList& operator=(const SharedList&) = default;

    std::vector<T>& operator*() const { return *items_; }
    std::vector<T>* operator->() const { return items_.get(); }

    iterator begin() const { return items_->begin(); }
    iterator end() const { return items_->end(); }
    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }
    T& operator[](std::size_t index) const { return (*items_)[index]; }
    void push_back(T item) const { items_->push_back(std::move(item)); }

    /// By content.
    bool operator==(const SharedList& other) const { return *items_ == *other.items_; }

private:
    std::shared_ptr<std::vector<T>> items_ = std::make_shared<std::vector<T>>();
};

}  // namespace quillon
