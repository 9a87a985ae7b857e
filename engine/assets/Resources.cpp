/*
 * Looks for an asset among the registered ones first, then in the library that its type selects.
 * The immediate and the delayed load share the lookup in Load, except that art sprites are decoded
 * on a worker when there is time to wait. Clips are cached here until nobody else holds them.
 */
#include "engine/assets/Resources.h"

#include <algorithm>

#include "engine/audio/SoundLibrary.h"
#include "engine/render/ArtLibrary.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Workers.h"

namespace quillon {
namespace {

// Whole path parts are compared, so "a..b" passes, while "a/../b" is refused although it would end
// up inside.
bool StaysInItsFolder(const Path& relative) {
    return relative.is_relative() && std::ranges::count(relative, "..") == 0;
}

}  // namespace

Resources::Resources(std::shared_ptr<TemplateLibrary> templates, std::shared_ptr<ArtLibrary> art,
                     std::shared_ptr<SoundLibrary> sounds)
    : templates_(std::move(templates)), art_(std::move(art)), sounds_(std::move(sounds)) {}

void Resources::Register(std::string key, Asset asset) {
    registered_.insert_or_assign(std::move(key), std::move(asset));
}

// A sprite request whose key is registered goes through Load, so that the registered asset keeps
// its precedence.
Task<Asset> Resources::LoadAsync(std::type_index type, std::string key) {
    co_await NextFrame();
    // A large picture takes longer to decode than a frame lasts.
    if (type == typeid(Sprite) && !registered_.contains(key) && StaysInItsFolder(key) && art_->HasSprite(key)) {
        co_return co_await RunOnWorker(
            [art = art_, key](const std::stop_token&) { return Asset(art->LoadReadableSprite(key)); });
    }
    co_return Load(type, key);
}

Asset Resources::Load(std::type_index type, const std::string& key) {
    // A key registered with another type does not hide a library's asset.
    if (const auto found = registered_.find(key); found != registered_.end() && type == found->second.type()) {
        return found->second;
    }
    if (!StaysInItsFolder(key)) return {};
    if (type == typeid(Sprite)) return art_->HasSprite(key) ? Asset(art_->LoadReadableSprite(key)) : Asset();
    if (type == typeid(AudioClipPtr)) return LoadClip(key);
    return templates_->Find(type, key);
}

Asset Resources::LoadClip(const std::string& key) {
    if (const auto cached = clips_.find(key); cached != clips_.end()) return cached->second;
    auto clip = sounds_->Load(key);
    // A missing clip is not remembered, so the next load looks for it again.
    return clip ? Asset(clips_.emplace(key, std::move(clip)).first->second) : Asset();
}

void Resources::UnloadUnusedAssets() {
    // A count of 1 is the map's own reference.
    std::erase_if(clips_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace quillon
