#pragma once

#include <string>
#include <string_view>

namespace quillon {

/// Small values that outlive a run, by key. A key holds one value of one type; a getter answers its fallback when
/// the key is absent or holds another type.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    /// Keys and strings are UTF-8.
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Stores the changes now; otherwise they are stored by the end of their frame. A failure is logged.
    virtual void Save() = 0;
};

}  // namespace quillon
