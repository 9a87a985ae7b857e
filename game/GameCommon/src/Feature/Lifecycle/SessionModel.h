/*
 * Answers whether this is the first session and gives the monotonic clock's time as text. The
 * stored flag is only read here, not written.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/formats/NumberFormats.h"
#include "engine/storage/IPreferences.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/ISessionModel.h"

namespace quillon {

class SessionModel final : public ISessionModel {
public:
    SessionModel(std::shared_ptr<IPreferences> preferences, std::shared_ptr<IClock> clock)
        : preferences_(std::move(preferences)), clock_(std::move(clock)) {}

    bool IsFirstSession() override {
        // Kept after the first read, so the answer stays the same even if the stored value becomes
        // 1 meanwhile.
        if (!isFirstSession_) isFirstSession_ = preferences_->GetInt(FirstStartKey) != 1;
        return *isFirstSession_;
    }

    std::string TimeSinceStartup() const override {
        // A monotonic clock does not jump when the device's time is changed.
        return FormatNumber(static_cast<float>(clock_->Monotonic().count()), ImpressionFormat);
    }

private:
    static constexpr NumberFormat ImpressionFormat{.mostDecimals = 2};

    std::shared_ptr<IPreferences> preferences_;
    std::shared_ptr<IClock> clock_;
    std::optional<bool> isFirstSession_;
};

}  // namespace quillon
