#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/Configurations/src/Infrastructure/Consumers/IConfigurationJsonConsumer.h"

namespace quillon {

/// Keeps each variant of a configuration as a `TConfig` of its own. The bound consumer owns them; any of them
/// finds the others for as long as it lives.
template <class TConfig>
class ConfigurationVariantHolder {
public:
    using Variants = std::map<std::string, std::shared_ptr<TConfig>>;

    const Variants& VariantConfigs() const {
        const auto family = family_.lock();
        return family ? *family : *owned_;
    }

    /// Null, and an error in the log, when there is none of that name.
    std::shared_ptr<TConfig> GetVariant(const std::string& name) const {
        const auto& variants = VariantConfigs();
        if (const auto found = variants.find(name); found != variants.end()) return found->second;
        log::Error("Variant {} not found in {}", name, TypeName<TConfig>());
        return nullptr;
    }

    /// The name of this very instance, so nothing for the bound consumer.
    std::optional<std::string> GetCurrentVariantID() const {
        for (const auto& [name, variant] : VariantConfigs()) {
            if (variant.get() == this) return name;
        }
        return std::nullopt;
    }

protected:
    /// Drops the variants that are not offered, and lets `fill(instance, json)` make those that are new.
    /// A name that is already held is not read again.
    template <class Fill>
    void UpdateVariants(const std::vector<ConfigJsonData>& offered, Fill fill) {
        std::erase_if(*owned_, [&](const auto& held) {
            return std::ranges::find(offered, held.first, &ConfigJsonData::VariantName) == offered.end();
        });
        for (const auto& [name, json] : offered) {
            if (owned_->contains(name)) continue;
            auto variant = std::make_shared<TConfig>();
            fill(*variant, json);
            variant->family_ = owned_;
            owned_->emplace(name, std::move(variant));
        }
    }

private:
    std::shared_ptr<Variants> owned_ = std::make_shared<Variants>();
    std::weak_ptr<Variants> family_;
};

}  // namespace quillon
