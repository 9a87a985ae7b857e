#pragma once

#include <nlohmann/json.hpp>

#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "tests/support/PlayJourney.h"
#include "tests/support/fakes/StandInRoute.h"

namespace quillon {

/// Levels alone: the lobby's routes show nothing, and keep what they were last opened with.
class LevelJourney : public PlayJourney {
protected:
    static constexpr auto HintButton = "BottomPanel/HintButton";

    LevelJourney() {
        extraBindings = [this](Container& container) {
            for (const Route route : {NavigationRoutes::LobbyScene, NavigationRoutes::LobbyPuzzleImprovePopup}) {
                // Both routes share one handedOver, so it can't tell which of them was opened.
                BindStandInRoute(container, route, &handedOver);
            }
        };
    }

    void TearDown() override {
        // Lets go of whatever the parameters hold before the base's teardown runs, rather than
        // when the fixture is destroyed.
        handedOver.clear();
        PlayJourney::TearDown();
    }

    /// Starts past the tutorial, with `puzzle` the first of the catalogue.
    void Start() {
        StartPastTutorial();
        puzzle = Get<PuzzleCollection>()->Items.front()->id;
    }

    // Numbers count from 1, so Level(1) reads the id at index 0. The reference is to the
    // collection's own entry, so changes to it last.
    LevelData& Level(int number = 1) {
        return *Get<LevelCollection>()->GetItemById(
            Get<PuzzleCollection>()->Puzzles.at(puzzle)->levellsIDs.at(number - 1));
    }

    /// Makes the level two bars of colour 1 in its top rows, and one of colour 2 below them.
    void ShrinkLevel(int number = 1) {
        LevelData& level = Level(number);
        level.colorQueue = ColorQueueType::Strict;
        level.actions = 3;
        level.gridConfig = {.field = std::vector<ShapeData>(144), .colors = {"#E8503F", "#6DB656"}};
        for (std::size_t row = 0; row < 3; ++row) {
            const int color = row < 2 ? 1 : 2;
            // The field is a flat list, 12 cells to a row: row 2 fills cells 24 and 25 with colour
            // 2. The first cell of a bar carries the shape text, the second only the colour.
            level.gridConfig.field[row * 12] = {color, "2_2_11"};
            level.gridConfig.field[row * 12 + 1] = {color, ""};
        }
    }

    void SaveBoard(std::vector<std::string> items) {
        auto progression = Get<IUserProfile>()->GetGenericPuzzlesProgression();
        // Replaces the whole list, so progress in other puzzles or levels is dropped; the rest of
        // the progression is kept. The total of 3 matches the bars that ShrinkLevel lays.
        progression.puzzlesProgresses = {
            {.puzzleId = puzzle,
             .partLevelProgress = {{.levelId = Level().levelId, .data = {.grid = std::move(items), .total = 3}}}}};
        Get<IUserProfile>()->SetGenericPuzzlesProgression(progression);
    }

    void UseSlider(bool slider) { Get<GameSettings>()->gameplayProgressionInsteadColorChoose = slider ? 1 : 0; }
    int PiecesOnField() { return Board<GameTableModel>().GetPoliesCount(PolyominoGamePosition::Grid); }

    void PressHint() {
        Tap(Find(HintButton)->rect.Center());
        StepFor(1s);
    }

    /// The records of a service whose names contain any of these, each as its name and its data.
    std::vector<std::string> Events(const std::string& service, std::initializer_list<std::string_view> topics,
                                    bool withData = false) {
        std::vector<std::string> events;
        for (const std::string& line : Recorded(service)) {
            // Recorded lines come without their opening brace, so it is put back before parsing.
            // The ordered type keeps members as written, so dumped data compares predictably.
            const auto record = nlohmann::ordered_json::parse("{" + line);
            const std::string name = record.value("name", "");
            // With no topics given, nothing matches and the result is empty.
            if (std::ranges::none_of(topics,
                                     [&](std::string_view topic) { return name.find(topic) != std::string::npos; }))
                continue;
            events.push_back(withData ? name + " " + record["data"].dump() : name);
        }
        return events;
    }

    std::string puzzle;
    RouteParameters handedOver;
};

}  // namespace quillon
