#pragma once

#include <string>
#include <vector>

namespace quillon {

/// One variant of a configuration.
struct ConfigJsonData {
    std::string VariantName;
    std::string JsonContent;
};

/// What a named remote configuration turns into. Each load hands it all the variants, and then the one to use.
/// A text that it cannot take throws.
class IConfigurationJsonConsumer {
public:
    virtual ~IConfigurationJsonConsumer() = default;

    virtual std::string ConfigName() const = 0;
    virtual void AddConfigurationJson(const std::vector<ConfigJsonData>& variants) = 0;
    virtual void ConsumeConfigurationJson(const ConfigJsonData& variant) = 0;
};

}  // namespace quillon
