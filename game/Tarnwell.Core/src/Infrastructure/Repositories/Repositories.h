/*
 * Keeps single values of a type, either in memory or in a player preference. The preference
 * repository gets its key from the type, reads and writes through a serializer, and holds the
 * value in memory, so `Get` does not touch the storage again. `BindRepositories` registers both
 * kinds for a type.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/TypeName.h"
#include "engine/inject/Container.h"
#include "engine/storage/IPreferences.h"
#include "game/Tarnwell.Core/src/Infrastructure/Repositories/IRepository.h"

namespace quillon {

using ITypeKeysProvider = IKeysProvider<std::type_index, std::string>;

class TypeKeysProviderDefault final : public ITypeKeysProvider {
public:
    // Stored values are found under this name, so a type whose name changes no longer finds its
    // old preference.
    std::string ProvideKey(const std::type_index& value) const override { return TypeName(value); }
};

template <class T>
class ActivatorObjectFactory final : public IFactorySync<T> {
public:
    T Create() override { return T(); }
};

template <class T>
class SessionRepository final : public ISessionRepository<T> {
public:
    T Get() override {
        // The first `Get` stores a default value if nothing was set before.
        if (!data_) Update(T());
        return *data_;
    }
    void Update(T data) override { data_ = std::move(data); }

private:
    std::optional<T> data_;
};

/// Reads its preference once. One that is absent or unreadable is replaced by a fresh value at once.
template <class T>
class PreferenceRepository final : public IPreferenceRepository<T> {
public:
    PreferenceRepository(std::shared_ptr<ITypeKeysProvider> keysProvider,
                         std::shared_ptr<IFactorySync<T>> objectFactory,
                         std::shared_ptr<ISerializer<std::string, T>> serializer,
                         std::shared_ptr<IPreferences> preferences)
        : keysProvider_(std::move(keysProvider)),
          serializer_(std::move(serializer)),
          preferences_(std::move(preferences)),
          data_(serializer_->DeserializeObject(preferences_->GetString(Key()))) {
        // The factory is needed only here and is not kept. From here on `data_` holds a value,
        // which `Get` relies on.
        if (!data_) Update(objectFactory->Create());
    }

    T Get() override { return *data_; }
    void Update(T data) override {
        data_ = std::move(data);
        // Each update writes the preference at once, after the value in memory has changed.
        preferences_->SetString(Key(), serializer_->SerializeObject(*data_));
    }

private:
    // Depends on `T` alone, so repositories of one type with the same keys provider share a
    // preference.
    std::string Key() const { return keysProvider_->ProvideKey(typeid(T)); }

    std::shared_ptr<ITypeKeysProvider> keysProvider_;
    std::shared_ptr<ISerializer<std::string, T>> serializer_;
    std::shared_ptr<IPreferences> preferences_;
    std::optional<T> data_;
};

/// Binds both repositories and the factory of `T`. Whoever resolves the preference one also binds its serializer.
template <class T>
void BindRepositories(Container& container) {
    container.Bind<ISessionRepository<T>>().template To<SessionRepository<T>>().AsCached();
    container.Bind<IPreferenceRepository<T>>().template To<PreferenceRepository<T>>().AsCached();
    container.Bind<IFactorySync<T>>().template To<ActivatorObjectFactory<T>>().AsCached();
}

}  // namespace quillon
