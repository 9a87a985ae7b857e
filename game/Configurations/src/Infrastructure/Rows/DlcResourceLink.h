#pragma once

#include <memory>
#include <string>

#include "engine/json/Record.h"

namespace quillon {

class AssetReference;

/// A row's link to a downloadable asset.
struct DlcResourceLink {
    std::string type;
    /// The asset's name in events and in the log.
    std::string key;
    std::string guid;
    std::string subObjectName;
    /// Made from `guid` when the row is filled, and shared by the link's copies.
    std::shared_ptr<AssetReference> assetReference;
};
BOOST_DESCRIBE_STRUCT(DlcResourceLink, (), (type, key, guid, subObjectName))

}  // namespace quillon
