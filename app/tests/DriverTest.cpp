/*
 * Drives a running game with lines of text and checks what comes back or what the game did. Send
 * puts a batch of commands through ServeCommands and parses one JSON reply per output line;
 * StageTree narrows a tree reply to the nodes below the stage. The fixture launches a game before
 * the test body, so a test that calls LaunchWithStage again gets a new stage and must not go on
 * using nodes or services of the game before. The last two tests exercise the journey fixture
 * itself rather than the commands.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/driver/Commands.h"
#include "engine/core/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ArtLibrary.h"
#include "engine/storage/DiskFileSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "tests/support/JourneyTest.h"

namespace quillon {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// Plays on a stage of its own, above whatever the game shows.
class DriverTest : public JourneyTest {
protected:
    void SetUp() override { LaunchWithStage(); }

    void LaunchWithStage() {
        Launch();
        stage = Get<Scene>()->Root().AddChild("Stage");
        stage->KeepAcrossScenes();
        stage->Add<Canvas>(Canvas::Options{.sortingOrder = 1'000'000});
    }

    // The stage is 1080 x 1920 units with y running up, while replies count in a 540 x 960 picture
    // with y running down. A block at the default corner is thus reported as [0, 910, 100, 50],
    // since 960 - 100 / 2 = 910. Names may repeat.
    Node& AddBlock(const std::string& name, Vec2 corner = {}) {
        Node& node = *stage->AddChild(name, {.size = {200, 100}, .anchor = Anchor::BottomLeft, .offset = corner});
        node.Add<Image>();
        return node;
    }

    std::vector<json> Send(const std::string& commands) {
        std::istringstream input(commands);
        std::stringstream output;
        ServeCommands(*driver, input, output);
        std::vector<json> replies;
        // A reply that is not valid JSON throws here, so the form of the replies is checked along
        // the way.
        for (std::string line; std::getline(output, line);) replies.push_back(json::parse(line));
        return replies;
    }

    // The stage's own entry is dropped too, as the prefix includes the slash. The others keep
    // their drawing order.
    json StageTree() {
        json nodes = Send("tree").at(0).at("nodes");
        std::erase_if(nodes.get_ref<json::array_t&>(),
                      [](const json& node) { return !node["path"].get<std::string>().starts_with("Stage/"); });
        return nodes;
    }

    Handle<Node> stage;
};

TEST_F(DriverTest, AMalformedCommandIsRefusedAndDoesNothing) {
    const UtcTime start = driver->Now();
    // The first command is an empty line, which is refused like the others and not skipped. The
    // bytes that are not UTF-8 must still bring a reply that parses.
    for (const std::string command : {"",
                                      "jump",
                                      "\xff\xfe",
                                      "step",
                                      "step -1",
                                      "step 1.5",
                                      "step 1 2",
                                      "step 99999999999",
                                      "press 1",
                                      "press a b",
                                      "move nan 1",
                                      "move 1e99 1",
                                      "release now",
                                      "key",
                                      "key enter",
                                      "key back 0",
                                      "focus",
                                      "focus maybe",
                                      "clock soon",
                                      "clock 1e30",
                                      "net sideways",
                                      "tree x",
                                      "shot",
                                      "shot /no/such/folder/a.png",
                                      "quit now"}) {
        // The valid command behind it shows that the refusal has not ended the loop. It advances
        // no time, so the clock can be compared after all the commands.
        const auto replies = Send(command + "\nstep 0\n");
        ASSERT_THAT(replies, SizeIs(2)) << command;
        EXPECT_EQ(replies[0].at("ok"), false) << command;
        EXPECT_NE(replies[0].at("error"), "") << command;
        EXPECT_EQ(replies[1].at("ok"), true) << command;
    }
    EXPECT_EQ(driver->Now(), start);
}

TEST_F(DriverTest, StepMovesBothClocksAndClockOnlyTheWall) {
    const auto clock = Get<IClock>();
    const UtcTime start = clock->UtcNow();
    // 120 frames at 60 a second are 2 s; the second command then moves the wall clock back by
    // 3600.5 s. The carriage return and the surplus blanks must make no difference.
    Send("step 120\r\n  clock   -3600.5\n");
    EXPECT_EQ(clock->UtcNow(), start + 2s - 3600500ms);
    EXPECT_NEAR(clock->Monotonic().count(), 2, 1e-9);
    EXPECT_EQ(FrameLoop::Current().FrameNumber(), 120);
}

TEST_F(DriverTest, StepReportsEachErrorOnce) {
    log::Error("trouble");
    // The error was logged before the first step, and that step's reply still carries it. The
    // second reply has an empty list, not a missing one.
    EXPECT_THAT(Send("step 1\nstep 1"),
                ElementsAre(R"({"ok": true, "errors": ["trouble"]})"_json, R"({"ok": true, "errors": []})"_json));
    errors.Take();
}

TEST_F(DriverTest, TheBackKeyIsHeldForThatManyFrames) {
    std::string held;
    const Input& input = Get<Scene>()->GetInput();
    const auto watch =
        FrameLoop::Current().EveryFrame(FramePhase::Update, [&] { held += input.GetKey(Key::Back).held ? '#' : '.'; });
    // Three held frames span the steps of 2 and 3, which gives "###..". Without a number the key
    // is held for one frame, hence "#.." in the last three.
    Send("key back 3\nstep 2\nstep 3\nkey back\nstep 3");
    EXPECT_EQ(held, "###..#..");
}

TEST_F(DriverTest, TreeShowsWhatThePlayerSeesInDrawingOrder) {
    // Added first but listed last: its canvas overrides the sorting and lies one above the
    // stage's.
    AddBlock("Top").Add<Canvas>(Canvas::Options{.sortingOrder = 1'000'001, .overrideSorting = true});
    // Left out of the reply as inactive, yet counted among its namesakes, so the next one is
    // Play#2.
    AddBlock("Play").SetActive(false);
    AddBlock("Play").Add<Button>();
    // Its top edge is at 1800 + 100 = 1900 units, which is reported as 960 - 950 = 10.
    Node& play = AddBlock("Play", {400, 1800});
    play.Add<Button>();
    play.Get<Image>()->SetSprite(Get<ArtLibrary>()->GetSprite("icons/play"));
    play.AddChild("Label")->Add<Text>(Text::Options{.text = "Go", .color = Color::Hex(0x3B2F4A)});
    play.AddChild("Note")->Add<Text>(Text::Options{.text = "Unbreakably", .color = Color::Hex(0x3B2F4A)});
    // Left out for its alpha of 0, as the next block is for starting at 2000, beyond the width of
    // 1080.
    AddBlock("Faded").Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0});
    AddBlock("Outside", {2000, 0});
    Step();

    // Play#2 shares its rectangle with Top, which is drawn over it, so its button is reported as
    // false. Play#3 is covered by nothing but its own texts. At size 40 the long word does not fit
    // into the block's 200 units, which "fits" tells.
    EXPECT_EQ(StageTree(), R"([
        {"path": "Stage/Play#2", "rect": [0, 910, 100, 50], "components": ["Image", "Button"],
         "color": "#ffffffff", "button": false},
        {"path": "Stage/Play#3", "rect": [200, 10, 100, 50], "components": ["Image", "Button"],
         "sprite": "icons/play", "color": "#ffffffff", "button": true},
        {"path": "Stage/Play#3/Label", "rect": [200, 10, 100, 50], "components": ["Text"],
         "text": "Go", "fits": true, "fontSize": 40, "color": "#3b2f4aff"},
        {"path": "Stage/Play#3/Note", "rect": [200, 10, 100, 50], "components": ["Text"],
         "text": "Unbreakably", "fits": false, "fontSize": 40, "color": "#3b2f4aff"},
        {"path": "Stage/Top", "rect": [0, 910, 100, 50], "components": ["Image", "Canvas"], "color": "#ffffffff"}
    ])"_json);
}

TEST_F(DriverTest, TheSameSeedGivesTheSameReplies) {
    const auto play = [this](std::uint64_t seed) {
        // The seed is an option of the launch, so a round needs a new game.
        Quit();
        options.headless->seed = seed;
        LaunchWithStage();
        Node& die = AddBlock("Die");
        const auto face = die.AddChild("Face")->Add<Text>();
        // Puts a random value into a text, where the tree reply shows it.
        const auto roll = die.Add<Button>()->OnClick.Subscribe([&] { face->SetText(Get<Random>()->Guid()); });
        // The press at (50, 930) is inside the block's [0, 910, 100, 50]. The step before the
        // release gives the game a frame with the pointer down, and the small move must still
        // leave it a click.
        Send("press 50 930\nstep 1\nmove 52 931\nrelease\nstep 1");
        return StageTree();
    };
    const json first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

TEST_F(DriverTest, ShotDrawsTheFrame) {
    AddBlock("Red").Get<Image>()->SetColor(Color::Hex(0xFF0000));
    // The blank in the name shows that the path reaches to the end of the line.
    const Path file = dataFolder / "a shot.png";
    EXPECT_GE(Send("shot " + file.string()).at(0).at("draw_calls"), 1);

    const Bitmap picture = Get<IImageCodec>()->Decode(DiskFileSystem().Read(file).value());
    EXPECT_EQ(picture.Size(), Vec2Int(540, 960));
    // Rows are counted from the bottom here, so this is the middle of the block's 100 x 50 pixels.
    EXPECT_EQ(picture.At({50, 25}), (Pixel{255, 0, 0, 255}));
}

TEST_F(DriverTest, NothingIsReadAfterQuitOrAfterTheGameQuits) {
    EXPECT_THAT(Send("quit\nstep 1"), SizeIs(1));

    LaunchWithStage();
    // Quits within the first of the ten frames: the step ends early but still gives its reply, and
    // the next command gets none.
    FrameLoop::Current().Defer([this] { Get<IApplication>()->Quit(); });
    EXPECT_THAT(Send("step 10\nstep 1"), SizeIs(1));
    EXPECT_EQ(FrameLoop::Current().FrameNumber(), 1);
}

TEST_F(DriverTest, RequestsFailWhileTheNetIsDown) {
    const auto http = Get<HttpClient>();
    // Answered inside the process, so the outcome depends on the net command alone.
    http->Serve("echo.quillon.invalid", [](const auto&...) { return HttpResponse{.status = 200}; });
    const auto ask = [&](const std::string& command) {
        Send(command);
        const auto answer = http->SendAsync({.url = "https://echo.quillon.invalid/"}, {});
        StepUntil("an answer", [&] { return answer.IsDone(); });
        // A failed request makes ask throw instead of returning a status.
        return answer.Result().status;
    };
    EXPECT_THROW(ask("net down"), HttpError);
    EXPECT_EQ(ask("net up"), 200);
}

TEST_F(DriverTest, AUrlIsLogged) {
    log::Capture lines(log::Level::Warning);
    Get<IApplication>()->OpenUrl("https://store.quillon.invalid/");
    EXPECT_THAT(lines.Take(), ElementsAre(HasSubstr("https://store.quillon.invalid/")));
}

TEST_F(DriverTest, AJourneyReplacesABindingEverywhere) {
    const auto mine = std::make_shared<Random>(0);
    // SetUp has already launched a game without this binding; it takes effect with the Launch
    // below.
    extraBindings = [mine](Container& container) { container.Bind<Random>().ToInstance(mine).AsOverride(); };
    Launch();
    const auto module = driver->GetContainer().CreateSubContainer();
    // The nearer binding of a sub-container must lose to the override as well.
    module->Bind<Random>().ToInstance(std::make_shared<Random>(1));
    EXPECT_EQ(Get<Random>(), mine);
    EXPECT_EQ(module->Resolve<Random>(), mine);
}

TEST_F(DriverTest, AJourneyWaitsUntilAButtonCanBeTapped) {
    const auto label = stage->AddChild("Label")->Add<Text>();
    const auto button = AddBlock("Next").Add<Button>(Button::Options{.interactable = false});
    const auto click = button->OnClick.Subscribe([&] { label->SetText("Tapped"); });
    FrameLoop& loop = FrameLoop::Current();
    // Unlocks the button after 0.5 s, about 30 frames. Tap has to let these frames pass, since a
    // tap on the locked button would not change the label.
    const auto unlock = loop.EveryFrame(FramePhase::Late, [&] { button->SetInteractable(loop.Now() > 0.5s); });
    Tap("Next");
    EXPECT_TRUE(ShowsText("Tapped"));
}

}  // namespace
}  // namespace quillon
