#pragma once

#include <nlohmann/json.hpp>

#include "engine/net/Gzip.h"
#include "tools/content/src/FileSet.h"

namespace quillon {

/// Reads a built site as a client would, knowing nothing of how it was made.
class SiteReader {
public:
    using Json = nlohmann::json;

    explicit SiteReader(std::filesystem::path share) : share_(std::move(share)) {}

    std::string File(const std::string& path) const { return ReadIfPresent(share_ / path).value(); }
    std::string Download(const std::string& file) const { return File("site/dlc-prod/quillon/" + file); }

    Json Segments() const { return Config("segments"); }
    Json Batch(const std::string& segment) const { return Config("batched/" + segment); }

    /// The variant that the segment puts into use.
    Json Content(const std::string& config, const std::string& segment = "default") const {
        for (const Json& entry : Batch(segment)) {
            if (entry.at("config") == config) return Json::parse(entry.at("variantContent").get<std::string>());
        }
        throw std::runtime_error("No configuration " + config);
    }

private:
    Json Config(const std::string& name) const {
        return Json::parse(GzipUnpack(File("site/configs/quillon/prod/" + name + ".gz")));
    }

    std::filesystem::path share_;
};

}  // namespace quillon
