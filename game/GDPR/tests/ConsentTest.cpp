/*
 * Tests the consent store, the provider that fills it and the policy view. The provider tests run
 * in the game's container with a fake platform whose tasks stay open until the test completes
 * them, so each test picks the moment at which the provider goes on.
 */
#include "engine/net/HttpClient.h"
#include "engine/storage/IPreferences.h"
#include "engine/tasks/CompletionSource.h"
#include "game/GDPR/src/Feature/ConsentProvider.h"
#include "game/GDPR/src/Feature/ConsentService.h"
#include "game/GDPR/src/Feature/GDPRView.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/Theme/Theme.h"
#include "tests/support/ModulesTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ConsentServiceTest, OnlyOurOwnServicesNeedNoRecord) {
    ConsentService store;
    EXPECT_TRUE(store.IsConsentGranted(ServiceConsent::OneSignal));
    EXPECT_FALSE(store.IsConsentGranted(ServiceConsent::ConsentManagementPlatform));

    // A list may repeat an id, here first refused and then granted; Initialize takes it over as it
    // stands.
    store.Initialize({{.templateId = "fHczTMzX8", .status = true},
                      {.templateId = "J64M6DKwx", .status = false},
                      {.templateId = "J64M6DKwx", .status = true},
                      {.templateId = "", .status = true}});
    EXPECT_TRUE(store.IsConsentGranted(ServiceConsent::AppLovin));
    EXPECT_FALSE(store.IsConsentGranted(ServiceConsent::AdColony));
    EXPECT_FALSE(store.IsConsentGranted(ServiceConsent::Meta));

    store.InitializeDummyData();
    EXPECT_TRUE(store.IsConsentGranted(ServiceConsent::EngineAds));
    // The answer is false whatever the records say, so even a full grant does not change it.
    EXPECT_FALSE(store.IsCanSellData(ServiceConsent::EngineAds));
}

/// Answers when the test says so.
struct FakePlatform final : IConsentPlatform {
    bool IsDebugMode() const override { return false; }
    void SetDebugMode(bool) override {}
    Task<ConsentReadyStatus> InitializeAsync() override {
        // This is no coroutine, so the exception leaves the call itself, before there is a task.
        // With failuresLeft at 1, the first call throws and leaves 0; the second finds 0 and
        // returns the task.
        if (failuresLeft-- > 0) throw std::runtime_error("not ready");
        return ready.GetTask();
    }
    Task<ConsentResponse> ShowFirstLayerAsync() override { return response.GetTask(); }

    int failuresLeft = 0;
    CompletionSource<ConsentReadyStatus> ready;
    CompletionSource<ConsentResponse> response;
};

class ConsentProviderTest : public ModulesTest {
protected:
    // Bound before a test body can resolve anything, so the provider is made with the fake.
    ConsentProviderTest() { container.Bind<IConsentPlatform>().ToInstance(platform).AsOverride(); }

    bool HasConsents() { return container.Resolve<IConsentService>()->IsInitialized(); }

    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
};

TEST_F(ConsentProviderTest, TriesAgainAfterAnExceptionAndTellsAPlayerWhoIsOffline) {
    container.Resolve<IPreferences>()->SetInt("GDPR", 1);
    container.Resolve<HttpClient>()->SetOnline(false);
    platform->failuresLeft = 1;
    // Making the provider is the only trigger; the test calls no method to start it.
    container.Resolve<IConsentProvider>();
    StepFor(1s);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("initialize error: not ready")));
    EXPECT_THAT(Windows(), ElementsAre(NavigationRoutes::ConnectionErrorPopup.Path));
    EXPECT_FALSE(HasConsents());

    platform->ready.SetResult(ConsentReadyStatus{});
    // No step lies between, so the consents must be stored within SetResult. The platform's
    // response was never completed, so this status alone is enough.
    EXPECT_TRUE(HasConsents());
    EXPECT_FALSE(container.Resolve<IPreferences>()->HasKey("GDPR"));
}

// Disposal falls between the request to collect consent and the player's answer. The concrete
// class is resolved because IConsentProvider has no Dispose.
TEST_F(ConsentProviderTest, AnAnswerAfterDisposalIsNotStored) {
    const auto provider = container.Resolve<ConsentProvider>();
    platform->ready.SetResult(ConsentReadyStatus{.shouldCollectConsent = true});
    provider->Dispose();
    platform->response.SetResult(ConsentResponse{.interaction = ConsentInteraction::AcceptAll});
    EXPECT_FALSE(HasConsents());
}

using GDPRViewTest = ModulesTest;

TEST_F(GDPRViewTest, AcceptsOnceItsTransitionIsOver) {
    const auto accept = theme::TextButton(root, {});
    // No transition leads out of the "Transition" state, so the animator stays there until the
    // test plays "Idle".
    const auto animator = root.AddChild("View")->Add<Animator>(
        Animator::Options{.states = {{.name = "Idle"}, {.name = "Transition"}},
                          .transitions = {{.to = "Transition", .trigger = "Transition"}}});
    const auto policy = root.AddChild("Policy")->Add<ClickableText>(
        ClickableText::Parts{theme::Body(root, {.size = {400, 80}, .anchor = Anchor::Top})});
    const auto view = animator->GetNode().Add<GDPRView>(GDPRView::Parts{accept.button, policy, animator});
    int accepted = 0;
    const auto watch = view->OnAcceptClicked.Subscribe([&] { ++accepted; });
    // The view subscribes to the button in Start, so a step comes before the tap.
    Step();

    Tap(*accept.node);
    Step(10);
    EXPECT_EQ(accepted, 0);
    // Leaving the state ends the view's wait, and the next step raises the event once.
    animator->Play("Idle");
    Step();
    EXPECT_EQ(accepted, 1);
}

}  // namespace
}  // namespace quillon
