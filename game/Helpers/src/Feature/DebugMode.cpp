/*
 * Reads the launch link once, at construction, and answers from the result. A link that begins
 * with the link base marks the user as a tester in the preferences, so later starts without such a
 * link still count. The arguments are not stored there: they hold for the current start only.
 */
#include "game/Helpers/src/Feature/DebugMode.h"

#include <algorithm>
#include <ranges>
#include <string_view>

namespace quillon {
namespace {

constexpr auto TesterKey = "WasStartedFromDebugLink";

/// Nothing is decoded. A piece without exactly one "=" is skipped, and the first of a key wins.
IDebugMode::Arguments ParseArguments(std::string_view link, const std::string& prefix) {
    IDebugMode::Arguments arguments;
    if (!link.starts_with(prefix)) return arguments;
    for (const auto range : link.substr(prefix.size()) | std::views::split('&')) {
        const std::string piece(range.begin(), range.end());
        if (std::ranges::count(piece, '=') != 1) continue;
        const auto sign = piece.find('=');
        // From "a=1&b&c=2=3&a=4" only a=1 is left: "b" has no sign, "c=2=3" has two, and the
        // second "a" comes too late.
        arguments.try_emplace(piece.substr(0, sign), piece.substr(sign + 1));
    }
    return arguments;
}

}  // namespace

DebugMode::DebugMode(const std::shared_ptr<IApplication>& application,
                     std::shared_ptr<EncryptedPreferences> preferences)
    : preferences_(std::move(preferences)),
      linkBase_(application->Identifier() + "://debugTools"),
      deepLink_(application->LaunchLink().value_or("")),
      argumentsCache_(ParseArguments(deepLink_, linkBase_ + "?")) {}

bool DebugMode::SometimeWasStartedFromDebugDeeplink() {
    // The base is compared without the "?", so a link with no arguments also makes a tester.
    if (!deepLink_.starts_with(linkBase_)) return preferences_->GetInt(TesterKey) == 1;
    RememberUserAsTester();
    return true;
}

void DebugMode::RememberUserAsTester() {
    // Writes only when the mark isn't there yet, so repeated starts cause no further writes.
    if (preferences_->GetInt(TesterKey) != 1) preferences_->SetInt(TesterKey, 1);
}

std::optional<std::string> DebugMode::GetDebugModeArgument(const std::string& key) {
    const auto found = argumentsCache_.find(key);
    // A key with nothing after its "=" gives an empty string; only an absent key gives nullopt.
    return found == argumentsCache_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace quillon
