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
/// A banner stays under every popup of the game.
constexpr int BannerSortingOrder = 90;
constexpr auto PictureKey = "pictures/tutorial_final";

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
constexpr BuiltInText BannerText{"Quillon: a new picture every day", "Quillon: jeden Tag ein neues Bild",
                                 "Quillon: un dibujo nuevo cada día"};
constexpr BuiltInText DebuggerTitle{"Ad service", "Werbedienst", "Servicio de anuncios"};
constexpr BuiltInText Close{"Close", "Schließen", "Cerrar"};

void Layer(Node& root, int sortingOrder) {
    root.Add<CanvasScaler>();
    root.Add<Canvas>(Canvas::Options{.sortingOrder = sortingOrder});
}

/// Pinned on a card's top left corner, as every ad says what it is.
void MarkAsAd(Node& card) {
    const auto mark = theme::Badge(card, {.anchor = Anchor::TopLeft, .offset = {70, -56}},
                                   {.name = "AdMark", .color = theme::colors::Well, .textColor = theme::colors::SoftInk});
    AdMark.ShowOn(*mark.label);
}

/// The game's own picture in a frame.
void AddPicture(Node& content, float side, float top) {
    const auto frame = theme::Panel(content, {.size = Vec2(side + 32), .anchor = Anchor::Top, .offset = {0, -top}},
                                    {.color = theme::colors::Well});
    theme::Picture(frame->GetNode(), {.size = Vec2(side)}, PictureKey);
}

}  // namespace

Handle<AdBannerCardView> BuildAdBannerCard(Node& root) {
    Layer(root, BannerSortingOrder);
    const auto strip = root.AddChild("Banner", {.size = {640, AdBannerCardView::Height}, .anchor = Anchor::Top});
    strip->Add<CanvasGroup>()->SetBlocksRaycasts(false);
    const auto card = theme::Card(*strip, Placement::Fill({.bottom = 12, .top = 12}));
    theme::Picture(*card, {.size = Vec2(100), .anchor = Anchor::Left, .offset = {70, 0}}, PictureKey);
    BannerText.ShowOn(*theme::Caption(*card, {.size = {420, 100}, .anchor = Anchor::Right, .offset = {-230, 0}}));
    const auto mark = theme::Badge(*card, {.anchor = Anchor::TopRight, .offset = {-24, -22}},
                                   {.name = "AdMark", .color = theme::colors::Well, .textColor = theme::colors::SoftInk});
    AdMark.ShowOn(*mark.label);
    return root.Add<AdBannerCardView>();
}

Handle<AdCardView> BuildInterstitialCard(Node& root) {
    Layer(root, SortingOrder);
    const auto popup = theme::Popup(root, {.size = {900, 1360}});
    HouseTitle.ShowOn(*popup.title);
    MarkAsAd(*popup.card);
    AddPicture(*popup.content, 560, 10);
    HouseBody.ShowOn(*theme::Body(*popup.content, {.size = {0, 180}, .anchor = Anchor::TopEdge, .offset = {0, -640}}));
    const auto play = theme::TextButton(*popup.content, {.size = {560, 0}, .anchor = Anchor::Bottom},
                                        {.name = "KeepPlaying"});
    KeepPlaying.ShowOn(*play.label);
    return root.Add<AdCardView>(AdCardView::Parts{.animator = popup.animator, .close = popup.closeButton,
                                                  .proceed = play.button});
}

Handle<AdCardView> BuildRewardedCard(Node& root) {
    Layer(root, SortingOrder);
    const auto popup = theme::Popup(root, {.size = {900, 1360}});
    VideoTitle.ShowOn(*popup.title);
    MarkAsAd(*popup.card);
    AddPicture(*popup.content, 520, 10);
    VideoBody.ShowOn(*theme::Caption(*popup.content, {.size = {0, 130}, .anchor = Anchor::TopEdge, .offset = {0, -600}}));
    const auto progress = theme::ProgressBar(*popup.content, {.size = {560, 44}, .anchor = Anchor::Bottom, .offset = {-60, 60}},
                                             {.color = theme::colors::Gold});
    const auto countdown = theme::Number(*popup.content, {.size = {100, 100}, .anchor = Anchor::Bottom, .offset = {340, 32}});
    return root.Add<AdCardView>(AdCardView::Parts{
        .animator = popup.animator, .close = popup.closeButton, .countdown = countdown, .progress = progress});
}

Handle<AdCardView> BuildDebuggerCard(Node& root, const std::vector<std::string>& lines) {
    Layer(root, SortingOrder);
    const auto popup = theme::Popup(root, {.size = {900, 1200}});
    DebuggerTitle.ShowOn(*popup.title);
    theme::Body(*popup.content, Placement::Fill({.bottom = 200}), fmt::format("{}", fmt::join(lines, "\n")));
    const auto close = theme::TextButton(*popup.content, {.size = {480, 0}, .anchor = Anchor::Bottom},
                                         {.name = "CloseDebugger", .kind = theme::ButtonKind::Secondary});
    Close.ShowOn(*close.label);
    return root.Add<AdCardView>(AdCardView::Parts{.animator = popup.animator, .close = popup.closeButton,
                                                  .proceed = close.button});
}

}  // namespace quillon
