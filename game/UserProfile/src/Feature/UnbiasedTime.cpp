/*
 * Tells the time by a server's clock, whatever the device's is set to. A sync reads the date
 * header of an HTTP response and stores its distance from the device's local reading; `UtcNow`
 * adds that to the current reading, and `LocalNow` adds the local shift on top.
 */
#include "game/UserProfile/src/Feature/UnbiasedTime.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/formats/DateFormats.h"
#include "game/Helpers/src/Infrastructure/TimestampHelper.h"

namespace quillon {
namespace {

constexpr std::chrono::seconds MaxDeviationFromUtcHours = 12h;
constexpr Seconds Timeout = 1000ms;

}  // namespace

UnbiasedTime::UnbiasedTime(const std::shared_ptr<IAppLifecycleEventsProvider>& eventsProvider,
                           std::shared_ptr<IClock> clock, std::shared_ptr<IHttpClient> http,
                           const std::shared_ptr<ServiceAddresses>& addresses)
    : clock_(std::move(clock)),
      http_(std::move(http)),
      timeSource_(addresses->timeSource),
      focus_(eventsProvider->OnApplicationFocus.Subscribe([this](bool focused) {
          if (focused && inited_) Sync();
      })) {}

UtcTime UnbiasedTime::UtcNow() {
    if (!inited_) Sync();
    return UtcTime(clock_->LocalNow().time_since_epoch() + delta_);
}

LocalTime UnbiasedTime::LocalNow() {
    return LocalTime(UtcNow().time_since_epoch() + localTimeDelta_);
}

Task<> UnbiasedTime::SyncAsync() {
    const auto serverTime = co_await GetCurrentTime();
    if (!serverTime) log::Error("Error while time syncing...had to take time utc now");
    log::Guard([&] { OnTimeSyncUpdated.Raise(serverTime.has_value()); });
    // The last good offset beats the device's own idea of the time.
    if (!serverTime && serverHasAnswered_) co_return;

    // Read once and used for both values, so no time passes between them. Without an answer it
    // also stands in for the true time.
    const UtcTime deviceTime = clock_->UtcNow();
    const UtcTime trueTime = serverTime.value_or(deviceTime);
    const LocalTime reading = clock_->ToLocal(deviceTime);
    const std::chrono::seconds ahead(TimestampHelper::ToUnixTimestamp(reading) -
                                     TimestampHelper::ToUnixTimestamp(trueTime));
    // With 10:00 from the server and 13:00 on the device, `delta_` is -3 h and `localTimeDelta_`
    // +3 h. A device set a day ahead would give +27 h, which is cut to 12.
    delta_ = trueTime.time_since_epoch() - reading.time_since_epoch();
    localTimeDelta_ = std::clamp(ahead, -MaxDeviationFromUtcHours, MaxDeviationFromUtcHours);
    serverHasAnswered_ = serverTime.has_value();
    inited_ = true;
}

Task<std::optional<UtcTime>> UnbiasedTime::GetCurrentTime() {
    try {
        // A HEAD request is enough, since only the headers are used.
        const HttpResponse response =
            co_await http_->SendAsync({.url = timeSource_, .method = HttpMethod::Head, .timeout = Timeout}, {});
        co_return ParseHttpDate(response.headers.Find("date").value_or(""));
    } catch (const HttpError&) {
        co_return std::nullopt;
    }
}

}  // namespace quillon
