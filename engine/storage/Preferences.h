#pragma once

#include <map>
#include <memory>
#include <variant>

#include "engine/storage/IFileSystem.h"
#include "engine/storage/IPreferences.h"

namespace quillon {

/// Preferences in one JSON file. Changing them needs a frame loop on the thread.
class Preferences final : public IPreferences {
public:
    /// A damaged file is reported and set aside as `<file>.damaged`. One that cannot be read throws `FileError`,
    /// as going on would overwrite it.
    Preferences(std::shared_ptr<IFileSystem> files, Path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences() override;

    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    bool HasKey(std::string_view key) const override { return values_.contains(key); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static std::optional<Values> Parse(std::string_view text);
    std::string Serialise() const;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void MarkChanged();

    std::shared_ptr<IFileSystem> files_;
    Path file_;
    Values values_;
    bool unsaved_ = false;
    /// Held while a save is due on the loop, which sees it only weakly.
    std::shared_ptr<Preferences*> dueSave_;
};

}  // namespace quillon
