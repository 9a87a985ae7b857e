/*
 * Loads the title's settings from a JSON file in one go. A file that is missing, is not JSON or
 * has a wrong shape ends in a `FileError` that names it, so a caller gets a complete title or
 * none.
 */
#include "services/backend/server/Title.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/DiskFileSystem.h"
#include "services/backend/Protocol.h"

namespace quillon {

Title Title::Load(const Path& file) {
    using Json = nlohmann::json;
    const auto text = DiskFileSystem().Read(file);
    if (!text) throw FileError(fmt::format("The title file {} is missing", file.string()));
    try {
        const Json json = Json::parse(*text);
        Title title{.data = json.at("data").get<BackendData>()};
        // `currencies` may be left out, which gives none; `data` is required.
        const Json currencies = json.value("currencies", Json::object());
        for (const auto& [id, balance] : currencies.get_ref<const Json::object_t&>()) {
            title.currencies[id] = IntFromWire(balance);
        }
        return title;
    } catch (const std::exception& error) {
        throw FileError(fmt::format("The title file {} is malformed: {}", file.string(), error.what()));
    }
}

}  // namespace quillon
