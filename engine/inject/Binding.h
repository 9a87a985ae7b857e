#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace quillon {

class Container;

/// One binding statement. Its public face is the end of the statement: `.AsSingle().NonLazy()`.
class Binding {
public:
    using Instance = std::shared_ptr<void>;
    using Maker = std::function<Instance(Container&)>;

    /// A type under which the instance can be asked for, and the way from the instance to it.
    struct Contract {
        std::type_index type;
        void* (*cast)(void* instance);
    };

    Binding(std::type_index concrete, std::vector<Contract> contracts, Maker make)
        : concrete_(concrete), contracts_(std::move(contracts)), make_(std::move(make)) {}

    /// One instance of the class in this container, shared by all its single bindings.
    Binding& AsSingle() { return In(Scope::Single); }

    /// One instance for this statement.
    Binding& AsCached() { return In(Scope::Cached); }

    /// A new instance for everyone who asks. The default.
    Binding& AsTransient() { return In(Scope::Transient); }

    /// Made when the container starts, not when first asked for.
    Binding& NonLazy() {
        nonLazy_ = true;
        return *this;
    }

    /// Found only by those who ask with this id.
    Binding& WithId(std::string id) {
        id_ = std::move(id);
        return *this;
    }

    /// In the outermost container: answers in place of every other binding of its types and id, also of those that
    /// come later or lie in sub-containers. For tests. What it hides is still made if it is non-lazy or initialised.
    Binding& AsOverride() {
        overrides_ = true;
        return *this;
    }

private:
    friend class Container;
    enum class Scope { Single, Cached, Transient };

    Binding& In(Scope scope) {
        scope_ = scope;
        return *this;
    }

    std::type_index concrete_;
    std::vector<Contract> contracts_;
    Maker make_;
    Scope scope_ = Scope::Transient;
    bool nonLazy_ = false;
    bool overrides_ = false;
    std::string id_;
    Instance instance_;
};

}  // namespace quillon
