/*
 * Loads the game's configurations and hands each to the consumer bound under its name.
 * LoadCollections tries until the loader has finished or the token is cancelled, and sorts
 * failures in two: a launch link's edition that lacks a file is swapped for production at once,
 * and anything else waits and clears the stored data first. The address is built anew for each
 * attempt, so that swap takes effect on the next one. Versions are copied out before the loader's
 * table is emptied.
 */
#include "game/Configurations/src/Feature/ConfigurationsManager.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/net/Url.h"
#include "engine/tasks/Waits.h"
#include "game/Configurations/src/Feature/Loading/ZippedJson.h"
#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationJsonConsumer.h"
#include "game/Helpers/src/Infrastructure/IgnoredArgument.h"

namespace quillon {
namespace {

constexpr int FailuresPerReport = 5;
constexpr Seconds RetryDelay = 1s;
constexpr auto EnvironmentKey = "configsEnvironment";
constexpr auto ProductionEnvironment = "prod";

/// The last part of the configuration's address. Any other would ask for files that no site has, for ever.
std::string ChooseEnvironment(IDebugMode& debugMode) {
    const auto environment = debugMode.GetDebugModeArgument(EnvironmentKey);
    if (!environment) return ProductionEnvironment;
    // A name passes only if encoding leaves it as it is: "a/b" would become "a%2Fb" and is
    // refused. The dots need their own check, since encoding does not change them and they would
    // move the address to another folder.
    if (!environment->empty() && *environment != "." && *environment != ".." &&
        PercentEncode(*environment) == *environment) {
        return *environment;
    }
    LogIgnoredArgument(EnvironmentKey, *environment, "a folder name of letters, digits and \"-._~\"",
                       "\"prod\" is used instead");
    return ProductionEnvironment;
}

}  // namespace

// Members are initialised in the order of their declaration, and the environment is read through
// debugMode_, so debugMode_ must be declared before environment_.
ConfigurationsManager::ConfigurationsManager(Container& container, std::shared_ptr<IDebugMode> debugMode,
                                             std::shared_ptr<ServiceAddresses> addresses,
                                             std::shared_ptr<IApplication> application)
    : container_(container),
      debugMode_(std::move(debugMode)),
      addresses_(std::move(addresses)),
      application_(std::move(application)),
      environment_(ChooseEnvironment(*debugMode_)),
      loader_(container.Instantiate<ConfigsLoader>(container.Instantiate<ConfigsCache>())) {}

std::map<std::string, std::vector<BatchedConfig>> ConfigurationsManager::ConfigsVersions() const {
    return loadedVersions_;
}

std::vector<std::string> ConfigurationsManager::SegmentNames() const {
    std::vector<std::string> names;
    for (const auto& segment : loader_->Segments()) names.push_back(segment.segmentName);
    return names;
}

// The strings are taken by value because a coroutine can outlive its caller's arguments once it is
// suspended.
Task<> ConfigurationsManager::LoadCollections(std::string currentSegment, std::string currentMediaSource,
                                              std::string /*previousMediaSource*/, bool isUserNewlyCreated,
                                              CancellationToken token) {
    const ConfigsLoader::Player player{
        .segment = currentSegment, .mediaSource = currentMediaSource, .isNew = isUserNewlyCreated};
    while (!loader_->IsLoaded() && !token.IsCancelled()) {
        bool failed = false;
        try {
            co_await loader_->LoadAndCache(BaseAddress(), player, token);
            // A consumer's exception is caught inside the call, so one bad configuration does not
            // make the whole load fail and start again.
            for (const auto& configuration : loader_->Configs()) AssignConfigsToCollections(configuration);
            // The loader's table is emptied below, and the start-up reports what was loaded afterwards.
            KeepVersions();
        } catch (const std::exception& error) {
            if (token.IsCancelled()) co_return;
            // After a switch to production the loop goes round at once, without a delay and
            // without counting a failure.
            if (!LeaveMissingEdition(error)) {
                log::Error("Error while loading configs.\nError:\n{}", error.what());
                failed = true;
            }
        }
        // The flag is needed because C++ does not allow co_await inside a catch block.
        if (failed) co_await RecoverFromFailure();
        loader_->CleanupCache();
    }
    if (!token.IsCancelled()) inited_ = true;
}

// Lets LoadCollections run again. The environment and the count of failures stay, so an edition
// once given up is not tried again.
void ConfigurationsManager::Reset() {
    loader_->Reset();
    inited_ = false;
    loadedVersions_.clear();
}

void ConfigurationsManager::KeepVersions() {
    loadedVersions_.clear();
    for (const auto& [name, entries] : loader_->Configs()) loadedVersions_.emplace(name, entries);
}

std::string ConfigurationsManager::BaseAddress() const {
    // The argument's presence is enough, whatever its value.
    const auto& host =
        debugMode_->GetDebugModeArgument("skipCDN") ? addresses_->contentStorage : addresses_->configuration;
    return fmt::format("{}/configs/{}/{}", host, application_->Identifier(), environment_);
}

bool ConfigurationsManager::LeaveMissingEdition(const std::exception& error) {
    const auto* missing = dynamic_cast<const MissingFileError*>(&error);
    // Production has nothing to fall back on, so a file missing there counts as an ordinary
    // failure. This also limits the switch to one.
    if (environment_ == ProductionEnvironment || missing == nullptr) return false;
    // An edition may lack one of its files and have the others, so the file is named.
    const std::string base = BaseAddress() + "/";
    // Within the edition the message gives just the path below it, and for any other address the
    // whole URL.
    const std::string file = missing->url.starts_with(base) ? missing->url.substr(base.size()) : missing->url;
    log::Error(
        "The launch link's \"{}\" is ignored: the site's edition \"{}\" has no \"{}\" (HTTP 404 for {}.gz and "
        ".json); \"{}\" is used instead",
        EnvironmentKey, environment_, file, file, ProductionEnvironment);
    environment_ = ProductionEnvironment;
    return true;
}

Task<> ConfigurationsManager::RecoverFromFailure() {
    // The observer is awaited at failures 5, 10, 15 and so on, and the retry waits until it is
    // done. The count runs on across calls of LoadCollections.
    if (++loadingConfigsAttemts_ % FailuresPerReport == 0 && errorsObserver_) co_await errorsObserver_();
    co_await Delay(RetryDelay);
    loader_->CleanupStoredData();
}

void ConfigurationsManager::AssignConfigsToCollections(const ConfigsLoader::Configuration& configuration) {
    const std::string& name = configuration.name;
    // A configuration without a consumer is only warned about, and the rest are still assigned.
    const auto consumer = container_.TryResolve<IConfigurationJsonConsumer>(name);
    if (!consumer) {
        log::Warning("Can't find consumer for config '{}'\nThis collection will not be available", name);
        return;
    }

    std::vector<ConfigJsonData> variants;
    variants.reserve(configuration.entries.size());
    for (const auto& entry : configuration.entries) variants.push_back({entry.variantName, entry.variantContent});

    IConfigurationJsonConsumer& target = *consumer;
    // Taken through a reference, typeid gives the concrete class, so the log names the real
    // consumer and not the interface.
    const std::string className = TypeName(typeid(target));
    // Remembers which of the two calls is running, so that the error below can name it.
    std::string_view step = "AddConfigurationJson";
    try {
        target.AddConfigurationJson(variants);
        step = "ConsumeConfigurationJson";
        // The consumer gets all variants first and then works from the first one, so the order of
        // the entries matters and there must be at least one.
        target.ConsumeConfigurationJson(variants.front());
    } catch (const std::exception& error) {
        log::Error("Json consuming error for config '{}'\nError: {}\n\nStacktrace:\n{}::{}", name, error.what(),
                   className, step);
        return;
    }
    log::Info("Successfully assigned config '{}' to class '{}'", name, className);

    // Only consumers with this base have the event, which is passed on through the manager's own.
    // Keyed by name, a repeated load replaces the subscription instead of adding a second.
    if (auto* source = dynamic_cast<ConfigurationJsonConsumer*>(&target)) {
        bundleSubscriptions_[name] = source->OnAddressableAssetBundleLoaded.Subscribe(
            &OnAddressableAssetBundleLoaded, &Event<std::string, float, float>::Raise);
    }
}

}  // namespace quillon
