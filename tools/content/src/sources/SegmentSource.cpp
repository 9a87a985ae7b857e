/*
 * Reads the segments and gives each of them a full set of settings. The variants are loaded first,
 * since a segment's choices are checked against them and copied from them. Names and redirection
 * targets are gathered in a map along the way, which reveals duplicates at once. The redirections
 * are followed only when the whole list is known.
 */
#include "tools/content/src/sources/SegmentSource.h"

#include "tools/content/src/sources/SettingsSource.h"
#include "tools/content/src/sources/SourceValue.h"

namespace quillon {
namespace {

// Gives one variant for each settings record, in the order of `variants`: the chosen one, or else
// "default". That count relies on `ReadSettingsVariants`, which makes sure that each record has a
// "default".
std::vector<ConfigVariant> ChooseSettings(const SourceValue& entry, const std::vector<ConfigVariant>& variants) {
    std::map<std::string, std::string> chosen;
    if (const auto choices = entry.Find("settings")) {
        for (const auto& [config, choice] : choices->Members()) {
            const std::string name = choice.Name();
            const auto matches = [&](const ConfigVariant& each) { return each.config == config && each.name == name; };
            // Record and name must both match, so a choice for something that isn't a settings
            // record is refused here too.
            if (std::ranges::none_of(variants, matches))
                choice.Refuse(fmt::format(R"(there is no variant "{}")", name));
            chosen[config] = name;
        }
    }
    std::vector<ConfigVariant> settings;
    for (const ConfigVariant& variant : variants) {
        // If a segment chooses "everything" for AdsSettings, the "default" of AdsSettings is
        // passed over, while GameSettings still gets its "default".
        if (variant.name == (chosen.contains(variant.config) ? chosen[variant.config] : "default")) {
            settings.push_back(variant);
        }
    }
    return settings;
}

SegmentSource ReadSegment(const SourceValue& entry, const std::vector<ConfigVariant>& variants) {
    entry.AllowOnly(
        {"name", "weight", "minVersion", "maxVersion", "allowedMediaSources", "forceGoToSegment", "settings"});
    SegmentSource segment{
        .name = entry["name"].Name(), .weight = entry["weight"].Int(), .settings = ChooseSettings(entry, variants)};
    if (const auto version = entry.Find("minVersion")) segment.minVersion = version->Text();
    if (const auto version = entry.Find("maxVersion")) segment.maxVersion = version->Text();
    if (const auto target = entry.Find("forceGoToSegment")) segment.forceGoToSegment = target->Name();
    if (const auto sources = entry.Find("allowedMediaSources")) {
        for (const SourceValue& source : sources->Items()) segment.allowedMediaSources.push_back(source.Text());
    }
    return segment;
}

// Follows the chain from each segment until an empty target ends it. The starting name counts as
// visited, so a segment that points to itself is caught at the first step. With a to b and b to a,
// the walk from a adds b, then meets a again and refuses.
void CheckRedirections(const SourceValue& file, const std::map<std::string, std::string>& targets) {
    for (const auto& [name, firstTarget] : targets) {
        std::set<std::string> visited = {name};
        for (std::string target = firstTarget; !target.empty(); target = targets.at(target)) {
            // This has to precede the loop's own step, whose `targets.at` needs the target to
            // exist.
            if (!targets.contains(target)) file.Refuse(fmt::format(R"(there is no segment "{}" to go to)", target));
            if (!visited.insert(target).second) file.Refuse(fmt::format(R"("{}" is redirected in a circle)", name));
        }
    }
}

}  // namespace

std::vector<SegmentSource> ReadSegments(const std::filesystem::path& content) {
    const std::vector<ConfigVariant> variants = ReadSettingsVariants(content);
    const SourceValue file = SourceValue::Load(content / "segments.json");
    std::vector<SegmentSource> segments;
    std::map<std::string, std::string> targets;
    for (const SourceValue& entry : file.Items()) {
        const SegmentSource& segment = segments.emplace_back(ReadSegment(entry, variants));
        if (!targets.emplace(segment.name, segment.forceGoToSegment).second) {
            entry.Refuse(fmt::format(R"(the name "{}" is taken)", segment.name));
        }
    }
    if (!targets.contains("default")) file.Refuse(R"(there is no "default" segment)");
    // Waits for the end of the list, as a segment may redirect to one that stands further down.
    CheckRedirections(file, targets);
    return segments;
}

}  // namespace quillon
