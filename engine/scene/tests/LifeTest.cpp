/*
 * Steps a scene through the life of its nodes and components: waking, switching off, destruction,
 * templates, clones, loading and short presses. A `Probe` writes each callback into a journal, and
 * the tests compare the order of the entries. The journal is shared, so it can be read after its
 * probe has gone, and a container can put its own in place of the default.
 */
#include "engine/scene/TemplateLibrary.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "tests/support/SceneTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Journal = std::vector<std::string>;
using Life = SceneTest;

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Label() const = 0;
};

class Probe : public INamed, public Component {
public:
    // One handle of each kind that a clone has to deal with: a node within the subtree, a node
    // outside it, and a list of components held through an interface.
    struct Parts {
        Handle<Node> inside{};
        Handle<Node> outside{};
        std::vector<Handle<INamed>> others{};
    };

    Probe() = default;
    explicit Probe(Parts given) : parts(std::move(given)) {}

    void Inject(std::shared_ptr<Journal> shared) { journal = std::move(shared); }
    std::string Label() const override { return GetNode().Name(); }
    // Empties the journal as it reads, so the next check sees only what came after.
    Journal Take() const { return std::exchange(*journal, {}); }

    Task<> WaitAsync() {
        co_await Delay(1s);
        // Reached only when the delay runs out. A probe destroyed before that must not write this
        // entry.
        journal->push_back("resumed");
    }

    Parts parts;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

private:
    void Awake() override { journal->push_back("awake"); }
    void OnEnable() override { journal->push_back("enable"); }
    void Start() override { journal->push_back("start"); }
    void Update() override { journal->push_back("update"); }
    void OnDisable() override { journal->push_back("disable"); }
    void OnDestroy() override { journal->push_back("destroy"); }
};

// The inner probe is added while the arguments are built, so it exists before the root's own
// probe. `outside` is the parent that the instance hangs from.
Handle<Probe> BuildProbe(Node& root) {
    const auto inner = root.AddChild("inner");
    return root.Add<Probe>(Probe::Parts{inner, root.Parent(), {inner->Add<Probe>()}});
}

TEST_F(Life, AComponentFollowsItsAncestorsActivity) {
    const auto parent = root.AddChild("parent");
    const auto probe = parent->AddChild("child")->Add<Probe>();
    Step(2);
    // Start and the first update share a frame, so two steps give two updates.
    EXPECT_THAT(probe->Take(), ElementsAre("awake", "enable", "start", "update", "update"));

    parent->SetActive(false);
    Step();
    parent->SetActive(true);
    Step();
    // Start does not come again after the parent is switched back on, and the step without
    // activity adds no update.
    EXPECT_THAT(probe->Take(), ElementsAre("disable", "enable", "update"));
}

TEST_F(Life, ADestroyedNodeLastsTheFrameThenEndsItsTasksSilently) {
    const auto parent = root.AddChild("parent");
    const auto probe = parent->AddChild("child")->Add<Probe>();
    // A share of its own keeps the journal readable once the probe is destroyed.
    const auto journal = probe->journal;
    const auto waiter = WasCancelled(probe->WaitAsync());
    Step();
    journal->clear();

    parent->Destroy();
    EXPECT_EQ(probe->Label(), "child");
    Step();
    EXPECT_TRUE(waiter.Result());
    EXPECT_THAT([&] { probe->Label(); }, testing::ThrowsMessage<DeadHandleError>(HasSubstr("Probe")));
    // Runs well past the one second of `WaitAsync`, so a wait that had survived would have added
    // "resumed".
    StepFor(2s);
    EXPECT_THAT(*journal, ElementsAre("update", "disable", "destroy"));
    EXPECT_EQ(scene.NodeCount(), 1U);
}

TEST_F(Life, ATemplateIsInjectedBeforeItAwakesAndLeavesNothingWhenItFails) {
    TemplateLibrary library;
    library.Register("Popups/Probe", BuildProbe);
    EXPECT_FALSE(library.Find<INamed>("Popups/Other"));
    const auto recipe = library.Find<Probe>("Popups/Probe");

    Container container;
    // Nothing is bound for the `Journal` that `Inject` asks for, so building fails. The child
    // count then shows that no half-built root stays behind.
    EXPECT_THROW(recipe.Instantiate(root, &container), ResolveError);
    Step();
    EXPECT_EQ(root.ChildCount(), 0);

    container.Bind<Journal>().ToSelf().AsSingle();
    EXPECT_EQ(recipe.Instantiate(root, &container)->Label(), "Probe");
    // Two probes, two pairs of entries. They are in the container's journal and not in the default
    // ones, which proves that injection came before awaking.
    EXPECT_THAT(*container.Resolve<Journal>(), ElementsAre("awake", "enable", "awake", "enable"));
}

TEST_F(Life, AClonesReferencesPointIntoTheClone) {
    const auto original = Template("original", BuildProbe).Instantiate(root);
    original->parts.inside->SetScale(3);
    const auto copy = original->GetNode().Clone(root);
    copy->Find("inner")->SetName("copied");

    const auto& parts = copy->Get<Probe>()->parts;
    // The rename was made on the clone's own child, so reading "copied" through the handle shows
    // that it was redirected. `outside` still points at the shared root, and the original's handle
    // at "inner".
    EXPECT_EQ(parts.inside->Name(), "copied");
    EXPECT_EQ(parts.inside->Scale(), Vec2(3));
    EXPECT_EQ(parts.others.at(0)->Label(), "copied");
    EXPECT_EQ(parts.outside, Handle(root));
    EXPECT_EQ(Handle(original->parts.inside)->Name(), "inner");
}

TEST_F(Life, ANewSceneKeepsOnlyWhatWasMarked) {
    const auto kept = root.AddChild("kept");
    kept->KeepAcrossScenes();
    const auto other = root.AddChild("other");
    Await(scene.LoadAsync("Empty"));
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(other);
}

// A press and its release fed between two frames are spread over two: down at (10, 10) in the
// first, up at (90, 90) in the second. The later move waits with the release, so the press is seen
// where it began.
TEST_F(Life, NoPressIsTooShortToBeSeen) {
    Input& input = scene.GetInput();
    input.FeedPointerMove({10, 10});
    input.FeedPointerButton(true);
    input.FeedPointerMove({90, 90});
    input.FeedPointerButton(false);
    input.FeedKey(Key::Back, true);
    input.FeedKey(Key::Back, false);

    Step();
    EXPECT_TRUE(input.Pointer().down && input.Pointer().held && input.GetKey(Key::Back).held);
    EXPECT_EQ(input.PointerPosition(), Vec2(10));
    Step();
    EXPECT_TRUE(input.Pointer().up && !input.Pointer().held && input.GetKey(Key::Back).up);
    EXPECT_EQ(input.PointerPosition(), Vec2(90));
    Step();
    EXPECT_FALSE(input.Pointer().up || input.IsBusy());
}

}  // namespace
}  // namespace quillon
