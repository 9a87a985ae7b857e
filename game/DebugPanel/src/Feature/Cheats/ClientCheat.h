/*
 * Adds one console action that switches the lobby's debug name display on or off.
 */
#pragma once

#include <memory>

#include "engine/console/OptionsConsole.h"
#include "game/DebugPanel/src/Feature/IDebugCheat.h"
#include "game/Lobby/src/Infrastructure/Debug/LobbyCheatModel.h"

namespace quillon {

class ClientCheat final : public IDebugCheat {
public:
    ClientCheat(std::shared_ptr<OptionsConsole> console, std::shared_ptr<LobbyCheatModel> lobbyCheatModel)
        : console_(std::move(console)), lobbyCheatModel_(std::move(lobbyCheatModel)) {}

    void Initialize() override {
        // The current value is read from the shared model at each run, so the toggle stays right
        // even if something else has changed the flag in between.
        console_->AddEntry(OptionEntry::MakeAction(
            "ShowPuzzleName", [model = lobbyCheatModel_] { model->SetShowDebugName(!model->IsShowDebugName()); },
            "Other", 0));
    }

private:
    std::shared_ptr<OptionsConsole> console_;
    std::shared_ptr<LobbyCheatModel> lobbyCheatModel_;
};

}  // namespace quillon
