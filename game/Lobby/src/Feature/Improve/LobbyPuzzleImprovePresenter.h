/*
 * Declares the presenter of the improvement popup, with the services it shares and the state of
 * one opening. The base class calls the overrides, which connect the view's events to the private
 * handlers. Those handlers share the puzzle's id, difficulty and level count, and the closing
 * flag.
 */
#pragma once

#include <functional>

#include "game/Lobby/src/Feature/Improve/LobbyPuzzleImproveView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

// Forward declarations are enough here, as the class holds these types through shared pointers;
// the source file includes the full ones.
class GlobalLobbyTutorialModel;
class IAdRewardedController;
class IAudioManager;
class IL12;
class IUserProfile;
class LobbyAdToUnlockModel;
class LobbyLevelsModel;
struct GameSettings;

/// Improves a finished picture. Takes an `ImproveInfo` under "TutorialImprovedPuzzleData" and, without one, the id
/// of a lobby puzzle under "LobbyPuzzleId", which it improves at once. Calls the `std::function<void()>` under
/// "Action", if any, as it closes.
class LobbyPuzzleImprovePresenter final : public PopupPresenter<LobbyPuzzleImproveView> {
public:
    // The `count` given to PickImproveProposals, which has one slot for the same difficulty and
    // one for a step away.
    static constexpr int ProposalPuzzlesCount = 2;
    /// Of the hand that points at the continue button.
    static constexpr int ContinueHandSortOrder = 702;

    LobbyPuzzleImprovePresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                                std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                                std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<IAudioManager> audioManager,
                                std::shared_ptr<IL12> l12, std::shared_ptr<IAdRewardedController> adRewardedController,
                                std::shared_ptr<LobbyAdToUnlockModel> lobbyAdToUnlockModel,
                                std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel,
                                std::shared_ptr<GameSettings> gameSettings);

private:
    std::string PopupViewPrefabKey() const override { return LobbyPuzzleImproveView::Key; }
    void AfterSpawn() override;
    Task<> AfterClose() override;

    void Subscribe();
    void OpenForPuzzle(std::string puzzleId);
    LobbyPuzzles GetProposals(const LobbyPuzzleData& puzzle) const;
    RecordFields PuzzleParameters() const;

    void OnClosePressed();
    void OnPuzzleClicked(const LobbyPuzzlePtr& puzzle);
    Task<> OpenProposalAsync(LobbyPuzzlePtr puzzle);
    void OnCompleted();
    void OnContinue() const;
    void PlayStepSound(int step) const;
    void PlayImproveSound() const;
    void OpenSettings() const;

    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<IL12> l12_;
    std::shared_ptr<IAdRewardedController> adRewardedController_;
    std::shared_ptr<LobbyAdToUnlockModel> lobbyAdToUnlockModel_;
    std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel_;
    std::shared_ptr<GameSettings> gameSettings_;

    // Cancelled in AfterClose. Any coroutine added here that uses the view after a wait should
    // take its token first.
    CancellationSource lifetime_;
    std::function<void()> onComplete_;
    // Stays empty when the popup was opened with a ready ImproveInfo, and handlers test for that.
    std::string puzzleId_;
    // Holds -1 until OpenForPuzzle has found its puzzle.
    int difficulty_ = -1;
    int levelsCount_ = 0;
    // Set by the first close press and not set back, so one presenter runs its completion once.
    bool closing_ = false;
    Subscriptions subscriptions_;
};

}  // namespace quillon
