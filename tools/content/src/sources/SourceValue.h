#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quillon {

/// The bytes of a source file, which must exist.
std::string ReadSource(const std::filesystem::path& file);

/// A value in a JSON source file. It knows where it stands, so whatever is wrong with it is raised as a
/// `SourceError` with the file and the place.
class SourceValue {
public:
    static SourceValue Load(const std::filesystem::path& file);

    SourceValue operator[](const std::string& key) const;
    std::optional<SourceValue> Find(const std::string& key) const;
    std::vector<std::pair<std::string, SourceValue>> Members() const;
    std::vector<SourceValue> Items() const;

    /// Catches a misspelt key, which would otherwise pass for an optional one left out.
    void AllowOnly(const std::vector<std::string>& keys) const;

    int Int(int min = 0, int max = std::numeric_limits<int>::max()) const;

    /// Not empty.
    std::string Text() const;

    /// Lower-case letters, digits and "-", and so safe in an address and as a file's name.
    std::string Name() const;

    std::string ToJson() const;
    const std::filesystem::path& File() const { return file_; }

    [[noreturn]] void Refuse(const std::string& reason) const;

private:
    SourceValue(std::shared_ptr<const nlohmann::json> value, std::filesystem::path file, std::string place);
    SourceValue Child(const nlohmann::json& value, const std::string& step) const;

    std::shared_ptr<const nlohmann::json> value_;  ///< Shares in the whole document.
    std::filesystem::path file_;
    std::string place_;
};

}  // namespace quillon
