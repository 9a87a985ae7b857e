/*
 * Runs the closing texts of the tutorial as one detached task, from the first page to the popup's
 * own closing. BeforeClose cancels that task, as it uses the popup's view.
 */
#include "game/Lobby/src/Feature/Tutorial/HardTextLobbyTutorialPresenter.h"

#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {

namespace {

/// No tap counts for this long after one, so that none skips a text unread.
constexpr Seconds ReadingTime = 1000ms;

}  // namespace

void HardTextLobbyTutorialPresenter::AfterSpawn() {
    // The parameter is optional: without it the mask stays where the template put it.
    if (const auto lobby = GetRouteParameter<Handle<Node>>(NavigationParams::SentTransform))
        PopupView()->AdjustTopMaskRectPosition(*lobby);
    RunHardTextTutorialSkipperAsync(cancellationTokenSource_.Token()).Detach();
}

Task<> HardTextLobbyTutorialPresenter::BeforeClose() {
    cancellationTokenSource_.Cancel();
    return {};
}

Task<> HardTextLobbyTutorialPresenter::RunHardTextTutorialSkipperAsync(CancellationToken token) {
    const Input* input = &PopupView()->GetScene().GetInput();
    PopupView()->PlayStep(Step::Step1);
    // Step1 shows without a tap, so three taps are needed in all. The delay after Close also keeps
    // the popup open while its last page fades.
    for (const Step step : {Step::Step2, Step::Step3, Step::Close}) {
        co_await WaitUntil([input] { return input->Pointer().down; }, token);
        PopupView()->PlayStep(step);
        co_await Delay(ReadingTime, token);
    }
    globalLobbyTutorialModel_->UpdateStep(LobbyTutorialStep::Finish);
    Close();
}

}  // namespace quillon
