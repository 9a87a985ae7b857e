#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "engine/inject/Container.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"

namespace quillon {

/// Runs commands strictly one after another. One that fails is logged, and the next runs.
class ICommandSequence {
public:
    virtual ~ICommandSequence() = default;

    /// After each command, with `CurrentProgress`.
    Event<int> OnProgressChanged;

    /// 0 until the last command has ended, and then 100.
    virtual int CurrentProgress() const = 0;

    /// The command is made when its turn comes.
    template <std::derived_from<ICommand> T>
    void Append() {
        Append({TypeName<T>(),
                [](Container& container) -> std::shared_ptr<ICommand> { return container.Instantiate<T>(); }});
    }

    /// Starts those that have not been started yet, and returns at the first wait.
    virtual void Execute() = 0;

protected:
    struct CommandType {
        std::string name;
        std::shared_ptr<ICommand> (*create)(Container&);
    };

    virtual void Append(CommandType type) = 0;
};

}  // namespace quillon
