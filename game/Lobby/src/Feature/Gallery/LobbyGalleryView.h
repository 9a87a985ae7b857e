/*
 * Declares the gallery's view and the function that builds it. The builder supplies the parts, the
 * presenter calls Init() with the models, and clicks travel back through an event.
 */
#pragma once

#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Lobby/src/Feature/Library/SettingsButtonHolder.h"
#include "game/Lobby/src/Feature/Tiles/VerticalScrollContainerView.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

class IL12;

/// The finished pictures, newest first, or a word on how to get some.
class LobbyGalleryView final : public BaseView, public IPopupView<> {
public:
    // The presenter returns this as its prefab key, so the spawner must know the view by the same
    // string.
    static constexpr auto Key = "Popups/LobbyGalleryPopup";

    // Handles to nodes made by BuildLobbyGallery(). All but the last are used without a test, so
    // they must be set.
    struct Parts {
        Handle<VerticalScrollContainerView> completedContainer;
        /// Shown in place of the grid while nothing is finished.
        Handle<Node> completedInfo;
        Handle<Text> completedInfoText;
        /// Optional.
        Handle<SettingsButtonHolder> settingsButtonHolder;
    };

    explicit LobbyGalleryView(Parts parts) : parts_(std::move(parts)) {}

    // Raised for each click the settings holder reports, so the presenter need not know the
    // holder.
    Event<> OnClickSettingMenu;

    void Init(std::shared_ptr<IL12> l12, std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
              std::shared_ptr<LobbyCheatModel> lobbyCheatModel);
    void SetLocalization(std::string text) const;

    VerticalScrollContainerView& PuzzleCompleteContainerView() const { return *parts_.completedContainer; }
    // False until Init() has run, whatever the model contains.
    bool HasCompletedLevels() const { return hasCompletedLevels_; }

private:
    void SetCompletedLevels() const;
    void Start() override;
    void OnDestroy() override;

    Parts parts_;
    std::shared_ptr<IL12> l12_;
    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    std::shared_ptr<LobbyCheatModel> lobbyCheatModel_;
    bool hasCompletedLevels_ = false;
    // Taken in Start() and released in OnDestroy().
    Subscription settingsClicks_;
};

// Builds the whole tree under root and adds the view to root itself.
Handle<LobbyGalleryView> BuildLobbyGallery(Node& root);

}  // namespace quillon
