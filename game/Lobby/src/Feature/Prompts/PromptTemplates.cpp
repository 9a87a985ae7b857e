/*
 * Builds the node trees of two popups, a question with two answers and a wait for an ad, and puts
 * on each root the view that drives it. The theme makes the card, fixed labels are attached here
 * by localization key, and the question's own texts are left for its view to set through the
 * handles it is given.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/layout/LinearLayout.h"
#include "game/AudioModule/src/Infrastructure/ButtonTapSoundComponent.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Lobby/src/Feature/Prompts/AdLoadingView.h"
#include "game/Lobby/src/Feature/Prompts/AskPopupView.h"
#include "game/Theme/Theme.h"

namespace quillon {

Handle<AskPopupView> BuildAskPopup(Node& root) {
    const auto popup = theme::Popup(root, {.size = {900, 620}, .closeButton = false});
    // The bottom inset keeps the lines clear of the answers, which stand at the bottom of the same
    // content node. The negative top lets them reach 24 above it.
    const auto lines =
        popup.content->AddChild("Lines", Placement::Fill({.bottom = theme::ButtonSize.y + theme::Gap, .top = -24}));
    lines->Add<ColumnLayout>(
        ColumnLayout::Options{.spacing = 8, .width = ChildSize::Fill, .height = ChildSize::Preferred});

    // Two answers take 740 of the card's 900, so wider ones could meet in the middle.
    constexpr Vec2 AnswerSize{370, theme::ButtonSize.y};
    const auto cancel = theme::TextButton(*popup.content, {.size = AnswerSize, .anchor = Anchor::BottomLeft},
                                          {.name = "Cancel", .kind = theme::ButtonKind::Secondary});
    const auto confirm =
        theme::TextButton(*popup.content, {.size = AnswerSize, .anchor = Anchor::BottomRight}, {.name = "Confirm"});
    LocalizedText::Attach(cancel.label, "ask_popup/no");
    LocalizedText::Attach(confirm.label, "ask_popup/yes");
    AddTapSound(cancel.button);
    AddTapSound(confirm.button);

    // The initializers run in order, so the description joins the column before the question.
    return root.Add<AskPopupView>(AskPopupView::Parts{.background = popup.background,
                                                      .confirmButton = confirm.button,
                                                      .cancelButton = cancel.button,
                                                      .titleText = popup.title,
                                                      .descriptionText = theme::Caption(*lines, {}),
                                                      .questionText = theme::Body(*lines, {})});
}

Handle<AdLoadingView> BuildAdLoadingPopup(Node& root) {
    const auto popup = theme::Popup(root, {.size = {820, 520}});
    LocalizedText::Attach(popup.title, "ad_loading_popup/title");
    Node& spinner = theme::Picture(*popup.content, {}, "loading/spinner")->GetNode();
    // A full turn ends at the angle it began with, and the speed is even, so the loop shows no
    // seam: 90 at 0.5s, 180 at 1s.
    const AnimatorState spin{
        .name = "Spin", .tracks = {track::Rotation(spinner, {{0s, 0}, {2s, 360, Ease::Linear}})}, .loop = true};
    spinner.Add<Animator>(Animator::Options{.states = {spin}});
    return root.Add<AdLoadingView>(popup.closeButton);
}

}  // namespace quillon
