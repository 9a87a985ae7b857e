#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Cancellation.h"

namespace quillon {

class IPreferences;
class IUserProfile;

/// Saved as a number. Only older versions of the game stop at the steps from `FirstPuzzle` to `Brush`.
enum class LobbyTutorialStep : std::int32_t {
    None = 0,
    FirstPuzzle = 1,
    Preview = 2,
    FirstGame = 3,
    RewardedPreview = 4,
    Brush = 5,
    ImproveContinue = 6,
    PuzzleImproved = 7,
    ChapterContinue = 8,
    HardText = 9,
    Finish = 10,
};

/// How far the player has been guided through the lobby. Every step is saved in the profile.
class GlobalLobbyTutorialModel {
public:
    /// The preference in which older versions kept the step.
    static constexpr auto TutorialStepId = "TutorialStepId";

    enum class HardTextTutorialStep : std::uint8_t { None = 0, Step1 = 1, Step2 = 2, Step3 = 3, Close = 4 };

    GlobalLobbyTutorialModel(std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<IPreferences> preferences)
        : userProfile_(std::move(userProfile)), preferences_(std::move(preferences)) {}

    /// The step, what to point at (if anything), the hand's sort order and its offset.
    Event<LobbyTutorialStep, Handle<Node>, int, Vec2> OnStepUpdated;
    /// The hand must go.
    Event<> OnStopRequested;
    Event<> OnTutorialCompleted;

    /// Takes the step from the profile.
    void Initialize();
    bool IsInitialized() const { return isInitialized_; }

    LobbyTutorialStep CurrentStep() const { return currentStep_; }
    bool IsLobbyTutorialPassed() const { return currentStep_ == LobbyTutorialStep::Finish; }
    /// It was unfinished at `Initialize`, and has not reached `Finish` since.
    bool IsInTutorialProcess() const { return isInTutorialProcess_; }

    void UpdateStep(LobbyTutorialStep step) { Enter(step, nullptr, 0, {}); }
    /// With a hand on `objectToPoint` until the token is cancelled.
    void UpdateStepAndSendEvent(LobbyTutorialStep step, Node& objectToPoint, int sortOder, Vec2 offset,
                                const CancellationToken& lifetimeToken);
    void SaveToProfile(LobbyTutorialStep step);

private:
    void Enter(LobbyTutorialStep step, const Handle<Node>& objectToPoint, int sortOrder, Vec2 offset);
    void TryCompleteTutorial(LobbyTutorialStep step);

    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<IPreferences> preferences_;
    bool isInTutorialProcess_ = false;
    LobbyTutorialStep currentStep_ = LobbyTutorialStep::None;
    bool isInitialized_ = false;
    Subscriptions stopRequests_;
};

}  // namespace quillon
