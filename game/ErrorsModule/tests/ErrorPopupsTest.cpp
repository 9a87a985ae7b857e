/*
 * Drives the connection, general error and save error popups through real navigation, taps and
 * stepped time. The fixture opens routes and finds buttons by node name, and the parameterised
 * suites repeat the text checks for several languages. Time moves only when a test steps it, so
 * the delays between a press and its check are part of what is tested.
 */
#include "engine/net/HttpClient.h"
#include "engine/storage/SaveHealth.h"
#include "engine/ui/text/Text.h"
#include "game/ErrorsModule/src/Feature/ErrorPopupPresenter.h"
#include "game/ErrorsModule/src/Feature/SaveTroubleNotifier.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "tests/support/ModulesTest.h"

namespace quillon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Route Lost = NavigationRoutes::ConnectionErrorPopup;
constexpr Route Oops = Route::Popup("Oops");
constexpr Route Save = NavigationRoutes::SaveErrorPopup;

class ErrorPopupsTest : public ModulesTest {
protected:
    void SetUp() override {
        ModulesTest::SetUp();
        // ErrorPopupPresenter gets a route of the tests' own, resolved from the container of the
        // errors module. It is bound after the base SetUp, which has to come first.
        BindRoute<ErrorPopupPresenter>(container, Oops, [](Container& context) -> Container& {
            return *context.Resolve<Container>("ErrorsModule");
        });
    }

    Task<RouteValue> Open(Route route) {
        // The task ends when the popup closes, with its result. The half second lets the popup
        // finish opening, so callers can press buttons at once.
        const auto response = Navigator().NavigateAndWaitForClose(route, {.popupLayer = PopupLayer::Top});
        StepFor(0.5s);
        return response;
    }

    // Gives the first button with that name, or null. Hidden buttons are found too, which lets the
    // tests check that one is inactive.
    Handle<Button> ButtonNamed(std::string_view name) {
        for (const auto& button : root.GetAllInChildren<Button>()) {
            if (button->GetNode().Name() == name) return button;
        }
        return nullptr;
    }
    // The button has to exist, as the result is used without a null check.
    void Press(std::string_view name) { Tap(ButtonNamed(name)->GetNode()); }

    // Replaces the bound application with one that reports this locale. The tests call it before
    // they open a popup, so that the texts are chosen from it.
    void SpeakIn(std::string locale) {
        const Application::Info info{.locale = std::move(locale)};
        container.Bind<IApplication>().ToInstance(std::make_shared<Application>(info, dataFolder.Path())).AsOverride();
    }
};

TEST_F(ErrorPopupsTest, OnlyARetryThatSucceedsClosesTheConnectionPopup) {
    container.Resolve<HttpClient>()->SetOnline(false);
    const auto response = Open(Lost);
    EXPECT_THAT(Recorded("product"), Contains(HasSubstr("network lost popup shown")));
    EXPECT_FALSE(ButtonNamed("Close")->GetNode().IsActive());
    // Neither a tap near the corner nor the back key may close this popup. The press on Retry that
    // follows needs it to be still open.
    Tap(Vec2(20, 20));
    player.HoldKey(Key::Back, 2);
    Step(2);

    Press("Retry");
    // A failed retry keeps the button disabled for about a second: it is still off at 0.9 s and on
    // again at 1.1 s.
    StepFor(0.9s);
    EXPECT_FALSE(ButtonNamed("Retry")->IsInteractable());
    StepFor(0.2s);
    EXPECT_TRUE(ButtonNamed("Retry")->IsInteractable());

    container.Resolve<HttpClient>()->SetOnline(true);
    Press("Retry");
    StepFor(0.9s);
    // Success waits out the same second: the popup is still open at 0.9 s and has closed with true
    // by 1.1 s.
    EXPECT_FALSE(response.IsDone());
    StepFor(0.2s);
    EXPECT_TRUE(response.Result().As<bool>());
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(ErrorPopupsTest, AForcedCloseDuringARetryEndsIt) {
    container.Resolve<HttpClient>()->SetOnline(false);
    const auto response = Open(Lost);
    Press("Retry");
    Navigator().TryToClose(Lost);
    // Two seconds outlast the retry, so a retry that went on after the close would have had time
    // to give a result. The result stays empty instead of true or false.
    StepFor(2s);
    EXPECT_TRUE(response.Result().IsEmpty());
}

TEST_F(ErrorPopupsTest, TheErrorPopupWritesToSupportAndClosesWithFalse) {
    // Declared before the subscription, whose callback writes to it by reference, so it is
    // destroyed after it.
    std::vector<std::string> opened;
    const auto opening = engine.GetApplication().OnOpenUrl.Subscribe([&](const auto& url) { opened.push_back(url); });
    for (const auto* way : {"Ok", "Close"}) {
        const auto response = Open(Oops);
        Press("Support");
        Press(way);
        EXPECT_FALSE(Await(response).As(true));
    }
    // No user ID is set here, so the subject and the body both end in the encoded space. The link
    // is expected twice, once for each way of closing.
    const std::string link = "mailto:support@quillon.invalid?subject=Support%20User%20ID%20&body=User%20ID%20";
    EXPECT_THAT(opened, ElementsAre(link, link));
    // The & and = in an ID are escaped as %26 and %3D, so "A1&bcc=c" stays within the subject and
    // the body and adds no field to the link.
    EXPECT_EQ(ErrorPopupPresenter::SupportLink("a@b", "A1&bcc=c"),
              "mailto:a@b?subject=Support%20User%20ID%20A1%26bcc%3Dc&body=User%20ID%20A1%26bcc%3Dc");
}

// The parameters are the locale, the title of the connection popup and the title of the general
// one.
class ErrorTextsTest : public ErrorPopupsTest, public testing::WithParamInterface<std::array<const char*, 3>> {};

TEST_P(ErrorTextsTest, FollowTheSystemsLanguage) {
    const auto [locale, lostTitle, oopsTitle] = GetParam();
    SpeakIn(locale);
    for (const auto& [route, title] : {std::pair(Lost, lostTitle), std::pair(Oops, oopsTitle)}) {
        const auto response = Open(route);
        // The title has to be the first text in the hierarchy, as it is looked up by position.
        EXPECT_EQ(root.GetAllInChildren<Text>().at(0)->CurrentOptions().text, title);
        Screenshot(fmt::format("{}-{}", route == Lost ? "connection-lost" : "error", locale));
        // Closed before the next round, or the first text found could still be this popup's title.
        Navigator().TryToClose(route);
        Step();
    }
}

// French has no texts of its own here and gets the English ones, while es-MX gets the Spanish ones
// despite its region.
INSTANTIATE_TEST_SUITE_P(, ErrorTextsTest,
                         testing::Values(std::array{"fr", "No connection", "Oops!"},
                                         std::array{"de", "Keine Verbindung", "Hoppla!"},
                                         std::array{"es-MX", "Sin conexión", "¡Vaya!"}));

/// The save notice of every reason, in play and at launch, in each language.
struct SaveNotice {
    const char* locale;
    SaveFailure failure;
    bool atLaunch;
    const char* title;
};

class SaveErrorTextsTest : public ErrorPopupsTest, public testing::WithParamInterface<SaveNotice> {};

TEST_P(SaveErrorTextsTest, FitAndOfferTheWaysOnOfTheirMoment) {
    const SaveNotice notice = GetParam();
    SpeakIn(notice.locale);
    const std::string folder = "/home/a-player-with-a-long-name/.local/share/quillon";
    const auto response =
        Navigator().NavigateAndWaitForClose(Save, {.parameters = {{NavigationParams::SaveFailure, notice.failure},
                                                                  {NavigationParams::DataFolder, folder},
                                                                  {NavigationParams::AtLaunch, notice.atLaunch}},
                                                   .popupLayer = PopupLayer::Top});
    StepFor(0.5s);

    const auto texts = root.GetAllInChildren<Text>();
    EXPECT_EQ(texts.at(0)->CurrentOptions().text, notice.title);
    // Only the end of the text is compared, so the folder may follow other words. The long path
    // also puts the fit check below under strain.
    EXPECT_TRUE(
        std::ranges::any_of(texts, [&](const auto& text) { return text->CurrentOptions().text.ends_with(folder); }));
    for (const auto& text : texts) {
        // Labels of buttons hidden at this moment are skipped, as they need not fit.
        if (text->GetNode().IsActiveInHierarchy()) EXPECT_TRUE(text->Fits()) << text->CurrentOptions().text;
    }
    EXPECT_EQ(ButtonNamed("PlayOn")->GetNode().IsActive(), !notice.atLaunch);
    EXPECT_EQ(ButtonNamed("Retry")->GetNode().IsActive(), notice.atLaunch);
    EXPECT_EQ(ButtonNamed("Quit")->GetNode().IsActive(), notice.atLaunch);
    // One reason is enough for the pictures, so there are two for each language, such as
    // save-error-de and save-error-de-at-launch.
    if (notice.failure == SaveFailure::ReadOnly) {
        Screenshot(fmt::format("save-error-{}{}", notice.locale, notice.atLaunch ? "-at-launch" : ""));
    }

    // At launch only its own buttons answer; in play the back key closes it too.
    player.HoldKey(Key::Back, 2);
    StepFor(0.5s);
    EXPECT_EQ(response.IsDone(), !notice.atLaunch);
    // Clears away the launch popup, which the back key has left open.
    Navigator().TryToClose(Save);
    Step();
}

// Builds 18 cases: three languages, three failures and two moments. The title depends on the
// language alone, not on the failure.
INSTANTIATE_TEST_SUITE_P(, SaveErrorTextsTest, [] {
    std::vector<SaveNotice> notices;
    for (const auto& [locale, title] :
         {std::pair("en", "Not saved"), std::pair("de", "Nicht gespeichert"), std::pair("es", "No guardado")}) {
        for (const SaveFailure failure : {SaveFailure::DiskFull, SaveFailure::ReadOnly, SaveFailure::DiskFailed}) {
            for (const bool atLaunch : {false, true}) notices.push_back({locale, failure, atLaunch, title});
        }
    }
    return testing::ValuesIn(notices);
}());

TEST_F(ErrorPopupsTest, TheSaveNoticeShowsOnceARunAndAtLaunchTriesAgainOrQuits) {
    // The notifier is made and started by hand, so its watch runs as the test steps.
    container.Resolve<Container>("ErrorsModule")->Instantiate<SaveTroubleNotifier>()->Initialize();
    const auto health = container.Resolve<SaveHealth>();
    health->Failed("profile", ENOSPC);
    // The second failure comes before any frame has passed, and still only one popup opens.
    health->Failed("profile", ENOSPC);
    StepFor(0.5s);
    EXPECT_THAT(Windows(), ElementsAre(Save.Path));
    Press("PlayOn");
    StepFor(0.5s);
    // Closing with PlayOn does not end the run of trouble, so this failure stays silent.
    health->Failed("profile", ENOSPC);
    StepFor(0.5s);
    EXPECT_THAT(Windows(), IsEmpty()) << "the same run of trouble is told of once";

    // A successful write ends the run. The next failure opens the popup even though it comes from
    // another store.
    health->Written("profile");
    health->Failed("backend", EROFS);
    StepFor(0.5s);
    EXPECT_THAT(Windows(), ElementsAre(Save.Path)) << "a new run is told of";
    Navigator().TryToClose(Save);
    StepFor(0.5s);

    // At launch it offers to try again, which tells again of the next failure of the same run, or to quit.
    const auto openAtLaunch = [this] {
        // Opened directly, since no loading window is open here and the notifier would choose the
        // form for play. The failure and the folder are left out of the parameters.
        Navigator()
            .Navigate(Save, {.parameters = {{NavigationParams::AtLaunch, true}}, .popupLayer = PopupLayer::Top})
            .Detach();
        StepFor(0.5s);
    };
    openAtLaunch();
    Press("Retry");
    StepFor(0.5s);
    EXPECT_THAT(Windows(), IsEmpty());
    // No write has succeeded since the last failure, so it is Retry alone that lets this one be
    // told.
    health->Failed("backend", EROFS);
    StepFor(0.5s);
    EXPECT_THAT(Windows(), ElementsAre(Save.Path));
    Navigator().TryToClose(Save);
    StepFor(0.5s);
    openAtLaunch();
    Press("Quit");
    EXPECT_TRUE(engine.GetApplication().IsQuitting());
}

}  // namespace
}  // namespace quillon
