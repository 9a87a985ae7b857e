/*
 * Resolves types to instances through bindings, in a tree of containers. A request looks for an
 * override in the outermost container, then walks from the asking container outward; the binding
 * found makes its instance or hands out the kept one. Making may resolve further types, and the
 * outermost container records that chain for errors and for finding cycles. It also lists kept
 * instances in the order they were finished, which `Dispose` and the destructor follow backwards.
 */
#include "engine/inject/Container.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace quillon {

Container::Link::Link(Container& container, std::type_index type, const Binding* binding) : root_(*container.root_) {
    // Checked before the push: when `Fail` throws here, the destructor does not run, and the chain
    // must not hold a step that nobody takes off.
    if (binding && std::ranges::count(root_.chain_, binding, &Step::binding) > 0) {
        container.Fail("Circular dependency on", type, {});
    }
    root_.chain_.push_back({type, binding});
}

Container::Link::~Link() {
    root_.chain_.pop_back();
}

// `made_` must hold the last of the container's own references, or taking entries off it would not
// release the instances in order.
Container::~Container() {
    // The newest goes first, so that no service outlives what it was built from.
    ForgetInstances();
    while (!made_.empty()) made_.pop_back();
}

// Lets go of the references in this container and those below it; `made_` still keeps the
// instances alive.
void Container::ForgetInstances() {
    singles_.clear();
    for (const auto& binding : bindings_) binding->instance_.reset();
    for (const auto& child : children_) child->ForgetInstances();
}

std::shared_ptr<Container> Container::CreateSubContainer() {
    auto child = std::make_shared<Container>();
    child->parent_ = this;
    // The whole tree shares one root, and with it one chain and one order of creation.
    child->root_ = root_;
    return children_.emplace_back(std::move(child));
}

Binding& Container::Add(Binding binding) {
    // Each binding has its own place on the heap, so the returned reference and the pointers in
    // `byContract_` stay valid as the list grows. The rest of the statement still changes the
    // binding, which is why `Find` reads the id and the override flag only when asked.
    Binding& added = *bindings_.emplace_back(std::make_unique<Binding>(std::move(binding)));
    for (const auto& contract : added.contracts_) byContract_[contract.type].push_back(&added);
    return added;
}

Binding::Instance Container::Resolve(std::type_index type, std::string_view id, bool required) {
    const auto from = [type](Container& container, Binding& binding) {
        const auto instance = container.InstanceOf(binding);
        // Shares ownership of the instance but points to the part of it that is the requested
        // type.
        return Binding::Instance(instance, CastTo(type, binding, instance));
    };
    if (Binding* binding = root_->Find(type, id, true)) return from(*root_, *binding);
    for (Container* container = this; container; container = container->parent_) {
        // The instance is made in the container that owns the binding, so its dependencies are
        // looked up from there and not from where the request began.
        if (Binding* binding = container->Find(type, id, false)) return from(*container, *binding);
    }
    if (required) Fail("No binding for", type, id);
    return nullptr;
}

// Gathers from the nearest container outward, in binding order within each. Bindings with an id
// are left out, and nothing found gives an empty list.
std::vector<Binding::Instance> Container::ResolveAll(std::type_index type) {
    std::vector<Binding::Instance> all;
    for (Container* container = this; container; container = container->parent_) {
        const auto candidates = container->byContract_.find(type);
        if (candidates == container->byContract_.end()) continue;
        for (Binding* binding : candidates->second) {
            if (!binding->id_.empty()) continue;
            const auto instance = container->InstanceOf(*binding);
            all.emplace_back(instance, CastTo(type, *binding, instance));
        }
    }
    return all;
}

Binding* Container::Find(std::type_index type, std::string_view id, bool overrides) {
    const auto candidates = byContract_.find(type);
    if (candidates == byContract_.end()) return nullptr;
    Binding* found = nullptr;
    for (Binding* binding : candidates->second) {
        if (binding->id_ != id || binding->overrides_ != overrides) continue;
        // Two matches are an error only within one container; across containers the nearest wins.
        // An override and a plain binding never meet here, as each is searched for separately.
        if (found) Fail("More than one binding for", type, id);
        found = binding;
    }
    return found;
}

Binding::Instance Container::InstanceOf(Binding& binding) {
    if (binding.instance_) return binding.instance_;

    const bool single = binding.scope_ == Binding::Scope::Single;
    // Another binding of the same class may already have made the single instance in this
    // container.
    auto instance = single ? singles_[binding.concrete_] : nullptr;
    if (!instance) {
        const Link link(*this, binding.concrete_, &binding);
        instance = binding.make_(*this);
    }
    // A transient instance is recorded nowhere, so it belongs to whoever asked, and `Dispose` does
    // not reach it.
    if (binding.scope_ == Binding::Scope::Transient) return instance;

    if (single) singles_[binding.concrete_] = instance;
    binding.instance_ = instance;
    // Comes after `make_`, so kept dependencies made on the way stand earlier in the list. A
    // single instance reached through a second binding is listed again.
    root_->made_.push_back(instance);
    return instance;
}

// `instance` must come from this binding, since the cast starts from its concrete class. Gives
// null when the type is not among the contracts.
void* Container::CastTo(std::type_index type, const Binding& binding, const Binding::Instance& instance) {
    const auto contract = std::ranges::find(binding.contracts_, type, &Binding::Contract::type);
    return contract == binding.contracts_.end() ? nullptr : contract->cast(instance.get());
}

void Container::VisitBindings(const std::function<void(Container&, Binding&)>& visit) {
    // By index: what is made on the way may bind more.
    for (std::size_t i = 0; i < bindings_.size(); ++i) visit(*this, *bindings_[i]);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->VisitBindings(visit);
}

// Works in three rounds over the whole tree: non-lazy instances are made, initializable ones are
// made and collected, and only then is anything initialized. So every collected service exists
// before the first `Initialize` runs.
void Container::Start() {
    VisitBindings([](Container& container, Binding& binding) {
        if (binding.nonLazy_) container.InstanceOf(binding);
    });

    std::vector<std::shared_ptr<IInitializable>> services;
    VisitBindings([&](Container& container, Binding& binding) {
        const std::type_index type = typeid(IInitializable);
        if (std::ranges::count(binding.contracts_, type, &Binding::Contract::type) == 0) return;
        const auto instance = container.InstanceOf(binding);
        std::shared_ptr<IInitializable> service(instance,
                                                static_cast<IInitializable*>(CastTo(type, binding, instance)));
        // Pointers are compared, so a single instance with several bindings is initialized once.
        if (std::ranges::count(services, service) == 0) services.push_back(std::move(service));
    });
    for (const auto& service : services) service->Initialize();
}

void Container::Dispose() {
    // A single instance may have been made through a binding other than the one that calls it disposable.
    std::unordered_map<void*, IDisposable*> disposables;
    VisitBindings([&](Container& container, Binding& binding) {
        const bool single = binding.scope_ == Binding::Scope::Single;
        // Reads only what is already there; nothing is made just to be disposed of.
        const auto instance = single ? container.singles_[binding.concrete_] : binding.instance_;
        if (void* disposable = instance ? CastTo(typeid(IDisposable), binding, instance) : nullptr) {
            disposables[instance.get()] = static_cast<IDisposable*>(disposable);
        }
    });

    std::vector<IDisposable*> oldestFirst;
    for (const auto& instance : root_->made_) {
        const auto found = disposables.find(instance.get());
        // `made_` can list an instance twice. Its first place counts, so it is disposed of after
        // everything that was finished later.
        if (found != disposables.end() && std::ranges::count(oldestFirst, found->second) == 0) {
            oldestFirst.push_back(found->second);
        }
    }
    for (IDisposable* service : oldestFirst | std::views::reverse) log::Guard([&] { service->Dispose(); });
}

// Always throws, and its callers rely on not getting control back. If A needs B and B needs A, the
// message ends in "needed by A -> B".
void Container::Fail(std::string_view problem, std::type_index type, std::string_view id) {
    std::string message = fmt::format("{} {}", problem, TypeName(type));
    if (!id.empty()) message += fmt::format(" with id \"{}\"", id);

    std::vector<std::string> chain;
    for (const Step& step : root_->chain_) chain.push_back(TypeName(step.type));
    // Neighbouring steps with the same type name are written once.
    chain.erase(std::unique(chain.begin(), chain.end()), chain.end());
    if (!chain.empty()) message += fmt::format(", needed by {}", fmt::join(chain, " -> "));
    throw ResolveError(message);
}

}  // namespace quillon
