
/*
 * Covers popup views, animated hints, links, image effects, layout helpers and small utilities.
 * Popups take the real path through navigation: a view reports that it wants to close, its
 * presenter hears this and closes the window. Other view tests build nodes straight under the
 * root, step frames and read back positions, pixels or events. The tests at the end need no scene
 * and call the utilities directly.
 */
#include "engine/motion/Animator.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/GameCommon/src/Feature/Developer/BlurController.h"
#include "game/GameCommon/src/Feature/Developer/TestView.h"
#include "game/GameCommon/src/Infrastructure/Extensions/EventCaller.h"
#include "game/GameCommon/src/Infrastructure/Extensions/ListExtensions.h"
#include "game/GameCommon/src/Infrastructure/Extensions/StringRegisterHelper.h"
#include "game/GameCommon/src/Infrastructure/Extensions/UiRectExtensions.h"
#include "game/GameCommon/src/Infrastructure/Extensions/UpdateProperty.h"
#include "game/GameCommon/src/Infrastructure/Views/AnimatedHint.h"
#include "game/GameCommon/src/Infrastructure/Views/AnimatedPopupView.h"
#include "game/GameCommon/src/Infrastructure/Views/ClickableTextView.h"
#include "game/GameCommon/src/Infrastructure/Views/PopupBackgroundClosable.h"
#include "game/GameCommon/src/Infrastructure/Views/SafeZoneFitter.h"
#include "game/GameCommon/src/Infrastructure/Views/TimerZoneView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"
#include "game/Theme/Theme.h"
#include "tests/support/ModulesTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;

constexpr Route Notice = Route::Popup("Notice");
constexpr Route Question = Route::Popup("Question");

// A tap on the background or a device key ends in OnClosed. The view doesn't remove itself; that
// is left to whoever listens.
class NoticeView final : public PopupBackgroundClosable {
public:
    explicit NoticeView(Handle<Button> background) : PopupBackgroundClosable(std::move(background)) {}

    Event<> OnClosed;

private:
    void Close() override { OnClosed.Raise(); }
    void CloseByDeviceButton() override {
        // Tracking ends before the close, so a key that is still held down can't ask for a second
        // one.
        SetTrackDeviceButton(false);
        Close();
    }
};

// The themed popup's background becomes the button that closes the notice.
Handle<NoticeView> BuildNotice(Node& root) {
    return root.Add<NoticeView>(theme::Popup(root).background);
}

class NoticePresenter final : public PopupPresenter<NoticeView> {
public:
    explicit NoticePresenter(std::shared_ptr<IPopupsViewsSpawner> spawner) : PopupPresenter(std::move(spawner)) {}

private:
    std::string PopupViewPrefabKey() const override { return "Test/Notice"; }
    void AfterSpawn() override {
        // Both routes share this presenter, but just Notice reacts to keys, which lets one test
        // compare the two kinds.
        PopupView()->SetTrackDeviceButton(GetRoute() == Notice);
        closed_ = PopupView()->OnClosed.Subscribe([this] { Close(); });
    }

    Subscription closed_;
};

class ViewsTest : public ModulesTest {
protected:
    ViewsTest() {
        container.Resolve<TemplateLibrary>()->Register("Test/Notice", BuildNotice);
        for (const Route route : {Notice, Question}) {
            container.Bind<INavigationRoutePresenter>().To<NoticePresenter>().WithId(route.ToString());
        }
    }
};

TEST_F(ViewsTest, TheBackAndReturnKeysCloseOnlyAPopupThatTracksThem) {
    Await(Navigator().Navigate(Question));
    for (const Key key : {Key::Back, Key::Return}) {
        Await(Navigator().Navigate(Notice));
        // The key stays down for six frames, longer than a single press. Question lies underneath
        // without tracking keys, so it must survive both rounds.
        player.HoldKey(key, 6);
        Step(8);
        EXPECT_THAT(Windows(), ElementsAre("Question"));
    }
}

TEST_F(ViewsTest, ATapBesideTheCardClosesTheTopmostPopup) {
    Await(Navigator().Navigate(Notice));
    Await(Navigator().Navigate(Question));
    StepFor(0.5s);
    // This tap lands on the card and closes nothing. The next one, near the window's corner, hits
    // the background of Question, which lies on top, and Notice remains.
    Tap(root);
    EXPECT_THAT(Windows(), ElementsAre("Notice", "Question"));
    Tap({20, 20});
    EXPECT_THAT(Windows(), ElementsAre("Notice"));
}

TEST_F(ViewsTest, AnAnimatedPopupIsClosedWhenItHasFadedAtItsSpeed) {
    const auto popup = theme::Popup(*root.AddChild("Popup"));
    const auto view = popup.group->GetNode().Add<AnimatedPopupView>(popup.animator);
    StepFor(1s);
    std::vector<float> alphas;
    Subscriptions listeners;
    // Notes the popup's opacity at both events: 1 as the closing starts and about 0 when OnClose
    // is raised.
    for (auto* event : {&view->OnCloseAnimationStarted, &view->OnClose}) {
        listeners += event->Subscribe([&] { alphas.push_back(popup.group->Alpha()); });
    }
    // Slows the fade to a tenth. A close timed by a fixed duration would be raised while the popup
    // was still clearly visible.
    popup.animator->SetFloat("Speed", 0.1F);
    Await(view->CloseAsync());
    EXPECT_THAT(alphas, ElementsAre(1, testing::FloatNear(0, 0.03F)));
}

TEST_F(ViewsTest, AnInterruptedHintCounterEndsAtHomeWithTheNewCountAtFullSize) {
    const auto pill = root.AddChild("Pill", {.size = {200, 100}, .offset = {0, 300}});
    const auto count = theme::Number(*pill);
    const auto hint = pill->Add<AnimatedHint>(AnimatedHint::Parts{.hintContainer = pill, .hintCount = count});
    hint->Initialize(3);
    // The pill starts its flight at (0, 0) and belongs at (0, 300), the offset it was created
    // with.
    hint->PlayHintAppearing({0, 0});
    Step(5);
    // Interrupts the appearing. Five frames later the old count still shows and the pill is not
    // yet home.
    hint->PlayHintRemoving(4);
    Step(5);
    EXPECT_EQ(count->GetText(), "3");
    EXPECT_LT(pill->AnchoredPosition().y, 300);

    // Interrupts again, during the removal. The last count must win, and no half-finished scale or
    // position may remain.
    hint->PlayHintRemoving(5);
    StepFor(1s);
    EXPECT_EQ(count->GetText(), "5");
    EXPECT_EQ(count->GetNode().Scale(), Vec2(1));
    EXPECT_EQ(pill->AnchoredPosition(), Vec2(0, 300));
}

TEST_F(ViewsTest, LinksOpenAndSayWhetherTheyAreTheFirst) {
    // The view is built through a template with the container, so that it is set up the way a
    // spawned one is.
    const auto view = Template<ClickableTextView>("Links", [](Node& node) {
                          return node.Add<ClickableTextView>(ClickableTextView::Parts{.text = theme::Body(node)});
                      }).Instantiate(root, &container);
    view->SetClickableText(R"(<link="https://a.invalid">WWWWWW</link> and <link="https://b.invalid">WWWWWW</link>)");
    std::vector<std::string> heard;
    const auto opening =
        engine.GetApplication().OnOpenUrl.Subscribe([&](const std::string& url) { heard.push_back(url); });
    const auto clicking =
        view->OnTextClicked.Subscribe([&](bool first) { heard.emplace_back(first ? "first" : "other"); });

    // The three taps hit the first link, the plain " and " between them, which raises nothing, and
    // the second link. For each link the address is opened before the click is reported.
    for (const float x : {380.0F, 540.0F, 700.0F}) Tap({x, 960});
    EXPECT_THAT(heard, ElementsAre("https://a.invalid", "first", "https://b.invalid", "other"));
}

TEST_F(ViewsTest, TheGreyingTrialAlwaysStartsFromTheOriginal) {
    const Bitmap pixels({2, 1}, {{255, 0, 0, 255}, {0, 255, 0, 0}});
    const auto image = root.AddChild("Image")->Add<Image>(Image::Options{.sprite = Sprite::Of(pixels)});
    root.Add<TestView>(TestView::Parts{.image = image, .contrast = 2});
    // The second press must give the same pixels as the first, so the effect reads the original
    // picture and not its own grey result. The fully transparent pixel keeps its colour.
    for (int press = 0; press < 2; ++press) {
        player.HoldKey(Key::P);
        Step(2);
        EXPECT_THAT(image->GetSprite().texture->Read().Pixels(),
                    ElementsAre(Pixel{152, 152, 152, 102}, Pixel{0, 255, 0, 0}));
    }
}

TEST_F(ViewsTest, TheBlurFollowsItsSizeOnlyWhileAnimated) {
    const auto image = root.AddChild("Image")->Add<Image>();
    image->SetMaterialFloat("_Size", 4);
    const auto blur = root.Add<BlurController>(BlurController::Parts{.controlledImage = image});
    Step();
    // Without Animate the controller leaves the material's own value alone.
    EXPECT_EQ(image->GetMaterial()->GetFloat("_Size"), 4);
    blur->Animate = true;
    Step();
    // Once animated, the material takes the controller's size, which is 0 as the test sets none.
    EXPECT_EQ(image->GetMaterial()->GetFloat("_Size"), 0);
}

TEST_F(ViewsTest, TheSafeZoneIsFullyVisibleUntilItMoves) {
    const auto zone = root.AddChild("Zone", {});
    zone->Add<SafeZoneFitter>();
    // The zone fits the safe area as soon as the component is added, without a frame in between.
    EXPECT_EQ(zone->WorldRect(), scene.SafeArea());
    EXPECT_TRUE(UiRectExtensions::IsFullyVisibleFrom(*zone, root));
    // A shift of one unit already puts an edge outside the root, so the check has no tolerance
    // that wide.
    zone->SetAnchoredPosition({1, 0});
    EXPECT_FALSE(UiRectExtensions::IsFullyVisibleFrom(*zone, root));
}

TEST_F(ViewsTest, CroppingAnEdgeLeavesTheOthers) {
    const auto rect = root.AddChild("Rect");
    // An off-centre pivot shows that each setter moves its own edge wherever the pivot lies.
    rect->SetPivot({0.25F, 1});
    UiRectExtensions::SetLeft(*rect, 8);
    UiRectExtensions::SetTop(*rect, 4);
    UiRectExtensions::SetRight(*rect, 16);
    UiRectExtensions::SetBottom(*rect, 2);
    // The inset lists left, bottom, right and top.
    EXPECT_EQ(rect->WorldRect(), root.WorldRect().Inset({8, 2, 16, 4}));
}

TEST(ExtensionsTest, AnEventCallerKeepsItsCallbackUntilCleared) {
    int calls = 0;
    EventCaller caller([&] { ++calls; });
    caller.CallEvent();
    caller.Clear();
    // After Clear a call does nothing and doesn't fail.
    caller.CallEvent();
    EXPECT_EQ(calls, 1);
}

TEST(ExtensionsTest, AShuffleReachesEveryOrderAboutAsOften) {
    Random random(1);
    std::map<std::string, int> counts;
    // Three letters have 6 orders, so each is expected 6000 / 6 = 1000 times. Swapping every place
    // with any of the three would give 27 equal paths and counts near 889 or 1111, outside the
    // margin of 90. The fixed seed makes the result repeatable.
    for (int round = 0; round < 6000; ++round) {
        std::string letters = "abc";
        ListExtensions::Shuffle(letters, random);
        ++counts[letters];
    }
    EXPECT_EQ(counts.size(), 6U);
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 90) << order;
}

TEST(ExtensionsTest, CapitalisesInAnyScript) {
    // The accented and Cyrillic letters take more than one byte in UTF-8, so the first character
    // can't be handled as the first byte. The remaining letters are lowered.
    for (const auto& [text, expected] :
         {std::pair{"hELLO", "Hello"}, {"", ""}, {"éCOLE", "École"}, {"рУССКИЙ", "Русский"}}) {
        EXPECT_EQ(StringRegisterHelper::ToUpperCaseFirst(text), expected);
    }
}

TEST(ExtensionsTest, AnUpdatePropertyTellsOfRepeatsAndIgnoresNull) {
    UpdateProperty<std::optional<int>> property(1);
    std::vector<std::optional<int>> heard;
    const auto listener = property.AddListener([&](std::optional<int> value) { heard.push_back(value); });
    // The listener has already heard the current value, 1, on being added. Setting 2 twice is told
    // twice, while the null is dropped and the value stays 2.
    for (const auto value : {std::optional(2), std::optional(2), std::optional<int>()}) property.SetValue(value);
    EXPECT_THAT(heard, ElementsAre(1, 2, 2));
    EXPECT_EQ(property.Value(), 2);
}

}  // namespace

}  // namespace quillon
