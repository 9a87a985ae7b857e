#pragma once

#include <optional>

namespace quillon {

template <class TData>
class IRepository {
public:
    virtual ~IRepository() = default;
    virtual TData Get() = 0;
    virtual void Update(TData data) = 0;
};

/// Keeps one value for as long as the application runs.
template <class T>
class ISessionRepository : public IRepository<T> {};

/// Keeps one value in a player preference.
template <class T>
class IPreferenceRepository : public IRepository<T> {};

template <class TValue, class TKey>
class IKeysProvider {
public:
    virtual ~IKeysProvider() = default;
    virtual TKey ProvideKey(const TValue& value) const = 0;
};

template <class T>
class IFactorySync {
public:
    virtual ~IFactorySync() = default;
    virtual T Create() = 0;
};

template <class TResult, class TObject>
class ISerializer {
public:
    virtual ~ISerializer() = default;
    virtual TResult SerializeObject(const TObject& value) const = 0;
    /// Nothing when the value cannot be read.
    virtual std::optional<TObject> DeserializeObject(const TResult& value) const = 0;
};

}  // namespace quillon
