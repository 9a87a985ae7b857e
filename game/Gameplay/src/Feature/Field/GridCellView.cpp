/*
 * Keeps a cell's fill and selection state and paints the cell to match. Calls that select, fill,
 * release or highlight end in SetState, which works out a full set of colours with LookOfState and
 * applies it at once through Show or over time through FadeTo. Show records what it last painted,
 * so a new fade starts from the colours on screen, even halfway through another. Initialize comes
 * before AdjustFieldOutline, which uses the colours stored there.
 */
#include "game/Gameplay/src/Feature/Field/GridCellView.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/graphics/Shape.h"
#include "engine/ui/text/Text.h"
#include "game/Gameplay/src/Infrastructure/Board/IOutline.h"

namespace quillon {

namespace {

/// Gives a number or a dot its colour. One that could never be seen is destroyed.
void KeepIfVisible(const Handle<Graphic>& mark, Color color) {
    mark->SetColor(color);
    // A mark may be gone from here on, which is why Show tests these handles before it paints
    // them.
    if (color.a == 0) mark->GetNode().Destroy();
}

}  // namespace

void GridCellView::Initialize(Vec2Int gridIndex, std::string shapeName, int colorIndex, int fakeIndex,
                              AnimationConfig hideAnimationConfig, const GridCellColorConfig& colorConfig) {
    colorConfig_ = colorConfig;
    colorIndex_ = colorIndex;
    // Rows count downward but positions count y upward: column 3, row 2 is stored as (3, -2).
    cellPosition_ = {gridIndex.x, -gridIndex.y};
    hideAnimationConfig_ = hideAnimationConfig;
    shapeName_ = std::move(shapeName);

    parts_.baseParent->SetActive(true);
    SetNumIndex(fakeIndex);
    KeepIfVisible(parts_.selectedNumText, colorConfig.selectedTextColor);
    KeepIfVisible(parts_.numText, colorConfig.unselectedTextColor);
    KeepIfVisible(parts_.dotImage, colorConfig.dotColor);
    // Initialize does not set state_, so a new cell is still NotInit here and is painted as
    // unselected and unfilled.
    Show(LookOfState());
}

void GridCellView::SetNumIndex(int numIndex) {
    for (const auto& label : {parts_.numText, parts_.selectedNumText}) {
        if (label) label->SetText(std::to_string(numIndex));
    }
}

void GridCellView::AdjustFieldOutline(const GridCells& neighbourCells, Node& shadowParent) {
    parts_.fieldOutline->Setup(*this, neighbourCells, colorConfig_.fieldOutlineColor);

    Node& shadow = parts_.fieldShadow->GetNode();
    shadow.SetParent(shadowParent);
    shadow.SetAsFirstSibling();
}

void GridCellView::SetEmpty() {
    // Has an effect only before the first change of state, so a cell in play cannot become an
    // excess one.
    if (state_ == GridCellState::NotInit) SetState(false, GridCellState::Excess, false);
}

void GridCellView::TryToRelease(int originColorIndex) {
    // An unfilled cell is left alone. For a filled cell of colour 2, passing 2 leaves it Selected
    // and passing 3 leaves it Unselected.
    if (isFilled_) SetState(false, StateWhenSelecting(originColorIndex), false);
}

void GridCellView::SetStateOverDrag(bool isUnderCell) {
    if (IsSelected())
        SetState(isFilled_, isUnderCell ? GridCellState::SelectedHighlighted : GridCellState::Selected, false);
}

void GridCellView::MoveInParent() {
    // Called over many cells, this leaves the last unselected one lowest and the last selected one
    // topmost.
    IsSelected() ? UiRect().SetAsLastSibling() : UiRect().SetAsFirstSibling();
}

void GridCellView::MoveShadow(int shadowSiblingIndex) {
    parts_.fieldShadow->GetNode().SetSiblingIndex(shadowSiblingIndex);
}

void GridCellView::OnDestroy() {
    BaseView::OnDestroy();
    // The fade's callback holds this cell's pointer, so the fade has to end with the cell.
    stateSwitch_.Complete();
}

void GridCellView::SetState(bool isFilled, GridCellState state, bool animated) {
    // A repeated call returns before the fade is killed, so one already running towards this state
    // goes on.
    if (state == state_ && isFilled == isFilled_) return;
    state_ = state;
    isFilled_ = isFilled;
    // A fade that ran on would end in the look of the state before.
    stateSwitch_.Kill();

    if (state == GridCellState::Excess) return parts_.baseParent->SetActive(false);
    // By its alpha, as this happens in every frame of a drag and leaves the drawing order alone.
    parts_.selectedEffectImage->SetAlpha(state == GridCellState::SelectedHighlighted ? 1 : 0);
    parts_.fieldShadow->SetEnabled(IsSelected());
    animated ? FadeTo(LookOfState()) : Show(LookOfState());
}

GridCellView::Look GridCellView::LookOfState() const {
    const bool selected = IsSelected();
    // Hidden parts turn to Color::Clear rather than being switched off, which lets FadeTo blend
    // them in and out.
    const auto onlyIf = [](bool shown, Color color) { return shown ? color : Color::Clear; };
    return {.background = selected ? colorConfig_.selectedBackgroundColor : colorConfig_.unselectedBackgroundColor,
            .stroke = selected ? colorConfig_.strokeSelectedColor : colorConfig_.strokeUnselectedColor,
            .shadow = onlyIf(selected, colorConfig_.shadowColor),
            .number = onlyIf(!selected && !isFilled_, colorConfig_.unselectedTextColor),
            .selectedNumber = onlyIf(selected && !isFilled_, colorConfig_.selectedTextColor),
            .dot = onlyIf(selected && !isFilled_, colorConfig_.dotColor)};
}

void GridCellView::Show(const Look& look) {
    look_ = look;
    parts_.backgroundImage->SetColor(look.background);
    parts_.backgroundImage->SetBorderColor(look.stroke);
    // It lies outside this cell's node, and may go first.
    if (parts_.fieldShadow) parts_.fieldShadow->SetColor(look.shadow);
    if (parts_.numText) parts_.numText->SetColor(look.number);
    if (parts_.selectedNumText) parts_.selectedNumText->SetColor(look.selectedNumber);
    if (parts_.dotImage) parts_.dotImage->SetColor(look.dot);
}

void GridCellView::FadeTo(const Look& look) {
    // The starting look is copied, because Show overwrites look_ at each step and the blend must
    // keep a fixed start. At a share of 0.25 each colour is a quarter of the way to its target.
    const auto showBlend = [this, from = look_, to = look](float share) {
        const auto blend = [&](Color Look::* part) { return Lerp(from.*part, to.*part, share); };
        Show({blend(&Look::background), blend(&Look::stroke), blend(&Look::shadow), blend(&Look::number),
              blend(&Look::selectedNumber), blend(&Look::dot)});
    };
    stateSwitch_ =
        tween::Value(0, 1, hideAnimationConfig_.duration, showBlend).SetEase(hideAnimationConfig_.ease).SetOwner(*this);
}

}  // namespace quillon
