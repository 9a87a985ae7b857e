#pragma once

#include "engine/json/Json.h"
#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationJsonConsumer.h"
#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationVariantHolder.h"

namespace quillon {

/// A configuration that is one JSON object, whose keys are the described fields of `TSettings`.
template <class TSettings>
class ConfigurationSettings : public ConfigurationJsonConsumer, public ConfigurationVariantHolder<TSettings> {
public:
    void AddConfigurationJson(const std::vector<ConfigJsonData>& variants) override {
        this->UpdateVariants(variants,
                             [](TSettings& variant, const std::string& json) { OverwriteFromJson(json, variant); });
    }

    /// A field that the variant does not name keeps its value.
    void ConsumeConfigurationJson(const ConfigJsonData& variant) override {
        OverwriteFromJson(variant.JsonContent, static_cast<TSettings&>(*this));
    }
};

}  // namespace quillon
