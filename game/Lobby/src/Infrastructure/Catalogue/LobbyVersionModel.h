#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quillon {

class IApplication;

/// Compares dotted versions with the application's. Each part is read like the digits after a decimal point, so
/// "1.2" is later than "1.10"; the catalogue's minimum versions are written for that.
class LobbyVersionModel {
public:
    explicit LobbyVersionModel(std::shared_ptr<IApplication> application) : application_(std::move(application)) {}

    /// An empty version passes.
    bool VersionLessOrEqual(std::string_view version) const { return version.empty() || Compare(version) <= 0; }
    bool VersionHigherOrEqual(std::string_view version) const { return Compare(version) >= 0; }

    /// Pads the shorter with zeros on its right.
    static void SetEqualSymbolsCount(std::string& origin, std::string& target);

private:
    std::strong_ordering Compare(std::string_view version) const;

    std::shared_ptr<IApplication> application_;
};

}  // namespace quillon
