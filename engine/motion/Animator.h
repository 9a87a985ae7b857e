#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/motion/AnimatorState.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace quillon {

/// A state machine that plays one clip at a time:
///
///     root.Add<Animator>(Animator::Options{
///         .states = {{.name = "Open", .tracks = {track::Scale(card, {{0s, 0.8F}, {0.3s, 1, Ease::OutBack}})}},
///                    {.name = "Close", .tracks = {track::Alpha(group, {{0.2s, 0}}).FromCurrent()}}},
///         .transitions = {{.to = "Close", .trigger = "Close"}}});
///
/// Whenever it begins to run, it starts in its first state. A transition takes no time: it happens inside the call
/// that makes it possible, and the new state's first pose is applied at once.
class Animator : public Component {
public:
    struct Options {
        std::vector<AnimatorState> states;
        /// The first that is possible is taken.
        std::vector<AnimatorTransition> transitions;
        /// What parameters start at, where that is not 0 or false.
        std::map<std::string, float, std::less<>> parameters;
    };

    Animator();
    /// Throws when a transition names an unknown state.
    explicit Animator(Options options);

    Options CurrentOptions() const { return options_; }

    Event<ClipEvent> OnClipEvent;

    /// Stays set until a transition takes it, it is reset, or the animator ceases to run.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Goes to that point of a state at once; the clip events before it are skipped. Throws for an unknown name.
    void Play(std::string_view state, float normalizedTime = 0);

    const std::string& StateName() const { return State().name; }
    /// How long the current state takes, not counting its speed parameter.
    Seconds StateLength() const { return State().ClipLength() / State().speed; }
    /// In lengths of the current clip. It runs on past 1, whether or not the clip loops.
    float NormalizedTime() const { return static_cast<float>(progress_); }
    bool IsPastEnd() const { return NormalizedTime() > 1; }
    /// Of the state of that name; nothing when there is none.
    std::optional<Seconds> ClipLength(std::string_view state) const;

    /// Both end in the first update that finds the state past its end, and as cancelled when the animator dies.
    Task<> WaitForEnd(std::string state, CancellationToken token = {});
    Task<> WaitForAnyEnd(CancellationToken token = {});

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Players = std::vector<Track::Player>;

    const AnimatorState& State() const { return *state_; }
    const AnimatorState* Find(std::string_view name) const;
    const AnimatorState& Require(std::string_view name) const;
    bool IsPossible(const AnimatorTransition& transition) const;
    void TakeTransitions();
    void Enter(const AnimatorState& state, double progress);
    void Advance();
    void ShowPose();
    void RaiseEvents(double from, double to);

    Options options_;
    decltype(Options::parameters) parameters_;
    std::set<std::string, std::less<>> triggers_;
    const AnimatorState* state_;
    /// Replaced on every entry, which is how a step sees that a callback has changed the state under it.
    std::shared_ptr<Players> players_;
    double progress_ = 0;
    bool mayLeave_ = false;
    Subscription stepping_;
};

}  // namespace quillon
