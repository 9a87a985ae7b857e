#pragma once

#include <string>

namespace quillon {

/// What a stretch of play has taken.
struct PlayerEffort {
    int actions = 0;
    /// In seconds.
    float playtime = 0;
};

/// Reports the tutorial level. `fromPrevious` counts from the event before.
class ITutorialAnalyticSender {
public:
    virtual ~ITutorialAnalyticSender() = default;

    virtual void SendTutorialStartedEvent() = 0;
    virtual void SendTutorialStepStartedEvent(const std::string& step, PlayerEffort fromPrevious) = 0;
    virtual void SendTutorialStepCompletedEvent(const std::string& step, PlayerEffort fromPrevious) = 0;
    virtual void SendTutorialCompletedEvent(PlayerEffort fromPrevious, PlayerEffort total) = 0;
};

}  // namespace quillon
