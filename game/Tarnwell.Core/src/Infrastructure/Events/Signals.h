#pragma once

#include <string>
#include <utility>

#include "engine/core/Event.h"

namespace quillon {

class IValidatable {
public:
    virtual ~IValidatable() = default;
    virtual bool IsValid() const = 0;
};

struct BaseEntity : IValidatable {
    bool IsValid() const override { return !Id.empty(); }

    std::string Id;
};

/// The base of everything that is fired on the event bus.
struct SignalBase : BaseEntity {};

template <class T>
class SignalBaseWithParameter : public SignalBase {
public:
    explicit SignalBaseWithParameter(T model) : model_(std::move(model)) {}

    const T& Model() const { return model_; }

private:
    T model_;
};

struct OnApplicationQuitSignal : SignalBase {};

/// A signal that wants an answer, which a subscriber gives by raising `Callback`. It travels, and is declared, as
/// a `shared_ptr`, so that a subscriber can keep it and answer later.
template <class TResponse>
struct EventBusRequest {
    using Response = TResponse;

    Event<TResponse> Callback;
};

/// The response of a request that answers nothing.
struct DummyResponse {
    static const DummyResponse Default;
};

inline constexpr DummyResponse DummyResponse::Default{};

}  // namespace quillon
