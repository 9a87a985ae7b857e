/*
 * Builds the house ads' screens in code: a banner strip, an interstitial, a rewarded video card
 * and a debugger list. Each builder first makes its root a canvas at a sorting order, then lays
 * out the themed parts, and last adds the view, which is given handles to the parts it must drive.
 * The banner sorts at 590 and the cards at 1050, so a card covers the banner.
 */
#include "game/AdvertisementModule/src/Feature/Cards/AdCardTemplates.h"

#include <fmt/format.h>

#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "game/GameCommon/src/Infrastructure/Texts/BuiltInText.h"
#include "game/Theme/Theme.h"

namespace quillon {
namespace {

/// Above the top popup layer, and below the consent question.
constexpr int SortingOrder = 1050;
/// Over the screens and the popups of the game, which share the popup canvas, and under the lobby's bottom panel.
constexpr int BannerSortingOrder = 590;
constexpr auto PictureKey = "pictures/tutorial_final";

// Each text is given in English, German and Spanish, in that order. The texts live in the code, so
// a change of wording has to be made in all three.
constexpr BuiltInText AdMark{"Ad", "Werbung", "Anuncio"};
constexpr BuiltInText HouseTitle{"New pictures await", "Neue Bilder warten", "Te esperan dibujos nuevos"};
constexpr BuiltInText HouseBody{"Every puzzle paints a picture. Finish one, and the next is already waiting.",
                                "Jedes Rätsel malt ein Bild. Ist eines fertig, wartet schon das nächste.",
                                "Cada puzle pinta un dibujo. Termina uno y el siguiente ya te espera."};
constexpr BuiltInText KeepPlaying{"Keep playing", "Weiterspielen", "Seguir jugando"};
constexpr BuiltInText VideoTitle{"Your reward is on its way", "Deine Belohnung kommt", "Tu premio está en camino"};
constexpr BuiltInText VideoBody{"Stay to the end to earn it. Closing now gives no reward.",
                                "Bleib bis zum Ende, um sie zu bekommen. Wer jetzt schließt, bekommt nichts.",
                                "Quédate hasta el final para ganarlo. Si cierras ahora, no hay premio."};
constexpr BuiltInText BannerText{"New pictures to colour", "Neue Bilder zum Ausmalen", "Dibujos nuevos que pintar"};
constexpr BuiltInText DebuggerTitle{"Ad service", "Werbedienst", "Servicio de anuncios"};
constexpr BuiltInText Close{"Close", "Schließen", "Cerrar"};

// Makes the root a canvas of its own, so that its sorting order places the whole card among the
// other layers.
void Layer(Node& root, int sortingOrder) {
    root.Add<CanvasScaler>();
    root.Add<Canvas>(Canvas::Options{.sortingOrder = sortingOrder});
}

/// Every ad says what it is.
void MarkAsAd(Node& parent, const Placement& placement) {
    const auto mark = theme::Badge(parent, placement,
                                   {.name = "AdMark", .color = theme::colors::Gold, .textColor = theme::colors::Ink});
    AdMark.ShowOn(*mark.label);
}

/// The game's own picture in a frame, marked as an ad on its corner.
void AddPicture(Node& content, float side, float top) {
    // The frame is 32 larger than the picture each way: a side of 560 gives a frame of 592.
    const auto frame = theme::Panel(content, {.size = Vec2(side + 32), .anchor = Anchor::Top, .offset = {0, -top}},
                                    {.color = theme::colors::Well});
    theme::Picture(frame->GetNode(), {.size = Vec2(side)}, PictureKey);
    // A child of the frame and not of the content, so the mark follows the picture when its side
    // or top changes.
    MarkAsAd(frame->GetNode(), {.anchor = Anchor::TopLeft, .offset = {56, -44}});
}

}  // namespace

Handle<AdBannerCardView> BuildAdBannerCard(Node& root) {
    Layer(root, BannerSortingOrder);
    const auto strip = root.AddChild("Banner", {.size = {720, AdBannerCardView::Height}, .anchor = Anchor::Top});
    // The strip lies over the top of the game's screens, so without this it would catch the taps
    // meant for controls beneath it.
    strip->Add<CanvasGroup>()->SetBlocksRaycasts(false);
    const auto card = theme::Card(*strip, Placement::Fill({.bottom = 10, .top = 10}));
    // The pivot on the left edge makes the offset the distance to that edge: the picture runs from
    // 22 to 98, and the caption below from 120 to 430.
    theme::Picture(*card, {.size = Vec2(76), .anchor = Anchor::Left, .offset = {22, 0}, .pivot = Vec2(0, 0.5F)},
                   PictureKey);
    // Ends short of the mark on the right, which is widest in German; a longer line wraps.
    BannerText.ShowOn(*theme::Caption(
        *card, {.size = {310, 100}, .anchor = Anchor::Left, .offset = {120, 0}, .pivot = Vec2(0, 0.5F)}));
    MarkAsAd(*card, {.anchor = Anchor::Right, .offset = {-70, 0}});
    return root.Add<AdBannerCardView>();
}

Handle<AdCardView> BuildInterstitialCard(Node& root) {
    Layer(root, SortingOrder);
    const auto popup = theme::Popup(root, {.size = {900, 1360}});
    HouseTitle.ShowOn(*popup.title);
    AddPicture(*popup.content, 560, 10);
    HouseBody.ShowOn(*theme::Body(*popup.content, {.size = {0, 180}, .anchor = Anchor::TopEdge, .offset = {0, -640}}));
    // Ends the card just as the close button does, since the view gives both the same handler.
    const auto play =
        theme::TextButton(*popup.content, {.size = {560, 0}, .anchor = Anchor::Bottom}, {.name = "KeepPlaying"});
    KeepPlaying.ShowOn(*play.label);
    // Countdown and progress stay empty, as this card has no length and waits for the player.
    return root.Add<AdCardView>(
        AdCardView::Parts{.animator = popup.animator, .close = popup.closeButton, .proceed = play.button});
}

Handle<AdCardView> BuildRewardedCard(Node& root) {
    Layer(root, SortingOrder);
    const auto popup = theme::Popup(root, {.size = {900, 1360}});
    VideoTitle.ShowOn(*popup.title);
    AddPicture(*popup.content, 520, 10);
    VideoBody.ShowOn(
        *theme::Caption(*popup.content, {.size = {0, 130}, .anchor = Anchor::TopEdge, .offset = {0, -600}}));
    // Bar and number show the same playing time, and AdCardView::PlayAsync moves both.
    const auto progress =
        theme::ProgressBar(*popup.content, {.size = {560, 44}, .anchor = Anchor::Bottom, .offset = {-60, 60}},
                           {.color = theme::colors::Gold});
    const auto countdown =
        theme::Number(*popup.content, {.size = {100, 100}, .anchor = Anchor::Bottom, .offset = {340, 32}});
    // There is no proceed button, so closing early is left to the popup's close button and the
    // back key, and both forfeit the reward.
    return root.Add<AdCardView>(AdCardView::Parts{
        .animator = popup.animator, .close = popup.closeButton, .countdown = countdown, .progress = progress});
}

// The lines are written once, while the card is built; later changes to the service's state do not
// reach an open card.
Handle<AdCardView> BuildDebuggerCard(Node& root, const std::vector<std::string>& lines) {
    Layer(root, SortingOrder);
    const auto popup = theme::Popup(root, {.size = {900, 1200}});
    DebuggerTitle.ShowOn(*popup.title);
    const auto list = popup.content->AddChild("Lines", Placement::Fill({.bottom = 200}));
    const float lineHeight = 64;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        // Rows are placed by hand, 64 apart from the top: row 0 at 0, row 1 at -64, row 2 at -128.
        // An empty list leaves only the title and the buttons.
        theme::Caption(*list, {.size = {0, lineHeight}, .anchor = Anchor::TopEdge, .offset = {0, -lineHeight * row}},
                       lines[row]);
    }
    const auto close = theme::TextButton(*popup.content, {.size = {480, 0}, .anchor = Anchor::Bottom},
                                         {.name = "CloseDebugger", .kind = theme::ButtonKind::Secondary});
    Close.ShowOn(*close.label);
    return root.Add<AdCardView>(
        AdCardView::Parts{.animator = popup.animator, .close = popup.closeButton, .proceed = close.button});
}

}  // namespace quillon
