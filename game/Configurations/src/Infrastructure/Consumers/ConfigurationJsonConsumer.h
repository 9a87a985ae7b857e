#pragma once

#include "engine/core/Event.h"
#include "game/Configurations/src/Infrastructure/Consumers/IConfigurationJsonConsumer.h"

namespace quillon {

/// The base of the settings and the collections.
class ConfigurationJsonConsumer : public IConfigurationJsonConsumer {
public:
    /// A row has downloaded a bundle: its name, the seconds that it took and its size in bytes.
    Event<std::string, float, float> OnAddressableAssetBundleLoaded;
};

}  // namespace quillon
