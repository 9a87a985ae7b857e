/*
 * Finds out whether the internet can be reached by pinging one address, both in an endless poll
 * and whenever a caller asks. An answered or failed request ends in SetConnected, which keeps the
 * last state and raises InternetStateChanged when it flips.
 */
#include "game/GameCommon/src/Feature/Connection/InternetConnectionChecker.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace quillon {
namespace {

constexpr Seconds RequestTimeIntervals = 3s;
constexpr Seconds MaxRespondTime = 5s;

}  // namespace

InternetConnectionChecker::InternetConnectionChecker(std::shared_ptr<IHttpClient> http,
                                                     const std::shared_ptr<ServiceAddresses>& addresses)
    : http_(std::move(http)), pingUrl_(addresses->reachability) {}

Task<> InternetConnectionChecker::PollAsync() {
    while (true) {
        co_await CheckInternetConnectionAsync({});
        // The wait starts when a check has ended, so a request that uses up its 5 s puts 8 s
        // between the starts of two checks.
        co_await Delay(RequestTimeIntervals);
    }
}

Task<bool> InternetConnectionChecker::CheckInternetConnectionAsync(CancellationToken) {
    try {
        SetConnected((co_await http_->SendAsync({.url = pingUrl_, .timeout = MaxRespondTime}, {})).IsSuccess());
    } catch (const OperationCancelled&) {
        // A cancelled request says nothing about the network, so the last state stays and no event
        // is raised.
        log::Info("Internet connection request canceled");
        co_return false;
    } catch (const HttpError& error) {
        SetConnected(false);
        log::Warning("Internet connection request failed: {}", error.what());
    }
    co_return lastInternetConnectionState_ == InternetConnectionState::Connected;
}

Task<bool> InternetConnectionChecker::CheckConnectionWithinSomePeriodAsync(CancellationToken token, int attempts,
                                                                           Seconds secondsBeforeRetry) {
    try {
        // With 3 attempts and 2 s, a run without success waits 6 s on top of the requests; with 0
        // attempts nothing is sent and the answer is false.
        for (int attempt = 0; attempt < attempts; ++attempt) {
            if (co_await CheckInternetConnectionAsync(token)) co_return true;
            co_await Delay(secondsBeforeRetry, token);
        }
    } catch (const OperationCancelled&) {
        co_return false;
    }
    co_return false;
}

void InternetConnectionChecker::SetConnected(bool connected) {
    const auto state = connected ? InternetConnectionState::Connected : InternetConnectionState::Disconnected;
    // exchange stores the new state and gives back the old one, so listeners hear changes only,
    // not every poll.
    if (std::exchange(lastInternetConnectionState_, state) == state) return;
    log::Guard([&] { InternetStateChanged.Raise(connected); });
}

}  // namespace quillon
