#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/inject/Binding.h"
#include "engine/inject/Lifecycle.h"

namespace quillon {

/// A binding is missing, doubled or circular. The message names the chain of types that led there.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Contracts>
class Binder;

/// Makes services and hands them what they need.
///
///     container.Bind<IEventBus>().To<SignalEventBus>().AsCached();
///     container.Bind<ISaver, IInitializable>().To<Saver>().AsSingle();
///
/// A constructor takes `std::shared_ptr`s of what it needs, and `Container&` if its job is to create things.
/// A class that cannot, such as a view or a base presenter, takes them in a public method named `Inject`.
/// A sub-container sees its parent's bindings, and its own come first.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// Begins a statement that binds one instance under all of these types.
    template <class... Contracts>
    [[nodiscard]] Binder<Contracts...> Bind() {
        return Binder<Contracts...>(*this);
    }

    /// A child, which lives as long as this container and starts and is disposed with it.
    std::shared_ptr<Container> CreateSubContainer();

    /// Makes an installer and calls its `InstallBindings(Container&)`.
    template <class Installer>
    void Install() {
        Instantiate<Installer>()->InstallBindings(*this);
    }

    /// Works as soon as the bindings it needs are there, also while installers still run.
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(Resolve(typeid(T), id, true));
    }

    /// Null when nothing is bound.
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(Resolve(typeid(T), id, false));
    }

    /// Everything bound under `T` with no id, in the order of binding: this container's own first, then its
    /// parent's. A constructor that takes `std::vector<std::shared_ptr<T>>` gets this.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (Binding::Instance& instance : ResolveAll(typeid(T))) all.push_back(std::static_pointer_cast<T>(instance));
        return all;
    }

    /// Makes a `T`, bound or not. `extras` are its constructor's first arguments; the rest are resolved.
    template <class T, class... Extras>
    std::shared_ptr<T> Instantiate(Extras&&... extras) {
        const Link link(*this, typeid(T), nullptr);
        auto instance = Construct<T>(std::index_sequence<>(), std::forward<Extras>(extras)...);
        InjectInto(*instance);
        return instance;
    }

    /// Calls the object's `Inject` method, if it has one.
    template <class T>
    void InjectInto([[maybe_unused]] T& object) {
        if constexpr (requires { &T::Inject; }) CallWithDependencies(object, &T::Inject);
    }

    /// Makes the non-lazy instances, then initialises each `IInitializable` once: in the order they were bound,
    /// a container's own before those of its children.
    void Start();

    /// Disposes each shared `IDisposable` that was made, once, the newest first. Failures are logged.
    void Dispose();

private:
    template <class...>
    friend class Binder;

    static constexpr std::size_t MostConstructorArguments = 32;

    /// Turns into whatever a parameter asks for.
    struct Dependency {
        template <class T>
        operator std::shared_ptr<T>() const {
            return container.Resolve<std::remove_const_t<T>>();
        }
        template <class T>
        operator std::vector<std::shared_ptr<T>>() const {
            return container.ResolveAll<std::remove_const_t<T>>();
        }
        operator Container&() const { return container; }

        Container& container;
    };

    /// A step in the chain of things being made, for as long as it lives.
    class Link {
    public:
        Link(Container& container, std::type_index type, const Binding* binding);
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;
        ~Link();

    private:
        Container& root_;
    };

    struct Step {
        std::type_index type;
        const Binding* binding;
    };

    template <class T, std::size_t... Index, class... Extras>
    std::shared_ptr<T> Construct(std::index_sequence<Index...>, Extras&&... extras) {
        if constexpr (std::is_constructible_v<T, Extras..., decltype(void(Index), std::declval<Dependency>())...>) {
            return std::make_shared<T>(std::forward<Extras>(extras)..., (void(Index), Dependency{*this})...);
        } else {
            constexpr std::size_t Count = sizeof...(Index);
            static_assert(Count < MostConstructorArguments && !std::is_abstract_v<T>,
                          "The class is abstract, or has no constructor of shared_ptrs and Container&");
            if constexpr (Count < MostConstructorArguments && !std::is_abstract_v<T>) {
                return Construct<T>(std::make_index_sequence<Count + 1>(), std::forward<Extras>(extras)...);
            }
        }
    }

    template <class T, class Owner, class... Parameters>
    void CallWithDependencies(T& object, void (Owner::*method)(Parameters...)) {
        const Link link(*this, typeid(T), nullptr);
        (object.*method)((void(std::type_identity<Parameters>()), Dependency{*this})...);
    }

    Binding& Add(Binding binding);
    Binding::Instance Resolve(std::type_index type, std::string_view id, bool required);
    std::vector<Binding::Instance> ResolveAll(std::type_index type);
    Binding* Find(std::type_index type, std::string_view id, bool overrides);
    Binding::Instance InstanceOf(Binding& binding);
    static void* CastTo(std::type_index type, const Binding& binding, const Binding::Instance& instance);
    void VisitBindings(const std::function<void(Container&, Binding&)>& visit);
    void ForgetInstances();
    [[noreturn]] void Fail(std::string_view problem, std::type_index type, std::string_view id);

    Container* parent_ = nullptr;
    Container* root_ = this;
    std::vector<std::shared_ptr<Container>> children_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<std::type_index, std::vector<Binding*>> byContract_;
    std::unordered_map<std::type_index, Binding::Instance> singles_;

    // Kept by the root for the whole family.
    std::vector<Step> chain_;
    std::vector<Binding::Instance> made_;
};

/// The middle of a binding statement: where the instance comes from.
template <class... Contracts>
class Binder {
public:
    explicit Binder(Container& container) : container_(container) {}

    template <class Concrete>
    Binding& To() {
        return ToFactory([](Container& container) { return container.Instantiate<Concrete>(); });
    }

    /// To the one class that was named.
    Binding& ToSelf() { return To<Contracts...>(); }

    template <class Concrete>
    Binding& ToInstance(std::shared_ptr<Concrete> instance) {
        return ToFactory([instance = std::move(instance)](Container&) { return instance; }).AsCached();
    }

    /// To whatever `factory(container)` returns, a `shared_ptr` of a class that has all the contracts.
    template <class Factory>
    Binding& ToFactory(Factory factory) {
        using Concrete = typename std::invoke_result_t<Factory&, Container&>::element_type;
        return container_.Add(Binding(
            typeid(Concrete),
            {{typeid(Contracts),
              [](void* instance) -> void* { return static_cast<Contracts*>(static_cast<Concrete*>(instance)); }}...},
            std::move(factory)));
    }

    /// To `Concrete` as resolved in the container that `find(container)` returns, usually a sub-container.
    template <class Concrete, class Find>
    Binding& ToResolved(Find find) {
        return ToFactory([find](Container& container) { return find(container).template Resolve<Concrete>(); });
    }

private:
    Container& container_;
};

}  // namespace quillon
