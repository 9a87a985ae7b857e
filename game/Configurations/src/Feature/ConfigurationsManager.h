#pragma once

#include "engine/inject/Container.h"
#include "game/Configurations/src/Feature/Loading/ConfigsLoader.h"
#include "game/Configurations/src/Infrastructure/IConfigurationsManager.h"
#include "game/Helpers/src/Infrastructure/IDebugMode.h"
#include "services/hosts/ServiceAddresses.h"

namespace quillon {

class ConfigurationsManager final : public IConfigurationsManager, public TaskOwner {
public:
    ConfigurationsManager(Container& container, std::shared_ptr<IDebugMode> debugMode,
                          std::shared_ptr<ServiceAddresses> addresses, std::shared_ptr<IApplication> application);

    bool Inited() const override { return inited_; }
    std::string CurrentSegment() const override { return loader_->CurrentSegment(); }
    std::string CurrentMediaSource() const override { return loader_->CurrentMediaSource(); }
    std::map<std::string, std::vector<BatchedConfig>> ConfigsVersions() const override;
    std::vector<std::string> SegmentNames() const override;

    Task<> LoadCollections(std::string currentSegment, std::string currentMediaSource, std::string previousMediaSource,
                           bool isUserNewlyCreated, CancellationToken token) override;
    void RegisterErrorsObserver(std::function<Task<>()> observer) override { errorsObserver_ = std::move(observer); }
    void Reset() override;

private:
    std::string BaseAddress() const;
    /// Whether `error` says that the site has no such edition as the launch link's, which is no lost connection. If
    /// so, production is what this and every later load asks for.
    bool LeaveMissingEdition(const std::exception& error);
    Task<> RecoverFromFailure();
    void AssignConfigsToCollections(const ConfigsLoader::Configuration& configuration);
    void KeepVersions();

    Container& container_;
    std::shared_ptr<IDebugMode> debugMode_;
    std::shared_ptr<ServiceAddresses> addresses_;
    std::shared_ptr<IApplication> application_;
    /// The edition of the configuration: the launch link's, else production, which also takes the place of one
    /// that the site turns out not to have.
    std::string environment_;
    std::shared_ptr<ConfigsLoader> loader_;

    std::function<Task<>()> errorsObserver_;
    /// The failed ones, since the game started.
    int loadingConfigsAttemts_ = 0;
    bool inited_ = false;
    /// The entries of the last completed load, by configuration.
    std::map<std::string, std::vector<BatchedConfig>> loadedVersions_;
    /// By configuration, so that a second load does not double the events.
    std::map<std::string, Subscription> bundleSubscriptions_;
};

}  // namespace quillon
