
/*
 * Builds a playable level with its bottom panel for the control tests and takes it down again.
 * SetUp prepares the services and the level's identity once per test, Begin opens a level and
 * wires the chooser, panel, highlighter and action dispatcher to the board, and Play also waits
 * for the entry. Close undoes Begin and has to run before the next Begin; TearDown runs it for the
 * last level. The members `board`, `panel` and `highlighter` hold the open level between these
 * calls.
 */
#include "game/Gameplay/tests/Controls/ControlsTest.h"

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterSynchronizationManager.h"
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"
#include "game/Gameplay/src/Feature/Chooser/Buttons/ColorButtonProgressionHandler.h"
#include "game/Gameplay/src/Feature/Chooser/Slider/ColorSliderProgressionHandler.h"
#include "game/Gameplay/src/Feature/Field/FieldGridsView.h"
#include "game/ProjectItems/src/Infrastructure/InventoryItems.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"
#include "game/UserProfile/src/Infrastructure/Backend/PlayFabAuthModule.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IBoosterManager.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IInventory.h"

namespace quillon {

void ControlsTest::SetUp() {
    // The override goes in before the base set-up and the Resolve calls, so that whatever they
    // build receives `ads`.
    container.Bind<IAdRewardedController, IAdInterstitialController, IAdDisplayManager>().ToInstance(ads).AsOverride();
    PlayTest::SetUp();
    adsSettings = container.Resolve<AdsSettings>();
    arraySettings = container.Resolve<GameArraySettings>();
    container.Resolve<IAnalytics>()->InitAmplitude("production", "development");
    container.Resolve<PlayFabAuthModule>()->Initialize();
    container.Resolve<IUnbiasedTime>()->Sync();
    Await(container.Resolve<IInventory>()->Init(false));
    container.Resolve<IBoosterSynchronizationManager>()->IsSynchronized.SetValue(true);
    // ChooserTest expects these four values in the text of its events, so a change here has to be
    // made there too.
    state->puzzleId = "fox";
    state->difficulty = 2;
    state->totalLevelsCount = 4;
    state->levelNumber = 3;
}

void ControlsTest::TearDown() {
    // Close still needs the module and the board, so it comes before the base class's teardown.
    Close();
    PlayTest::TearDown();
}

// Colour n fills row n - 1 with two dominoes, at columns 0 and 2; Stripes(3) gives six pieces in
// rows 0 to 2. The list has eight colours, and a larger count would add empty colour strings.
LevelData ControlsTest::Stripes(int colorCount) {
    std::vector<std::string> colors{"#E4572E", "#17A699", "#FFD966", "#2B2D5C",
                                    "#FFFFFF", "#8F74D6", "#6BAA3C", "#F5B3CB"};
    colors.resize(colorCount);
    std::vector<Piece> pieces;
    for (int color = 1; color <= colorCount; ++color) {
        pieces.push_back({color, Domino, {0, color - 1}});
        pieces.push_back({color, Domino, {2, color - 1}});
    }
    return LevelOf(pieces, colors);
}

void ControlsTest::Begin(const LevelData& level) {
    // The collection is cut down to this one level, with its id taken from `levelId`.
    const auto row = std::make_shared<LevelData>(level);
    row->id = level.levelId;
    container.Resolve<LevelCollection>()->Items = {row};
    Open(level);
    const BaseGameplayView& view = board->View();
    state->State.SetValue(GameState::Initialization);

    std::shared_ptr<IColorProgressionHandler> chooser;
    // Both choosers have a view in the scene, so the one not in use is destroyed. The slider's
    // entry is started here, while the colour buttons come in with the panel.
    if (settings->GameplayProgressionInsteadColorChoose()) {
        chooser = std::make_shared<ColorSliderProgressionHandler>(*view.GetColorProgressSliderView(),
                                                                  Panel().ResetButton(), state, table);
        Panel().GetColorPickerView().GetNode().Destroy();
        chooser->EntryAsync({}, {}).Detach();
    } else {
        chooser = std::make_shared<ColorButtonProgressionHandler>(Panel().GetColorPickerView(), state, audio, table);
        view.GetColorProgressSliderView()->GetNode().Destroy();
    }
    panel = module->Resolve<BottomPanelPresenter>();
    panel->Initialize(Panel(), chooser);
    panel->InitializeColorPicker(Selected());
    // The bare board has selected its colour already.
    state->ColorIndex.OnValueUpdated();
    highlighter = module->Resolve<CompletedColorHighlighter>();
    highlighter->Initialize(view.GetFieldGridsView()->CellsContainer(), view.ShinyTexturePrefab());
    panel->InitializeHintAsync(view.GetHintOutlineHolderView()).Detach();
    module->Resolve<GamePlayerActionsDispatcher>()->Initialize(std::make_shared<TimeCounter>(100ms, true), false);

    state->State.SetValue(GameState::Playing);
    panel->PrepareToEntryAnimation();
    // The entry runs on by itself, so Begin returns while the controls are still coming in. Tests
    // of the entry start from here.
    panel->EntryAsync({}, {}).Detach();
}

void ControlsTest::Play(const LevelData& level) {
    Begin(level);
    StepFor(1s);
}

void ControlsTest::Close() {
    // `panel` marks whether a level is open, which makes a second Close, such as the one in
    // TearDown, do nothing.
    if (!panel) return;
    board->View().Destroy();
    module->Resolve<GamePlayerActionsDispatcher>()->Dispose();
    std::exchange(highlighter, {})->Dispose();
    // The exchange empties the member first, and the reference it returns is gone when the
    // statement ends. The fixture then no longer keeps the presenter alive, as ClosingTest
    // requires.
    std::exchange(panel, {})->Dispose();
    board.reset();
}

ColorButtonView& ControlsTest::ButtonOf(int colorIndex) const {
    // Colours count from 1 and the buttons from 0; `at` throws if there is no such button.
    return *Panel().GetNode().GetAllInChildren<ColorButtonView>().at(colorIndex - 1);
}

void ControlsTest::GiveHints(int count) {
    ASSERT_TRUE(
        Await(container.Resolve<IBoosterManager>()->GiveBoosterAsync(InventoryItems::BoosterHintID, count)).accepted);
}

int ControlsTest::Balance() {
    return Await(container.Resolve<IBoosterManager>()->GetBoosterAsync(InventoryItems::BoosterHintID)).Count;
}

std::vector<std::string> ControlsTest::Events(std::string_view name) {
    auto lines = Recorded("product");
    std::erase_if(lines, [&](const std::string& line) {
        // The name is matched with its quotes, so "color" would not also find "color reset". The
        // remaining lines keep their order, on which callers that read the last event depend.
        return line.find(fmt::format(R"("name":"{}")", name)) == std::string::npos;
    });
    return lines;
}

}  // namespace quillon
