/*
 * Turns the current time and the profile's dates into user properties, in one pass without
 * waiting. Values for the first visit go through SetOnce and those for the latest through
 * SetUserProperty, so a later launch replaces only the latter.
 */
#include "game/SplashModule/src/Feature/Commands/SendAnalyticsInstallPropertyCommand.h"

#include "game/Helpers/src/Infrastructure/TimestampHelper.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticUserProperties.h"

namespace quillon {

Task<> SendAnalyticsInstallPropertyCommand::ExecuteAsync(CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancelled();
    SetInstallDataUserProperty();
    co_return;
}

void SendAnalyticsInstallPropertyCommand::SetInstallDataUserProperty() {
    // One reading serves both formats, so the date and the date-time can't fall on different sides
    // of midnight.
    const UtcTime now = unbiasedTime_->UtcNow();
    const std::string dateTime = TimestampHelper::ToAmplitudeTimestamp(now);
    const std::string date = TimestampHelper::ToAnalyticsDate(now);
    analytics_->SetOnce(AnalyticUserProperties::InstallDatetime, dateTime);
    analytics_->SetUserProperty(AnalyticUserProperties::LastLoginDatetime, dateTime);
    analytics_->SetOnce(AnalyticUserProperties::InstallDate, date);
    analytics_->SetUserProperty(AnalyticUserProperties::LastLoginDate, date);
    analytics_->SetUserProperty(AnalyticUserProperties::Lifetime, WholeDaysSince(userProfile_->UserCreationDate()));
    UpdateGameDays();
}

void SendAnalyticsInstallPropertyCommand::UpdateGameDays() {
    const std::int64_t lastLevelOpenUnix = userProfile_->GetGenericData().generalAnalyticData.lastLevelOpenUnix;
    const UtcTime lastLevelOpen(TimestampHelper::ToUnixTimestamp(lastLevelOpenUnix).time_since_epoch());
    // Less than a whole day since the last opened level leaves the property as it was; it is not
    // reset.
    if (WholeDaysSince(lastLevelOpen) >= 1) analytics_->SetUserProperty(AnalyticUserProperties::Gamedays, 1);
}

int SendAnalyticsInstallPropertyCommand::WholeDaysSince(UtcTime time) const {
    // The cast drops the part of a day: 47 hours give 1, and 23 hours give 0.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(unbiasedTime_->UtcNow() - time).count());
}

}  // namespace quillon
