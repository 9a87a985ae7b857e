/*
 * Holds a list of command recipes and an index of how far it has got. Commands stay in the list
 * after they run; only the index moves on, so a later `Execute` takes up those appended since.
 */
#pragma once

#include <vector>

#include "game/GameCommon/src/Infrastructure/Commands/ICommandSequence.h"

namespace quillon {

class CommandSequence final : public ICommandSequence, public TaskOwner {
public:
    explicit CommandSequence(Container& sceneContainer) : sceneContainer_(sceneContainer) {}

    using ICommandSequence::Append;

    int CurrentProgress() const override { return currentProgress_; }
    void Execute() override { ExecuteAsync().Detach(); }

private:
    void Append(CommandType type) override { commands_.push_back(std::move(type)); }
    Task<> ExecuteAsync();
    Task<> RunAsync(CommandType type);

    // Not owned: the container has to outlive the sequence.
    Container& sceneContainer_;
    std::vector<CommandType> commands_;
    /// Of the last command that was started.
    int currentIndex_ = -1;
    // Falls back from 100 to 0 when several more commands are appended and the first of them ends.
    int currentProgress_ = 0;
};

}  // namespace quillon
