/*
 * Loads the variants of a fixed set of settings records and checks them against the keys that each
 * record must have. `Records` is the schema, and its `config` also names the JSON file to load.
 * `CheckVariant` runs before a variant is stored, so the returned list holds only complete ones,
 * grouped by record.
 */
#include "tools/content/src/sources/SettingsSource.h"

#include "tools/content/src/sources/SourceValue.h"

namespace quillon {
namespace {

// The keys of one record, sorted by the kind of value that `CheckVariant` demands of them. A key
// listed here becomes compulsory in all variants of the record.
struct RecordKeys {
    std::string config;
    std::vector<std::string> flags;
    std::vector<std::string> numbers;
    std::vector<std::string> numberLists;
};

std::vector<RecordKeys> Records() {
    return {
        {.config = "GameSettings",
         .flags = {"hintOnlyOnePiece", "gameplayFlowColorByColor", "gameplayProgressionInsteadColorChoose",
                   "continueToPlayPopupAvailable", "dailyRewardsIsActive"},
         .numbers = {"hintRewardByADS", "hintStartBalance", "newLabelsPuzzlesDurationSec", "dailyRewardUnlockLevel",
                     "gameplayDividersShare"}},
        {.config = "AdsSettings",
         .flags = {"bannerAdsAllScreens", "rewardedAdsPuzzleOpen", "rewardedAdsHintGet", "interAdsBeforeLevelStart",
                   "interAdsAfterCompletionNotLastLevel", "interAdsAfterCompletionLastLevel",
                   "interstitialAfterNotLastColorComplete"},
         .numbers = {"interstitialAdStartDelaySec", "bannerAdStartDelaySec", "interstitialAdStartDelayLevelsAttemps",
                     "bannerAdStartDelayLevelsAttempts", "interstitialAdCooldownFromStartSessionSec",
                     "interstitialADCooldownSecAfterPreviousInterstitial", "interstitialADCooldownSecAfterRewarded"}},
        {.config = "GameArraySettings", .numberLists = {"emojiShownAfterPlayerActionsThreshold"}},
        {.config = "AppsFlyerSettings",
         .numberLists = {"anyLevelComplete", "anyPuzzleComplete", "interstitialAdEnded", "rewardedAdEnded"}},
    };
}

// `AllowOnly` refuses a key too many and `operator[]` a key too few, so together they demand
// exactly the record's keys.
void CheckVariant(const SourceValue& variant, const RecordKeys& record) {
    std::vector<std::string> keys = record.flags;
    keys.insert(keys.end(), record.numbers.begin(), record.numbers.end());
    keys.insert(keys.end(), record.numberLists.begin(), record.numberLists.end());
    variant.AllowOnly(keys);

    // Flags are the numbers 0 and 1; a JSON `true` is not a whole number and is refused.
    for (const std::string& key : record.flags) variant[key].Int(0, 1);
    // The default range starts at 0, so negative numbers are refused. The same holds for the items
    // of the lists, though a list may be empty.
    for (const std::string& key : record.numbers) variant[key].Int();
    for (const std::string& key : record.numberLists) {
        for (const SourceValue& item : variant[key].Items()) item.Int();
    }
}

}  // namespace

std::vector<ConfigVariant> ReadSettingsVariants(const std::filesystem::path& content) {
    std::vector<ConfigVariant> variants;
    for (const RecordKeys& record : Records()) {
        const SourceValue file = SourceValue::Load(content / "settings" / (record.config + ".json"));
        if (!file.Find("default")) file.Refuse(R"(there is no "default" variant)");
        for (const auto& [name, variant] : file.Members()) {
            CheckVariant(variant, record);
            // The dump is compact and has its keys in sorted order, so new indentation or another
            // order of keys in the source leaves `content` unchanged.
            variants.push_back({record.config, name, variant.ToJson()});
        }
    }
    return variants;
}

}  // namespace quillon
