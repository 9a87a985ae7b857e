#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace quillon {

class SceneObject;

/// Using an empty handle, or one whose node is gone.
class DeadHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

/// What handles share with their object; it outlives the object.
struct Slot {
    SceneObject* object = nullptr;
    const std::type_info* type = nullptr;
    /// The slot of this object's copy, set only while its subtree is being cloned.
    std::shared_ptr<Slot> twin;
};

[[noreturn]] void ThrowDeadHandle(const Slot* slot);

}  // namespace detail

/// A node or a component: something that handles can point to.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    virtual ~SceneObject() { slot_->object = nullptr; }

protected:
    SceneObject() = default;

private:
    template <class>
    friend class Handle;
    friend class Node;

    std::shared_ptr<detail::Slot> slot_ = std::make_shared<detail::Slot>(detail::Slot{.object = this});
};

/// A weak reference to a node, a component, or an interface of a component. It tests false when it is empty or
/// its node is gone, and using it then throws. `Handle(*this)` makes one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::derived_from<U, SceneObject> && std::convertible_to<U*, T*>
    Handle(U& object) : Handle(object, object) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) {
        if (other) *this = Handle(*other.slot_->object, *other);
    }

    /// A copy that is made during `Node::Clone` and points into the subtree points into the clone.
    Handle(const Handle& other)
        : slot_(other.slot_ && other.slot_->twin ? other.slot_->twin : other.slot_), offset_(other.offset_) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle other) noexcept {
        slot_ = std::move(other.slot_);
        offset_ = other.offset_;
        return *this;
    }

    explicit operator bool() const { return slot_ && slot_->object; }

    /// Null when empty or dead.
    T* Get() const { return *this ? reinterpret_cast<T*>(reinterpret_cast<char*>(slot_->object) + offset_) : nullptr; }

    T& operator*() const {
        if (!*this) detail::ThrowDeadHandle(slot_.get());
        return *Get();
    }
    T* operator->() const { return &**this; }

    /// The same object as another of its types; empty when it is none, or dead.
    template <class U>
    Handle<U> As() const {
        U* cast = *this ? dynamic_cast<U*>(slot_->object) : nullptr;
        return cast ? Handle<U>(*slot_->object, *cast) : Handle<U>();
    }

    /// Handles are equal when they point to the same object, alive or not.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return slot_ == other.slot_;
    }

private:
    template <class>
    friend class Handle;
    friend struct std::hash<Handle>;

    Handle(const SceneObject& object, T& part)
        : slot_(object.slot_), offset_(reinterpret_cast<const char*>(&part) - reinterpret_cast<const char*>(&object)) {}

    std::shared_ptr<detail::Slot> slot_;
    std::ptrdiff_t offset_ = 0;  // From the SceneObject to its T; the same in a clone.
};

template <std::derived_from<SceneObject> T>
Handle(T&) -> Handle<T>;

}  // namespace quillon

template <class T>
struct std::hash<quillon::Handle<T>> {
    std::size_t operator()(const quillon::Handle<T>& handle) const {
        return std::hash<const void*>()(handle.slot_.get());
    }
};
