#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/motion/Tween.h"
#include "engine/motion/TweenState.h"

namespace quillon {

/// A tween of one value. It goes from what `get` gives when the tween starts, after its delay.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Path = std::function<T(const T& from, const T& to, float progress)>;

    ValueTween(Getter get, Setter set, T to, Seconds duration, Path path = Interpolate<T>)
        : Tween(std::make_shared<State>(std::move(get), std::move(set), std::move(to), duration, std::move(path))) {}

    /// Goes from this value instead, and applies it at once. The first call of a chain.
    Tween From(T value) const {
        auto& state = static_cast<State&>(*state_);
        if (IsPlaying()) state.set(state.from.emplace(std::move(value)));
        return *this;
    }

private:
    struct State final : detail::TweenState {
        State(Getter getter, Setter setter, T end, Seconds duration, Path way)
            : TweenState(duration, Ease::OutQuad),
              get(std::move(getter)),
              set(std::move(setter)),
              path(std::move(way)),
              to(std::move(end)) {}

        void Begin() override {
            if (!from) from = get();
        }
        void Apply(float progress) override { set(path(*from, to, progress)); }

        Getter get;
        Setter set;
        Path path;
        std::optional<T> from;
        T to;
    };
};

}  // namespace quillon
