/*
 * Drives a container and its children through binding, creation, start and disposal, and checks
 * who gets which instance and when. The fixture binds one journal, the container hands it to each
 * `Service`, and the services write their steps into it, so the order of events can be compared as
 * a list of strings. `SignalBus` is tested on its own, without a container.
 */
#include <gmock/gmock.h>

#include "engine/inject/Container.h"
#include "engine/inject/SignalBus.h"

namespace quillon {
namespace {

using std::shared_ptr;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Journal = std::vector<std::string>;

struct IStore {
    virtual ~IStore() = default;
};

// The letter makes each `Service` a class of its own, so a and b are separate singles. It also
// ends the journal entries, as in "make a".
template <char Name>
struct Service : IStore, IInitializable, IDisposable {
    explicit Service(shared_ptr<Journal> into) : journal(std::move(into)) { Note("make"); }
    void Initialize() override { Note("init"); }
    void Dispose() override { Note("dispose"); }
    void Note(const std::string& step) const { journal->push_back(step + " " + Name); }

    shared_ptr<Journal> journal;
};

// `Presenter` has no `Inject` of its own, so `&Presenter::Inject` is a pointer to a member of this
// base. `CallWithDependencies` deduces the owner apart from the object's type to accept that.
struct BasePresenter {
    void Inject(shared_ptr<Journal> given) { journal = std::move(given); }
    shared_ptr<Journal> journal;
};

struct Presenter : BasePresenter {
    // `Construct` passes the int first and then tries one more `Dependency` at a time: with none
    // or one the class is not constructible, with two it is.
    Presenter(int extra, shared_ptr<IStore> given, Container& from) : number(extra), store(given), creator(from) {}
    int number;
    shared_ptr<IStore> store;
    Container& creator;
};

struct Egg;
struct Hen {
    explicit Hen(shared_ptr<Egg>) {}
};
struct Egg {
    explicit Egg(shared_ptr<Hen>) {}
};

class ContainerTest : public testing::Test {
protected:
    ContainerTest() { container.Bind<Journal>().ToInstance(journal); }

    shared_ptr<Journal> journal = std::make_shared<Journal>();
    Container container;
};

TEST_F(ContainerTest, ScopesDecideWhoSharesAnInstance) {
    using A = Service<'a'>;
    // `AsSingle` shares by concrete class, so this statement and the next lead to one object.
    // `AsCached` shares only within its own statement, and a binding with no scope makes a new
    // object for each request.
    container.Bind<IStore>().To<A>().AsSingle();
    container.Bind<A>().ToSelf().AsSingle();
    container.Bind<A, IStore>().To<A>().AsCached().WithId("cached");
    container.Bind<A>().ToSelf().WithId("transient");

    EXPECT_EQ(container.Resolve<IStore>(), container.Resolve<A>());
    EXPECT_EQ(container.Resolve<IStore>("cached"), container.Resolve<A>("cached"));
    EXPECT_NE(container.Resolve<A>("cached"), container.Resolve<A>());
    EXPECT_NE(container.Resolve<A>("transient"), container.Resolve<A>("transient"));
}

TEST_F(ContainerTest, ASubContainerSeesItsParentAndKeepsItsOwn) {
    const auto sub = container.CreateSubContainer();
    container.Bind<IStore>().To<Service<'a'>>().AsSingle();
    sub->Bind<IStore, Service<'b'>>().To<Service<'b'>>().AsSingle();
    EXPECT_EQ(container.TryResolve<Service<'b'>>(), nullptr);

    // `Presenter` itself is not bound. The 7 is its extra argument, the child's own `IStore` wins
    // over the parent's, and the parent's journal arrives through `Inject` after construction.
    const auto presenter = sub->Instantiate<Presenter>(7);
    EXPECT_EQ(presenter->number, 7);
    EXPECT_EQ(presenter->store, sub->Resolve<Service<'b'>>());
    EXPECT_EQ(&presenter->creator, sub.get());
    EXPECT_EQ(presenter->journal, journal);
}

TEST_F(ContainerTest, StartsAndDisposesEachInstanceOnceAndInOrder) {
    const auto sub = container.CreateSubContainer();
    container.Bind<IInitializable, IDisposable>().To<Service<'a'>>().AsSingle();
    // Leads to the same single as the line above, which must still be initialised only once.
    container.Bind<IInitializable>().To<Service<'a'>>().AsSingle();
    sub->Bind<Service<'b'>, IInitializable, IDisposable>().To<Service<'b'>>().AsSingle();
    // `NonLazy` makes b before a, though it is bound later. The lambda has to spell out
    // `Container&`, because a deduced return type would copy the container, which is forbidden.
    container.Bind<IInitializable, IDisposable>()
        .ToResolved<Service<'b'>>([&](Container&) -> Container& { return *sub; })
        .AsSingle()
        .NonLazy();
    // Nothing asks for c, and it is not bound as `IInitializable`, so it is neither made nor
    // disposed.
    container.Bind<IDisposable>().To<Service<'c'>>().AsSingle();

    container.Start();
    container.Dispose();
    EXPECT_THAT(*journal, ElementsAre("make b", "make a", "init a", "init b", "dispose a", "dispose b"));
}

TEST_F(ContainerTest, ErrorsNameTheChainOfTypes) {
    container.Bind<Hen>().ToSelf().AsSingle();
    EXPECT_THAT([&] { container.Resolve<Hen>(); },
                ThrowsMessage<ResolveError>(StrEq("No binding for Egg, needed by Hen")));

    // The failed attempt must leave no step in the chain, or the next message would start from a
    // stale Hen.
    container.Bind<Egg>().ToSelf();
    EXPECT_THAT([&] { container.Resolve<Hen>(); },
                ThrowsMessage<ResolveError>(StrEq("Circular dependency on Hen, needed by Hen -> Egg")));

    // A doubled binding does not disturb `Start`; asking for it is what throws.
    container.Bind<Journal>().ToSelf().WithId("twice");
    container.Bind<Journal>().ToSelf().WithId("twice");
    container.Start();
    EXPECT_THAT([&] { container.Resolve<Journal>("twice"); }, testing::Throws<ResolveError>());
}

TEST(SignalBus, CarriesOnlyDeclaredSignals) {
    SignalBus bus;
    EXPECT_THROW(bus.Fire(1), std::logic_error);
    bus.Declare<int>();
    int sum = 0;
    const auto subscription = bus.Subscribe<int>([&](int value) { sum += value; });
    bus.Fire(2);
    EXPECT_EQ(sum, 2);
}

struct Gathering {
    explicit Gathering(std::vector<shared_ptr<IStore>> given) : stores(std::move(given)) {}
    std::vector<shared_ptr<IStore>> stores;
};

TEST_F(ContainerTest, AListParameterGetsEverythingBoundUnderItsTypeInBindingOrder) {
    using A = Service<'a'>;
    using B = Service<'b'>;
    container.Bind<IStore, A>().To<A>().AsSingle();
    const auto child = container.CreateSubContainer();
    child->Bind<IStore, B>().To<B>().AsSingle();
    // The id keeps c out of the list, so it is not even made.
    container.Bind<IStore>().To<Service<'c'>>().AsSingle().WithId("elsewhere");

    const auto gathering = child->Instantiate<Gathering>();

    // The child's b comes before the parent's a, although a was bound first.
    ASSERT_EQ(gathering->stores.size(), 2U);
    EXPECT_EQ(gathering->stores[0], child->Resolve<B>());
    EXPECT_EQ(gathering->stores[1], container.Resolve<A>());
    EXPECT_THAT(*journal, ElementsAre("make b", "make a"));
}

}  // namespace
}  // namespace quillon
