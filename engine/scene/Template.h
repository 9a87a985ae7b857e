#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace quillon {

/// A recipe for a subtree: a function that builds nodes under the root it is given, which at first fills its
/// parent, and returns their view.
///
///     Handle<NoticeView> BuildNotice(Node& root);
///     auto view = Template("Notice", BuildNotice).Instantiate(parent);
template <class View>
class Template {
public:
    using Builder = std::function<Handle<View>(Node& root)>;

    Template() = default;
    /// `name` becomes the name of each instance's root.
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    /// A template of a view serves as one of its base class or interface.
    template <class Derived>
        requires(!std::same_as<Derived, View> && std::convertible_to<Derived*, View*>)
    Template(const Template<Derived>& other) : name_(other.name_), build_(other.build_) {}

    explicit operator bool() const { return static_cast<bool>(build_); }
    const std::string& Name() const { return name_; }

    /// A new last child of `parent`. With a container, its components are injected before they awake.
    Handle<View> Instantiate(Node& parent, Container* container = nullptr) const {
        if (!build_) throw std::logic_error("An empty template was instantiated");
        Handle<View> view;
        parent.Build(name_, [&](Node& root) { view = build_(root); }, container);
        return view;
    }

    /// The same recipe, giving its root in place of its view.
    Template<Node> OfRoot() const {
        return {name_, [build = build_](Node& root) {
                    build(root);
                    return Handle(root);
                }};
    }

private:
    template <class>
    friend class Template;

    std::string name_;
    Builder build_;
};

template <class View>
Template(std::string, Handle<View> (*)(Node&)) -> Template<View>;

}  // namespace quillon
