#pragma once

#include <memory>
#include <string>

#include "engine/shell/IApplication.h"
#include "engine/storage/crypto/EncryptedPreferences.h"
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AnalyticsModule/src/Infrastructure/IAppsFlyerAnalytics.h"
#include "game/Configurations/src/Infrastructure/IConfigurationsManager.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/ISessionModel.h"
#include "game/Helpers/src/Infrastructure/IDebugMode.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/UserProfile/src/Infrastructure/Attribution/AppsFlyerWrapper.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// Loads the configuration of the player's segment, and stores the segment that the load settled on. It loads once
/// more when a different media source arrives meanwhile.
class SetSegmentCommand final : public ICommand {
public:
    /// The key and the value of the marker that the launch of the first segment choice leaves. Only with it may a
    /// media source move the player to another segment.
    static constexpr auto MediaSourceVersion = "MediaSourceVersion";

    SetSegmentCommand(std::shared_ptr<IAnalytics> analytics,
                      std::shared_ptr<IConfigurationsManager> configurationsManager,
                      std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<AppsFlyerWrapper> appsFlyerWrapper,
                      std::shared_ptr<INavigation> navigation, std::shared_ptr<IAppsFlyerAnalytics> appsFlyerAnalytics,
                      std::shared_ptr<IDebugMode> debugMode, std::shared_ptr<ISessionModel> sessionModel,
                      std::shared_ptr<EncryptedPreferences> preferences, std::shared_ptr<IApplication> application)
        : analytics_(std::move(analytics)),
          configurationsManager_(std::move(configurationsManager)),
          userProfile_(std::move(userProfile)),
          appsFlyerWrapper_(std::move(appsFlyerWrapper)),
          navigation_(std::move(navigation)),
          appsFlyerAnalytics_(std::move(appsFlyerAnalytics)),
          debugMode_(std::move(debugMode)),
          sessionModel_(std::move(sessionModel)),
          preferences_(std::move(preferences)),
          application_(std::move(application)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

private:
    bool IsMarked() const;
    bool IsAllowedToUpdateMediaSource() const;
    void OnMediaSourceReceived(const std::string& mediaSource);
    Task<> SetSegmentData();
    Task<> UpdateSegment(std::string segmentName, std::string mediaSource, std::string prevMediaSource);
    Task<> UpdateSegmentByMediaSource(std::string mediaSource);
    void SendConfigsAnalytics(const std::string& previousSegmentName);
    void SendAnalyticsLoadedCollection();
    void SetUserAppsFlyerStatus();
    std::string StoredSegment() const;
    std::string StoredMediaSource() const;

    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<IConfigurationsManager> configurationsManager_;
    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<AppsFlyerWrapper> appsFlyerWrapper_;
    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<IAppsFlyerAnalytics> appsFlyerAnalytics_;
    std::shared_ptr<IDebugMode> debugMode_;
    std::shared_ptr<ISessionModel> sessionModel_;
    std::shared_ptr<EncryptedPreferences> preferences_;
    std::shared_ptr<IApplication> application_;
    CancellationSource loadCollectionsTokenSource_;
    /// The first that arrived during the load.
    std::string mediaSource_;
    Subscription mediaSourceReceived_;
};

}  // namespace quillon
