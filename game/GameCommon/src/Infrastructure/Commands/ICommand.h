#pragma once

#include "engine/tasks/Task.h"

namespace quillon {

/// One step of a sequence. It is made for one execution, and takes what it needs in its constructor.
class ICommand : public TaskOwner {
public:
    virtual ~ICommand() = default;

    virtual Task<> ExecuteAsync(CancellationToken cancellationToken) = 0;
};

}  // namespace quillon
