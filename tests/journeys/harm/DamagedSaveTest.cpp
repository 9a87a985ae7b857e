#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/storage/IFileSystem.h"
#include "engine/storage/IPreferences.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "tests/support/LongRun.h"
#include "tests/support/PlayJourney.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

enum class Damage { Half, Empty, Flipped, Removed };
constexpr Damage Damages[] = {Damage::Half, Damage::Empty, Damage::Flipped, Damage::Removed};

std::string_view NameOf(Damage damage) {
    switch (damage) {
        case Damage::Half: return "cut to half";
        case Damage::Empty: return "emptied";
        case Damage::Flipped: return "flipped in the middle";
        case Damage::Removed: return "removed";
    }
    return {};
}

std::optional<std::string> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Harm(const fs::path& file, Damage damage) {
    if (damage == Damage::Removed) {
        fs::remove(file);
        return;
    }
    std::string bytes = Bytes(file).value();
    if (damage == Damage::Half) bytes.resize(bytes.size() / 2);
    if (damage == Damage::Empty) bytes.clear();
    if (damage == Damage::Flipped) {
        for (std::size_t at = bytes.size() / 2; at < std::min(bytes.size(), bytes.size() / 2 + 8); ++at)
            bytes[at] ^= 0x5A;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// What a player would miss, each part kept by one file of the data folder besides the two that hold it all.
struct Save {
    std::set<std::string> finishedLevels;
    int hints = 0;
    DailyRewardProgression calendar;
    bool tutorialFinished = false;
    SettingsData settings;
    /// A few, by key.
    std::map<std::string, std::string> preferences;
};

struct Owner {
    /// The start of the paths, under the data folder, that keep the part.
    std::string_view files;
    std::function<void(const Save& before, const Save& after)> expectSame;
};

const Owner Owners[] = {
    {"device/userProfile/GenericPuzzlesProgression",
     [](const Save& before, const Save& after) { EXPECT_EQ(after.finishedLevels, before.finishedLevels); }},
    {"device/inventory", [](const Save& before, const Save& after) { EXPECT_EQ(after.hints, before.hints); }},
    {"device/userProfile/GenericData",
     [](const Save& before, const Save& after) {
         EXPECT_EQ(after.calendar, before.calendar);
         EXPECT_EQ(after.tutorialFinished, before.tutorialFinished);
     }},
    {"device/userProfile/SettingsData",
     [](const Save& before, const Save& after) { EXPECT_EQ(after.settings, before.settings); }},
    {"device/preferences.json",
     [](const Save& before, const Save& after) { EXPECT_EQ(after.preferences, before.preferences); }},
};

bool HoldsTheWholeSave(const fs::path& file) {
    return file == "device-id" || file == "backend.sqlite";
}

/// A player who has played a little, then finds one file of the data folder damaged.
class DamagedSaveTest : public PlayJourney {
protected:
    /// Three levels won with the pointer, their rewards, a calendar day and the music switched off.
    void Play() {
        StartPastTutorial();
        playedPuzzle = Get<PuzzleCollection>()->Items.front()->id;
        for (int level = 1; level <= 3; ++level) {
            OpenLevel(playedPuzzle, level);
            WinLevel();
            PlayPopups();
        }
        SettingsData settings = Get<IUserProfile>()->GetSettingsData();
        settings.isMusicOn = false;
        Get<IUserProfile>()->SetSettingsData(settings);
        Quit();
        fs::copy(options.dataFolder, played / "data", fs::copy_options::recursive);
        playedUntil = options.headless->now;
    }

    /// Every file of the played folder, by its path in the folder.
    std::vector<fs::path> PlayedFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(played / "data"))
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(played / "data"));
        std::ranges::sort(files);
        return files;
    }

    /// Launches on the played folder, with one file damaged if `file` names one, and runs until the lobby or the
    /// tutorial is open. Answers the error that refused the folder, if one did.
    std::optional<std::string> Relaunch(const fs::path& file = {}, Damage damage = {}) {
        Quit();
        fs::remove_all(options.dataFolder);
        fs::copy(played / "data", options.dataFolder, fs::copy_options::recursive);
        options.headless->now = playedUntil;
        if (!file.empty()) {
            Harm(options.dataFolder / file, damage);
            harmed = Bytes(options.dataFolder / file);
        }
        try {
            Launch();
        } catch (const FileError& error) {
            return error.what();
        }
        FinishStartUp();
        StepUntil("the lobby or the tutorial", [this] {
            return (IsOpen(NavigationRoutes::LobbyScene) || IsOpen(NavigationRoutes::TutorialGameplay)) &&
                   !IsOpen(NavigationRoutes::LevelLoadingPopup);
        });
        StepFor(1s);
        return std::nullopt;
    }

    Save Saved() {
        Save save;
        const auto profile = Get<IUserProfile>();
        for (const auto& puzzle : *profile->GetGenericPuzzlesProgression().puzzlesProgresses) {
            for (const auto& level : *puzzle.partLevelProgress)
                if (level.isComplete) save.finishedLevels.insert(level.levelId);
        }
        save.hints = HintBalance();
        save.calendar = profile->GetGenericData().dailyRewardProgression;
        save.tutorialFinished = profile->GetGenericData().isTutorialCompleted;
        save.settings = profile->GetSettingsData();
        const auto preferences = Get<IPreferences>();
        save.preferences["ConsentAnswer"] = preferences->GetString("ConsentAnswer");
        for (const auto* key : {"IsFirstStart", "MigrationKey"})
            save.preferences[key] = std::to_string(preferences->GetInt(key));
        for (int level = 1; level <= 3; ++level) {
            const std::string key = fmt::format("Shuffle_Polies_{}_{}", playedPuzzle, level);
            save.preferences[key] = preferences->GetString(key);
        }
        return save;
    }

    /// Damages the file, relaunches, and checks what the player finds. Answers a line for the table of outcomes.
    std::string Check(const fs::path& file, Damage damage, const Save& before) {
        SCOPED_TRACE(fmt::format("{} {}", file.string(), NameOf(damage)));
        std::optional<std::string> refused;
        try {
            refused = Relaunch(file, damage);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            return "stuck";
        }
        const auto logged = errors.Take();
        for (const auto& line : logged) EXPECT_THAT(line, HasSubstr(file.filename().string()));
        // A new id would open a new, empty account in place of the player's.
        if (file == "device-id") EXPECT_TRUE(refused) << "a new game started";

        if (refused) {
            EXPECT_TRUE(HoldsTheWholeSave(file)) << *refused;
            EXPECT_THAT(*refused, HasSubstr((options.dataFolder / file).string()));
            EXPECT_EQ(Bytes(options.dataFolder / file), harmed) << "the damaged file was changed";
            return "refused: " + *refused;
        }
        const Save after = Saved();
        if (!HoldsTheWholeSave(file)) {
            for (const auto& owner : Owners)
                if (!file.string().starts_with(owner.files)) owner.expectSame(before, after);
        }
        return fmt::format("{} open; {} levels, {} hints, calendar day {}, music {}{}",
                           IsOpen(NavigationRoutes::LobbyScene) ? "lobby" : "tutorial", after.finishedLevels.size(),
                           after.hints, after.calendar.CurrentDay, after.settings.isMusicOn ? "on" : "off",
                           logged.empty() ? "" : fmt::format("; logged \"{}\"", logged.front()));
    }

    TempDir played;
    std::string playedPuzzle;
    UtcTime playedUntil{};
    /// The damaged file as the launch found it.
    std::optional<std::string> harmed;
};

TEST_F(DamagedSaveTest, EachFileLosesNoMoreThanItHeldAndTheTwoKeysAreNamedAndKept) {
    Play();
    ASSERT_EQ(Relaunch(), std::nullopt);
    const Save before = Saved();
    ASSERT_EQ(before.finishedLevels.size(), 3U);
    ASSERT_GT(before.calendar.CurrentDay, 0);
    ASSERT_EQ(before.preferences.at("ConsentAnswer"), "accepted");
    ASSERT_NE(before.preferences.at(fmt::format("Shuffle_Polies_{}_3", playedPuzzle)), "");

    const std::vector<fs::path> files = PlayedFiles();
    const auto first = [&](std::string_view prefix) {
        return *std::ranges::find_if(files, [&](const fs::path& file) { return file.string().starts_with(prefix); });
    };
    // One of each kind of file, each kind of damage on one of the two keys at least.
    std::vector<std::pair<fs::path, Damage>> cases{
        {"device-id", Damage::Flipped},
        {"device-id", Damage::Removed},
        {"backend.sqlite", Damage::Half},
        {"backend.sqlite", Damage::Empty},
        {"device/userProfile/GenericPuzzlesProgression.enc", Damage::Flipped},
        {"device/userProfile/SettingsData.enc", Damage::Empty},
        {first("device/inventory/"), Damage::Half},
        {"device/preferences.json", Damage::Half},
        {"device/Configs/LevelCollection_default.enc", Damage::Flipped},
        {first("device/content/"), Damage::Removed},
        {"records/product.jsonl", Damage::Half},
    };
    // The long run damages every file in every way.
    const auto everyWay = static_cast<std::size_t>(LongRun("DAMAGED_FILES", 0));
    for (const auto& file : files | std::views::take(everyWay))
        for (const Damage damage : Damages) cases.emplace_back(file, damage);

    for (const auto& [file, damage] : cases)
        std::cout << "| " << file.string() << " | " << NameOf(damage) << " | " << Check(file, damage, before) << " |\n";
}

}  // namespace
}  // namespace quillon
