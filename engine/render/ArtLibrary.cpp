/*
 * Loads sprites by key from PNG files and adds the border and scale that an optional index lists
 * for them. `GetSprite` reuses a texture for as long as someone holds it. Otherwise `Load` reads
 * the file and either decodes it into the shared atlas or, if the picture is too large for that,
 * makes a texture that is decoded later. `LoadReadableSprite` goes round both the cache and the
 * atlas. On each of these ways `Describe` adds the metrics last.
 */
#include "engine/render/ArtLibrary.h"

#include <array>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace quillon {
namespace {

/// From the header, without decoding; none if the bytes are not a PNG file's.
std::optional<Vec2Int> PngSize(std::string_view bytes) {
    constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t HeaderEnd = 24;
    // The signature takes 8 bytes and the first chunk's length 4, so the chunk's name is at 12,
    // the width at 16 and the height at 20, which ends at 24.
    if (bytes.size() < HeaderEnd || !bytes.starts_with(Signature) || bytes.substr(12, 4) != "IHDR") return {};
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The highest byte comes first: 0, 0, 2, 88 gives 2 * 256 + 88 = 600. Without the cast, a
        // byte from 128 up could be negative and would spoil the higher bits.
        for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    };
    constexpr std::uint32_t Widest = 1 << 14;
    const std::uint32_t width = number(16);
    const std::uint32_t height = number(20);
    // The limit of 16384 a side also ensures that both numbers fit an `int`.
    if (width == 0 || height == 0 || width > Widest || height > Widest) return {};
    return Vec2Int(width, height);
}

Bitmap Decode(const IImageCodec& codec, const std::filesystem::path& file, std::string_view bytes) {
    try {
        return codec.Decode(bytes);
    } catch (const ImageError& error) {
        throw ImageError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

ArtLibrary::ArtLibrary(std::filesystem::path resources, std::shared_ptr<IImageCodec> codec, FontOpener openFont)
    : resources_(std::move(resources)), codec_(std::move(codec)), fonts_(resources_ / "fonts", std::move(openFont)) {
    ReadIndex();
}

Sprite ArtLibrary::GetSprite(std::string_view key) {
    Sprite sprite;
    if (const auto known = loaded_.find(key); known != loaded_.end()) {
        // The cache holds textures weakly. Once the last user has let go, `lock` gives null, and
        // the sprite is loaded again below.
        sprite = {.texture = known->second.texture.lock(), .rect = known->second.rect};
    }
    if (!sprite) {
        // If this throws, nothing is entered for the key, so `HasSprite` does not take a failed
        // sprite for a loaded one.
        sprite = Load(key);
        loaded_[std::string(key)] = {sprite.texture, sprite.rect};
    }
    return Describe(std::move(sprite), key);
}

bool ArtLibrary::HasSprite(std::string_view key) const {
    std::error_code ignored;
    return loaded_.contains(key) || std::filesystem::is_regular_file(FileOf(key), ignored);
}

Sprite ArtLibrary::LoadReadableSprite(std::string_view key, Filter filter) const {
    return Describe(Sprite::Of(Decode(*codec_, FileOf(key), Read(key)), filter), key);
}

Sprite ArtLibrary::Load(std::string_view key) {
    std::string bytes = Read(key);
    const auto size = PngSize(bytes);
    // Bytes without a readable PNG header are decoded at once too, so that the codec's error
    // reaches the caller.
    if (!size || SpriteAtlas::Fits(*size)) return atlas_.Add(Decode(*codec_, FileOf(key), bytes));

    // Large pictures are mostly those of moments, such as a reveal, that a screen holds hidden until they come.
    auto decode = [codec = codec_, file = FileOf(key), bytes = std::move(bytes), size = *size] {
        // The size was promised to the texture before decoding, and the caller of `GetSprite` may
        // be long gone. A failure is therefore logged, and a bitmap of the promised size takes the
        // picture's place.
        try {
            Bitmap pixels = Decode(*codec, file, bytes);
            if (pixels.Size() == size) return pixels;
            log::Error("{} is not as large as its header says", file.string());
        } catch (const ImageError& error) {
            log::Error("{}", error.what());
        }
        return Bitmap(size);
    };
    return Sprite::Of(std::make_shared<Texture>(*size, std::move(decode), Texture::Options{}));
}

void ArtLibrary::ReadIndex() {
    const auto path = resources_ / "sprites/index.json";
    std::ifstream file(path);
    // The index may be missing, and each sprite then gets the default metrics. One that is there
    // but malformed makes the constructor throw.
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

std::string ArtLibrary::Read(std::string_view key) const {
    const auto path = FileOf(key);
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw ImageError(fmt::format("There is no sprite \"{}\": cannot read {}", key, path.string()));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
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
