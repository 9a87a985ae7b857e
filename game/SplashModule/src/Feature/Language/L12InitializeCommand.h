#pragma once

#include <memory>

#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/SplashModule/src/Feature/Language/L12Initializer.h"

namespace quillon {

/// Makes sure of the language before the commands that may show a text.
class L12InitializeCommand final : public ICommand {
public:
    explicit L12InitializeCommand(std::shared_ptr<L12Initializer> initializer) : initializer_(std::move(initializer)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override {
        cancellationToken.ThrowIfCancelled();
        initializer_->InitializeL12();
        co_return;
    }

private:
    std::shared_ptr<L12Initializer> initializer_;
};

}  // namespace quillon
