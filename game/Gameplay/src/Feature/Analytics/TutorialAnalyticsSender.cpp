/*
 * Reports the tutorial's start, steps and end. It keeps no counts: callers pass the effort since
 * the previous step, and at the end also the overall effort. Start and step events go to the
 * general analytics alone, while completion is also sent to AppsFlyer and Firebase.
 */
#include "game/Gameplay/src/Feature/Analytics/TutorialAnalyticsSender.h"

#include "game/Navigation/src/Infrastructure/Analytics/AnalyticAfNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"

namespace quillon {
namespace {

using namespace AnalyticParametersNames;
using AnalyticParameterValues::GetPlayTimeString;

// Shared by the start and the completion of a step, so both events carry the same fields. Moves
// stay a number, while play time is turned into text.
RecordFields StepParameters(const std::string& step, PlayerEffort fromPrevious) {
    return {{Step, step},
            {PlayerActionsFromPrev, fromPrevious.actions},
            {PlaytimeFromPrev, GetPlayTimeString(fromPrevious.playtime)}};
}

}  // namespace

void TutorialAnalyticsSender::SendTutorialStartedEvent() {
    analytics_->SendEvent(AnalyticEventNames::TutorialStarted);
}

void TutorialAnalyticsSender::SendTutorialStepStartedEvent(const std::string& step, PlayerEffort fromPrevious) {
    analytics_->SendEvent(AnalyticEventNames::TutorialStepStarted, StepParameters(step, fromPrevious));
}

void TutorialAnalyticsSender::SendTutorialStepCompletedEvent(const std::string& step, PlayerEffort fromPrevious) {
    analytics_->SendEvent(AnalyticEventNames::TutorialStepCompleted, StepParameters(step, fromPrevious));
}

// Takes both efforts as given and does not check that `total` includes `fromPrevious`.
void TutorialAnalyticsSender::SendTutorialCompletedEvent(PlayerEffort fromPrevious, PlayerEffort total) {
    analytics_->SendEvent(AnalyticEventNames::TutorialCompleted,
                          {{PlayerActionsFromPrev, fromPrevious.actions},
                           {PlaytimeFromPrev, GetPlayTimeString(fromPrevious.playtime)},
                           {TotalPlayerActions, total.actions},
                           {TotalPlaytime, GetPlayTimeString(total.playtime)}});
    // These two get the bare event name, without the efforts.
    appsFlyerAnalytics_->SendEvent(AnalyticAfNames::TutorialCompletion);
    firebaseAnalytics_->LogEvent(AnalyticAfNames::TutorialCompletion);
}

}  // namespace quillon
