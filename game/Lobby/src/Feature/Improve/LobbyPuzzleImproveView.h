#pragma once

#include <memory>
#include <optional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/GameCommon/src/Infrastructure/HandPointer/StaticHandPointerService.h"
#include "game/GameCommon/src/Infrastructure/Levels/ImproveInfo.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseDeviceClosableView.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

class Animator;
class Button;
class IL12;
class Image;
class LevelProgressView;
class Text;
struct ClipEvent;

/// A finished picture in its pixels, which the improvement paints into its final picture, and then the way on.
class LobbyPuzzleImproveView final : public BaseDeviceClosableView, public IPopupView<> {
public:
    static constexpr auto Key = "Popups/PuzzleImprovePopup";

    // The animator goes from "Idle" to the painting on "improve", and on to "start-fin" once the painting is over
    // and either of the other two is set. "start-fin" shows the continue button.
    static constexpr auto ImproveTriggerName = "improve";
    static constexpr auto ShowPuzzlesTrigger = "ShowPuzzles";
    static constexpr auto ShowBtnTrigger = "ShowBtn";
    static constexpr auto ImproveAnimationName = "start-fin";
    // Its clip events: the first two give their step, the third its value.
    static constexpr auto StepOneEvent = "MethodCalledFromAnimator1";
    static constexpr auto StepTwoEvent = "MethodCalledFromAnimator2";
    static constexpr auto StepEvent = "SetAnimationStepComplete";

    struct Parts {
        /// What shows until the improvement ends.
        Handle<Node> beforeImproveContainer;
        /// Holds a star for each step of difficulty.
        Handle<Node> difficultyView;
        Handle<Image> pixelateImage;
        Handle<LevelProgressView> levelProgressView;
        Handle<Button> improveBtn;
        Handle<Button> settingsBtn;
        Handle<Text> continueText;
        Handle<Text> improveText;
        Handle<Node> glowLine;
        /// What the paint is taken from.
        Handle<Image> finalImage;
        /// What the painting leaves.
        Handle<Image> finalCompleteImage;
        Handle<Button> continueBtn;
        Handle<Button> closeBtn;
        Handle<Node> proposalContainer;
        Handle<Text> improveCompleteText;
        Handle<Text> continueBtnText;
        Handle<Animator> animator;
        StaticHandPrefab staticHandPrefab;
        /// What the hand points at.
        Handle<Node> pointerContainer;
        int handSortOrder = 0;
    };

    explicit LobbyPuzzleImproveView(Parts parts) : parts_(std::move(parts)) {}

    Event<> OnClosePressed;
    Event<int> OnAnimationStepCompleted;
    Event<> OnSendCompleted;
    Event<> OnSendContinue;
    Event<> OnSendNoMore;
    Event<> OnImproveAnimationStarted;
    Event<> OnSettingsPressed;
    /// A tap on a proposed puzzle.
    Event<LobbyPuzzlePtr> PuzzleHandler;

    /// `puzzleData` may be null. A progress below 0 hides the level strip, and a difficulty of -1 the stars.
    void Init(std::shared_ptr<IL12> l12, const ImproveInfo& improveInfo, LobbyPuzzles proposals, bool improveOnStart,
              bool showBackButton, const LobbyPuzzlePtr& puzzleData);
    /// Plays the improvement, and the final step once it has ended.
    void Improve(bool isSuggestionsExists);
    void SetProposalsInteractable(bool interactable) const;
    void InitFinalStep(bool isSuggestionsExists);
    void Close() { OnClosePressed.Raise(); }
    /// Nothing calls it: the template holds the texts.
    void SetLocalization(const std::string& improve, const std::string& improveComplete,
                         const std::string& continuePlay, const std::string& continueButton) const;

    Node& ImproveRect() const;
    Node& ContinueRect() const;
    const LobbyPuzzles& Proposals() const { return proposals_; }
    /// Only in the tutorial.
    bool HasHand() const { return handPointer_ != nullptr; }

protected:
    void CloseByDeviceButton() override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnClipEvent(const ClipEvent& event);
    void ShowDifficulty(int difficulty) const;
    Task<> WaitImproveEndAsync(bool isSuggestionsExists);

    Parts parts_;
    CancellationSource cancellationSource_;
    std::shared_ptr<IL12> l12_;
    LobbyPuzzles proposals_;
    std::unique_ptr<StaticHandPointerService> handPointer_;
    bool showBackButton_ = false;
    Subscriptions subscriptions_;
};

Handle<LobbyPuzzleImproveView> BuildPuzzleImprovePopup(Node& root);

}  // namespace quillon
