#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "game/Tarnwell.Core/src/Infrastructure/Commands/BaseCommand.h"

namespace quillon {

/// Frees the assets that the commands before it have let go of.
class UnloadUnusedResourcesCommand final : public BaseCommand {
public:
    explicit UnloadUnusedResourcesCommand(std::shared_ptr<Resources> resources) : resources_(std::move(resources)) {}

    void Execute() override {
        resources_->UnloadUnusedAssets();
        ReportSuccess();
    }
    void Undo() override {}
    bool IsAvailable() const override { return true; }
    int Priority() const override { return 10000; }

private:
    std::shared_ptr<Resources> resources_;
};

}  // namespace quillon
