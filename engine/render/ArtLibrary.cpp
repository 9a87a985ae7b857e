#include "engine/render/ArtLibrary.h"

#include <array>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quillon {

ArtLibrary::ArtLibrary(std::filesystem::path resources, std::shared_ptr<IImageCodec> codec, FontOpener openFont)
    : resources_(std::move(resources)), codec_(std::move(codec)), fonts_(resources_ / "fonts", std::move(openFont)) {
    ReadIndex();
}

Sprite ArtLibrary::GetSprite(std::string_view key) {
    Sprite sprite;
    if (const auto known = loaded_.find(key); known != loaded_.end()) {
        sprite = {.texture = known->second.texture.lock(), .rect = known->second.rect};
    }
    if (!sprite) {
        sprite = atlas_.Add(Decode(key));
        loaded_[std::string(key)] = {sprite.texture, sprite.rect};
    }
    return Describe(std::move(sprite), key);
}

bool ArtLibrary::HasSprite(std::string_view key) const {
    std::error_code ignored;
    return loaded_.contains(key) || std::filesystem::is_regular_file(FileOf(key), ignored);
}

Sprite ArtLibrary::LoadReadableSprite(std::string_view key, Filter filter) const {
    return Describe(Sprite::Of(Decode(key), filter), key);
}

void ArtLibrary::ReadIndex() {
    const auto path = resources_ / "sprites/index.json";
    std::ifstream file(path);
    if (!file) return;
    try {
        const auto index = nlohmann::json::parse(file);
        for (const auto& [key, entry] : index.items()) {
            const auto [left, bottom, right, top] = entry.value("border", std::array<float, 4>{});
            index_[key] = {{left, bottom, right, top}, entry.value("pixelsPerUnit", Metrics().pixelsPerUnit)};
        }
    } catch (const nlohmann::json::exception& error) {
        throw ImageError(fmt::format("{} is malformed: {}", path.string(), error.what()));
    }
}

std::filesystem::path ArtLibrary::FileOf(std::string_view key) const {
    return resources_ / fmt::format("sprites/{}.png", key);
}

Bitmap ArtLibrary::Decode(std::string_view key) const {
    const auto path = FileOf(key);
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw ImageError(fmt::format("There is no sprite \"{}\": cannot read {}", key, path.string()));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    try {
        return codec_->Decode(bytes.view());
    } catch (const ImageError& error) {
        throw ImageError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

Sprite ArtLibrary::Describe(Sprite sprite, std::string_view key) const {
    const auto listed = index_.find(key);
    const Metrics metrics = listed == index_.end() ? Metrics() : listed->second;
    sprite.border = metrics.border;
    sprite.pixelsPerUnit = metrics.pixelsPerUnit;
    sprite.name = key;
    return sprite;
}

}  // namespace quillon
