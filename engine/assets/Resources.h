#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/assets/Asset.h"

namespace quillon {

class ArtLibrary;
class AudioClip;
class SoundLibrary;
class TemplateLibrary;

/// The built-in assets, by type and key:
///
///     Template<View>   as registered with the template library
///     Sprite           from the art library, with pixels that can be read
///     AudioClipPtr     from the sound library
///     anything else    as registered here
class Resources : public TaskOwner {
public:
    Resources(std::shared_ptr<TemplateLibrary> templates, std::shared_ptr<ArtLibrary> art,
              std::shared_ptr<SoundLibrary> sounds);

    /// Adds an asset that is plain data, such as a list of languages.
    void Register(std::string key, Asset asset);

    /// Such an asset, at once; nothing when none of that type has the key.
    template <class T>
    std::optional<T> Registered(const std::string& key) const {
        const auto found = registered_.find(key);
        const T* value = found == registered_.end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    /// Ends on a later frame; with nothing when no asset of that type has the key. A damaged file fails the load.
    /// A built-in sprite is decoded on a worker.
    template <class T>
    Task<std::optional<T>> LoadAsync(std::string key) {
        return AssetAs<T>(LoadAsync(typeid(T), std::move(key)));
    }
    Task<Asset> LoadAsync(std::type_index type, std::string key);

    /// The same at once, for what cannot wait a frame.
    template <class T>
    std::optional<T> Load(const std::string& key) {
        const Asset asset = Load(typeid(T), key);
        return asset.has_value() ? std::optional(std::any_cast<T>(asset)) : std::nullopt;
    }

    /// Forgets the cached assets that nobody else holds.
    void UnloadUnusedAssets();

private:
    Asset Load(std::type_index type, const std::string& key);
    Asset LoadClip(const std::string& key);

    std::shared_ptr<TemplateLibrary> templates_;
    std::shared_ptr<ArtLibrary> art_;
    std::shared_ptr<SoundLibrary> sounds_;
    std::map<std::string, Asset> registered_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace quillon
