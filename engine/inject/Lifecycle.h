#pragma once

namespace quillon {

/// A service bound under this interface is created and initialised when the container starts.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A shared service bound under this interface is disposed when the game quits, while all others still live.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace quillon
