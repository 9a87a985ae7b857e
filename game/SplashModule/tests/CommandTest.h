#pragma once

#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/SplashModule/src/Feature/Commands/PlayFabInitializeCommand.h"
#include "game/SplashModule/src/Feature/Commands/UserProfileCommand.h"
#include "tests/support/ModulesTest.h"

namespace quillon {

/// Runs single commands for a new player, who is signed in and has a profile.
class CommandTest : public ModulesTest {
protected:
    void SetUp() override {
        ModulesTest::SetUp();
        Await(Start<PlayFabInitializeCommand>());
        Await(Start<UserProfileCommand>());
    }

    template <class Command>
    Task<> Start() {
        return container.Resolve<Container>("SplashModule")->Instantiate<Command>()->ExecuteAsync({});
    }

    IUserProfile& Profile() { return *container.Resolve<IUserProfile>(); }
};

}  // namespace quillon
